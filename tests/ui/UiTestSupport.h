#pragma once
// What the window tests share: a test main with the program's application
// object, error boxes caught and closed while an action runs, picking a list
// entry with the mouse, and the window's state in comparable form.

#include "headless/HeadlessWindow.h"
#include "ui/GlobalFormatSettings.h"
#include "ui/TApplication.h"

#include <QList>
#include <QMessageBox>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

class TComboBox;
class TForm1;

// Runs the test object under a TApplication set up as the program sets it up,
// with a decimal comma unless a test says otherwise.
template <class Test>
int RunUiTest(int argc, char** argv) {
    TApplication application(argc, argv);
    application.Initialize();
    FormatSettings.DecimalSeparator = U',';
    Test test;
    return QTest::qExec(&test, argc, argv);
}

// An error box as it was on screen, read before its OK button was pressed.
struct ShownBox {
    QString text;
    QString detailedText;
    QString title;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    qsizetype buttonCount;  // "Show Details..." included
    Qt::TextFormat textFormat;
    Qt::TextFormat labelFormat;  // of the label that shows the text
    QString labelText;
    QSize labelSize;  // as the box laid the label out
    Qt::WindowModality modality;
    const QWidget* owner;
    QRect frame;
    QRect screen;  // available geometry of the box's screen
};

// Runs `action`, pressing OK in every error box that opens meanwhile; the
// boxes in the order they opened.
QList<ShownBox> WithErrorBoxes(const std::function<void()>& action);

// Picks entry `row` from the dropped-down list with the mouse.
void PickWithMouse(TComboBox& combo, int row);

// The radius-factor box and the eight result lines, of the window and of the
// recalculation core's own window state.
QStringList Results(const TForm1& form);
QStringList Results(const HeadlessWindow& state);

// The window's widget of a text control, found by its name in the design.
QWidget* InputOf(const TForm1& form, TextControl control);

// The window's inputs, selections, result lines and joint length, copied into a headless window.
HeadlessWindow HeadlessCopy(TForm1& form);
