#pragma once
// The plan program's start, apart from main so that the tests start it the
// same way: the application's names and Qt's Polish texts, then the window
// with what a crash left unsaved or the plan named on the command line.

class QApplication;
class PlanWindow;
class QString;

// Names the application (its settings and recovery folder follow from them)
// and installs Qt's Polish texts for its standard dialogs.
void PreparePlanApplication(QApplication& application);

// Shows the window and offers the recovery copies left behind. A plan
// restored wins over `plan`, the file named on the command line (empty:
// none), which opens only when nothing was restored.
void StartPlanWindow(PlanWindow& window, const QString& plan);
