#pragma once
// What start-up and typing cost without the program: the window's 24 widgets
// with the texts they show after start-up, at the same places, in Qt's own
// look, with no calculation, style sheet, icon or fonts of its own.

#include <QWidget>

class QLineEdit;

class BareWindow : public QWidget {
public:
    BareWindow();

    QLineEdit* EDlugoscStangi;
};
