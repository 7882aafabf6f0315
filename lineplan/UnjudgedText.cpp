/*
 * Builds the text for joints that cannot be judged. It gives a short reason and a details text
 * that names every output column left without a number.
 */
#include "lineplan/UnjudgedText.h"

#include "lineplan/PlanColumns.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("UnjudgedText", text); }

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString UnjudgedText(Unjudged reason) {
    switch (reason) {
    case Unjudged::DiameterOffTable: return Tr("średnica spoza tablicy giętarek");
    }
    return {};
}

QString WhyNoFigures(const PlanRow& row) {
    // Rows that failed, and rows with no unjudged reason, get empty text.
    if (row.failed || !row.unjudged) return {};
    QStringList dashed;
    for (const PlanColumn& column : PlanColumns()) {
        const auto* output = std::get_if<OutputColumn>(&column);
        // Columns are listed in PlanColumns order, by header, and only output columns whose value
        // is kNoNumber are included.
        if (output && row.results.Get(*output) == kNoNumber) dashed.append(ColumnHeader(column));
    }
    QString why;
    switch (*row.unjudged) {
    case Unjudged::DiameterOffTable:
        why = Tr("Nie da się ocenić: %1 — „%2” nie jest ani pozycją listy średnic, ani jej wartością, więc nie ma "
                 "kąta skoku giętarki.")
                  .arg(UnjudgedText(*row.unjudged), FromUtf8(row.Input(InputColumn::Diameter)));
        break;
    }
    // With no dashed column, only the reason is returned.
    if (dashed.isEmpty()) return why;
    return why + QLatin1Char('\n') + Tr("Dlatego „—” w kolumnach: %1.").arg(dashed.join(QStringLiteral(", ")));
}
