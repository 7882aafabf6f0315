/*
 * Turns an as-bent outcome into the text of each added result column. Numbers are written into the
 * object's single buffer, so each returned view lasts only until the next call. Shown picks the
 * finishing pulls worth writing, Number writes an optional figure with the window's settings, and
 * Of chooses the text by column.
 */
#include "schedule/AsBentColumns.h"

#include "calc/ResultLineTexts.h"
#include "calc/ResultNumber.h"

#include <charconv>

namespace {

// The finishing pulls the row can show: a short bend's with room for them.
const FinishingPulls* Shown(const AsBentOutcome& outcome) {
    // Finishing that was computed but found no room yields null, so both pull columns show the
    // no-number text and only the reason column says why.
    return outcome.finishing && outcome.finishing->room ? &*outcome.finishing : nullptr;
}

}  // namespace

std::string_view AsBentCellText::Number(const std::optional<double>& figure) {
    if (!figure) return kNoNumber;
    // ResultNumber writes into the buffer and returns the end of the text, so end minus buffer is
    // the view's length.
    return {buffer_, static_cast<std::size_t>(ResultNumber(buffer_, *figure, settings_) - buffer_)};
}

std::string_view AsBentCellText::Of(AsBentOutputColumn column, const AsBentOutcome& outcome) {
    const bool bent = outcome.state != BendState::ToBend;
    switch (column) {
    case AsBentOutputColumn::State: return StateText(outcome.state);
    case AsBentOutputColumn::Deviation: return Number(outcome.deviation);
    case AsBentOutputColumn::FinishPulls: {
        if (const FinishingPulls* finishing = Shown(outcome)) {
            // to_chars writes no terminator; the returned ptr marks where the digits end.
            const auto written = std::to_chars(buffer_, buffer_ + sizeof buffer_, finishing->pulls);
            return {buffer_, static_cast<std::size_t>(written.ptr - buffer_)};
        }
        // With no shown finishing, a bent joint judged against a known tolerance and deviation and
        // not found short needs no further pulls, so "0". A short bend without room or plan, or a
        // joint still to bend, gets the no-number text.
        return bent && !outcome.shortBend && outcome.tolerance && outcome.deviation ? "0" : kNoNumber;
    }
    case AsBentOutputColumn::FinishStart: {
        const FinishingPulls* finishing = Shown(outcome);
        return finishing ? Number(finishing->start) : kNoNumber;
    }
    case AsBentOutputColumn::FinishReason:
        // Only a finishing that exists but lacks room gives the reason. No finishing at all leaves
        // the cell empty rather than showing the no-number text.
        return outcome.finishing && !outcome.finishing->room ? NoRoomText() : std::string_view();
    }
    // Reached only for a value outside the listed enumerators.
    return kNoNumber;
}
