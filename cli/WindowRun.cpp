#include "WindowRun.h"

#include "ErrorText.h"
#include "GeometricSelection.h"

#include <exception>

WindowRun RunWindow(const CalcOptions& options) {
    WindowRun run;
    WindowState& window = run.window;
    if (options.diameter) window.TypeText(TextControl::CSrednica, *options.diameter);
    if (options.length) window.EDlugoscStangi = *options.length;
    if (options.left) window.ELewyWas = *options.left;
    if (options.right) window.EPrawyWas = *options.right;
    if (options.machine) window.Pick(ComboBox::CGietarka, *options.machine);
    try {
        Przelicz(window);
    } catch (const std::exception& error) {
        // The window's application object would show this in its error box.
        run.error = ErrorBoxText(error);
    }
    return run;
}
