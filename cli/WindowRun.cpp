/*
 * Builds a headless window with the options' settings, types each given option into its box, picks
 * the machine if one is given, and runs one Przelicz, keeping any std::exception as error-box text
 * instead of letting it escape.
 */
#include "cli/WindowRun.h"

#include "calc/ErrorText.h"
#include "calc/GeometricSelection.h"

#include <exception>

WindowRun RunWindow(const CalcOptions& options) {
    WindowRun run{HeadlessWindow(options.settings), std::nullopt};
    HeadlessWindow& window = run.window;
    if (options.diameter) window.Type(TextControl::CSrednica, *options.diameter);
    if (options.length) window.Type(TextControl::EDlugoscStangi, *options.length);
    if (options.left) window.Type(TextControl::ELewyWas, *options.left);
    if (options.right) window.Type(TextControl::EPrawyWas, *options.right);
    if (options.machine) window.Pick(ComboBox::CGietarka, *options.machine);
    try {
        Przelicz(window);
    } catch (const std::exception& error) {
        // The window's application object would show this in its error box.
        run.error = ErrorBoxText(error);
    }
    return run;
}
