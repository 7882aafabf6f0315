#pragma once
// A save of the window, waited for as a user would: until it says it is done.

class PlanWindow;
class QString;

// SaveTo(path), then true once saveFinished says it saved; false when it
// failed or did not finish within ten seconds.
bool SaveAndWait(PlanWindow& window, const QString& path);
