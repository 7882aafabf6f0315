/*
 * Holds the application object in the global Application pointer, set by the constructor and
 * cleared by the destructor, and owns every created form in forms_. Run places and shows the main
 * form and then enters the event loop. notify catches exceptions that escape event delivery and
 * reports them through ShowException in an ErrorBox.
 */
#include "ui/TApplication.h"

#include "ui/ApplicationTitle.h"
#include "widgets/ErrorBox.h"
#include "ui/WindowPlacement.h"
#include "ui/FormFonts.h"
#include "calc/ErrorText.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    // The forms are destroyed here, while Application still points to this object and the
    // QApplication base is still alive.
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize() { LookUpFormFontFamily(); }

QWidget* TApplication::MainForm() const { return mainForm_; }

int TApplication::Run() {
    if (mainForm_ == nullptr) return 0;
    // A utility window when MainFormOnTaskBar is false.
    mainForm_->setAttribute(Qt::WA_X11NetWmWindowTypeUtility, !MainFormOnTaskBar);
    // The frame is placed with the window where the platform knows it before
    // the window is shown (an X11 window manager adds it only afterwards).
    mainForm_->winId();
    // winId creates the native window first, so windowHandle is non-null here.
    const QMargins frame = mainForm_->windowHandle()->frameMargins();
    const QRect placed = CentredOnScreen(mainForm_->size().grownBy(frame), primaryScreen()->availableGeometry());
    mainForm_->setGeometry(placed.marginsRemoved(frame));
    mainForm_->show();
    return exec();
}

QString TApplication::Title() const { return ApplicationTitle(applicationFilePath()); }

void TApplication::ShowException(const std::exception& error) {
    ErrorBox box(QString::fromStdString(ErrorBoxText(error)), Title(), activeWindow());
    box.exec();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
        // Tells Qt that the event was not handled.
        return false;
    }
}
