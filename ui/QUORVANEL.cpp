// The program: the application object, the main window, the event loop.

#include "ui/ApplicationIcon.h"
#include "ui/DoborKatow.h"
#include "ui/GlobalFormatSettings.h"
#include "widgets/QtTranslation.h"
#include "regional/SystemFormatSettings.h"
#include "ui/TApplication.h"

// The order matters: the number settings and the font family must be ready before CreateForm,
// because the window's constructor sets fonts and runs a first recalculation. Run returns only
// after the window closes.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    InstallQtTranslation(application);
    FormatSettings = SystemFormatSettings();
    QApplication::setWindowIcon(ApplicationIcon());
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
