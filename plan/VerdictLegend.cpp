#include "plan/VerdictLegend.h"

#include "lineplan/VerdictMarks.h"

#include <QHBoxLayout>
#include <QLabel>

VerdictLegend::VerdictLegend(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (VerdictKind kind : kMarkedVerdicts) {
        auto* icon = new QLabel;
        icon->setPixmap(VerdictIcon(kind).pixmap(16, 16));
        icon->setAccessibleName(tr("Znak: %1").arg(VerdictName(kind)));
        layout->addWidget(icon);
        auto* name = new QLabel(VerdictName(kind));
        layout->addWidget(name);
        layout->addSpacing(8);
    }
    setAccessibleName(tr("Oznaczenia"));
    setAccessibleDescription(Text());
}

QString VerdictLegend::Text() const {
    QStringList names;
    for (VerdictKind kind : kMarkedVerdicts) names << VerdictName(kind);
    return names.join(QStringLiteral(" · "));
}
