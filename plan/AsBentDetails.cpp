/*
 * Builds the details-pane text for one row's as-bent record, in this order: the step angle the row
 * was planned from, the figures the crew wrote down, the state and deviation, and the finishing
 * pulls. AsBentDetails calls the helpers in that order, and each helper appends lines that are
 * finally joined with line ends. Every figure goes through ResultNumber with the model's format
 * settings, so decimal separators follow the plan. A record that fails to read does not propagate:
 * its error's box text ends the as-bent part instead.
 */
#include "plan/AsBentDetails.h"

#include "calc/ErrorText.h"
#include "calc/FpEnvironmentGuard.h"
#include "calc/ResultNumber.h"
#include "text/Utf8QString.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("AsBentDetails", text); }

QString Number(double figure, const TFormatSettings& settings) { return Q(ResultNumber(figure, settings)); }

// "kąt zmierzony 9,9° w 6 skokach; kaliber tak; …": the figures the crew wrote.
QString RecordText(const AsBentRecord& record, const TFormatSettings& settings) {
    QStringList parts;
    // An angle with pulls reads as a single phrase; pulls without an angle get a phrase of their
    // own, so the pull count never appears twice.
    if (record.angle) {
        parts << (record.pulls ? Tr("kąt zmierzony %1° w %2 skokach").arg(Number(*record.angle, settings)).arg(*record.pulls)
                               : Tr("kąt zmierzony %1°").arg(Number(*record.angle, settings)));
    } else if (record.pulls) {
        parts << Tr("wykonane skoki %1").arg(*record.pulls);
    }
    if (record.gauge) parts << Tr("kaliber %1").arg(Q(GaugeText(*record.gauge)));
    if (record.ovality) parts << Tr("owalizacja %1 mm").arg(Number(*record.ovality, settings));
    if (record.operatorName) parts << Tr("operator %1").arg(Q(*record.operatorName));
    if (record.inspector) parts << Tr("kontrola %1").arg(Q(*record.inspector));
    if (record.bentOn) parts << Tr("data gięcia %1").arg(Q(DateText(*record.bentOn)));
    if (record.remarks) parts << Tr("uwagi: %1").arg(Q(*record.remarks));
    // Empty when no field is set, and AsBentDetails turns that into the "nothing recorded yet"
    // sentence.
    return parts.join(QStringLiteral("; "));
}

QString OutcomeText(const PlanRowAsBent& asBent, const TFormatSettings& settings) {
    const AsBentOutcome& outcome = asBent.outcome;
    QString text = Tr("Stan: %1").arg(Q(StateText(outcome.state)));
    if (outcome.deviation) {
        // The tolerance is printed only beside a deviation; a tolerance without a deviation does
        // not show.
        text += outcome.tolerance ? Tr("; odchyłka %1° (tolerancja ±%2°)")
                                        .arg(Number(*outcome.deviation, settings), Number(*outcome.tolerance, settings))
                                  : Tr("; odchyłka %1°").arg(Number(*outcome.deviation, settings));
    }
    return text + QLatin1Char('.');
}

void AddFinishing(QStringList& lines, const PlanRowAsBent& asBent, const TFormatSettings& settings) {
    const std::optional<FinishingPulls>& finishing = asBent.outcome.finishing;
    if (!finishing) return;
    // With no room, a single line gives the reason and no marks follow.
    if (!finishing->room) {
        lines << Tr("Dogięcie: %1.").arg(Q(NoRoomText()));
        return;
    }
    lines << Tr("Dogięcie: %1 skoków od %2 m (skok: położenie od lewego końca, kąt po skoku):")
                 .arg(finishing->pulls)
                 .arg(Number(finishing->start, settings));
    // One guard is created before the loop and passed to every FinishMarkOf call.
    const FpEnvironmentGuard guard;
    // Pulls are numbered from 1 through finishing->pulls; with zero pulls only the heading line is
    // added.
    for (std::int64_t pull = 1; pull <= finishing->pulls; ++pull) {
        const FinishMark mark = FinishMarkOf(pull, *finishing, *asBent.record.angle, *asBent.planned.bendAngle, guard);
        lines << Tr("  %1: %2 m, %3°").arg(pull).arg(Number(mark.position, settings), Number(mark.angle, settings));
    }
}

}  // namespace

QString AsBentDetails(const PlanModel& model, int row) {
    QStringList lines;
    // This line comes before the HasAsBent check, so it shows even for a plan without the record's
    // columns.
    if (const std::optional<double> used = model.StepAngleUsed(row))
        lines << Tr("Zaplanowana z kąta skoku z pomiarów: %1°.").arg(Number(*used, model.Settings()));
    if (!model.HasAsBent()) return lines.join(QLatin1Char('\n'));
    // Any std::exception from reading or describing the record becomes a last line; lines already
    // added stay in the text.
    try {
        const PlanRowAsBent asBent = model.AsBent(row);
        const QString record = RecordText(asBent.record, model.Settings());
        lines << (record.isEmpty() ? Tr("Wykonanie: nic jeszcze nie zapisano.") : Tr("Wykonanie: %1.").arg(record));
        lines << OutcomeText(asBent, model.Settings());
        AddFinishing(lines, asBent, model.Settings());
    } catch (const std::exception& error) {
        lines << Tr("Wykonanie: %1").arg(Q(ErrorBoxText(error)));
    }
    return lines.join(QLatin1Char('\n'));
}
