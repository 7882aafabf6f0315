/*
 * Builds the one-line legend from Marks(): each kind in kMarkedVerdicts, then the specification
 * mark. The constructor and Text both call Marks, so the visible labels and the accessible
 * description list the same names in the same order.
 */
#include "plan/VerdictLegend.h"

#include "lineplan/VerdictMarks.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>

#include <utility>
#include <vector>

namespace {

// Every mark the table shows: the verdicts' and the specification's.
std::vector<std::pair<QIcon, QString>> Marks() {
    std::vector<std::pair<QIcon, QString>> marks;
    for (VerdictKind kind : kMarkedVerdicts) marks.emplace_back(VerdictIcon(kind), VerdictName(kind));
    marks.emplace_back(SpecificationIcon(), SpecificationMarkName());
    return marks;
}

}  // namespace

VerdictLegend::VerdictLegend(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    // A small right margin only, leaving the row flush with the menu bar elsewhere.
    layout->setContentsMargins(0, 0, 4, 0);
    for (const auto& [mark, text] : Marks()) {
        auto* icon = new QLabel;
        // Each icon is drawn as a 16×16 pixmap and given its own accessible name.
        icon->setPixmap(mark.pixmap(16, 16));
        icon->setAccessibleName(tr("Znak: %1").arg(text));
        layout->addWidget(icon);
        layout->addWidget(new QLabel(text));
        layout->addSpacing(8);
    }
    setAccessibleName(tr("Oznaczenia"));
    // The description is the names joined by " · ", as Text builds it.
    setAccessibleDescription(Text());
}

QString VerdictLegend::Text() const {
    QStringList names;
    for (const auto& [mark, text] : Marks()) names << text;
    return names.join(QStringLiteral(" · "));
}
