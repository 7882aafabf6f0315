#include "ui/TApplication.h"

#include "ui/ApplicationTitle.h"
#include "ui/ErrorBox.h"
#include "ui/FormFonts.h"
#include "calc/ErrorText.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize() { LookUpFormFontFamily(); }

QWidget* TApplication::MainForm() const { return mainForm_; }

int TApplication::Run() {
    if (mainForm_ == nullptr) return 0;
    const QRect screen = primaryScreen()->availableGeometry();
    mainForm_->setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, mainForm_->size(), screen));
    mainForm_->setAttribute(Qt::WA_X11NetWmWindowTypeUtility, !MainFormOnTaskBar);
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
        return false;
    }
}
