#pragma once
// The status bar's key to the table's marks: each mark's icon and its name.

#include <QWidget>

class VerdictLegend : public QWidget {
    Q_OBJECT
public:
    explicit VerdictLegend(QWidget* parent = nullptr);
    // The legend as one line of text, as the bus reads it.
    QString Text() const;
};
