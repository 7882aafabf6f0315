/*
 * Writes a row's cells as text: echoed inputs come straight from the row's texts, and every other
 * column goes through CellOf and a visitor that picks the text for each RowCell alternative.
 * Numbers and counts are written into the single buffer_, so each returned view is overwritten by
 * the next call that writes one.
 */
#include "schedule/RowText.h"

#include "calc/ResultLineTexts.h"
#include "calc/ResultNumber.h"
#include "schedule/RowCell.h"

#include <charconv>
#include <iterator>

std::string_view FitsText(FitAnswer fits) {
    switch (fits) {
    case FitAnswer::Fits: return "tak";
    case FitAnswer::DoesNotFit: return "nie";
    case FitAnswer::CannotTell: break;
    }
    return kNoNumber;
}

std::string_view ReasonCellText(const FitVerdict& verdict) {
    switch (verdict.fits) {
    case FitAnswer::Fits: return "";
    // A verdict that does not fit is expected to carry the failed check in verdict.failed.
    case FitAnswer::DoesNotFit: return ReasonText(*verdict.failed);
    case FitAnswer::CannotTell: break;
    }
    return kNoNumber;
}

std::string_view RowText::Number(double value) {
    // ResultNumber writes into buffer_ and returns the end of what it wrote, which gives the
    // view's length.
    return {buffer_, static_cast<std::size_t>(ResultNumber(buffer_, value, settings_) - buffer_)};
}

std::string_view RowText::Whole(std::int64_t count) {
    // to_chars writes the count's base-10 digits, and its ptr marks where they end.
    const auto end = std::to_chars(std::begin(buffer_), std::end(buffer_), count).ptr;
    return {buffer_, static_cast<std::size_t>(end - buffer_)};
}

std::optional<std::string_view> RowText::Of(OutputColumn column, const ScheduleInput& input, const RowResult& result) {
    if (const auto echoed = EchoedInput(column)) return input[*echoed];
    const RowCell cell = CellOf(result, column);
    struct Writer {
        RowText& text;
        std::optional<std::string_view> operator()(NotReached) const { return std::nullopt; }
        std::optional<std::string_view> operator()(NoFigure) const { return kNoNumber; }
        std::optional<std::string_view> operator()(double number) const { return text.Number(number); }
        std::optional<std::string_view> operator()(const LineNumber* line) const {
            // The line's kept text is used as it stands, so the cell matches the window; only an
            // unkept text is written again from the value.
            if (const auto shown = line->Text()) return shown;
            return text.Number(line->Value());
        }
        std::optional<std::string_view> operator()(std::int64_t count) const { return text.Whole(count); }
        std::optional<std::string_view> operator()(std::string_view words) const { return words; }
        std::optional<std::string_view> operator()(FitAnswer fits) const { return FitsText(fits); }
        std::optional<std::string_view> operator()(const ReasonCell& reason) const {
            return ReasonCellText(reason.verdict);
        }
    };
    return std::visit(Writer{*this}, cell);
}
