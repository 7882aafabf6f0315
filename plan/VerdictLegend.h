#pragma once
// The key to the table's marks, each mark's icon and its name, on one line
// at the menu bar's right: the status bar's counts keep its whole width.

#include <QWidget>

class VerdictLegend : public QWidget {
    Q_OBJECT
public:
    explicit VerdictLegend(QWidget* parent = nullptr);
    // The legend as one line of text, as the bus reads it.
    QString Text() const;
};
