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
    case FitAnswer::DoesNotFit: return ReasonText(*verdict.failed);
    case FitAnswer::CannotTell: break;
    }
    return kNoNumber;
}

std::string_view RowText::Number(double value) {
    return {buffer_, static_cast<std::size_t>(ResultNumber(buffer_, value, settings_) - buffer_)};
}

std::string_view RowText::Whole(std::int64_t count) {
    const auto end = std::to_chars(std::begin(buffer_), std::end(buffer_), count).ptr;
    return {buffer_, static_cast<std::size_t>(end - buffer_)};
}

std::optional<std::string_view> RowText::Of(OutputColumn column, const ScheduleInput& input, const RowResult& result) {
    if (const auto echoed = EchoedInput(column)) return input[*echoed];
    const RowCell cell = CellOf(result, column);
    if (std::holds_alternative<NotReached>(cell)) return std::nullopt;
    if (HasNoFigure(cell)) return kNoNumber;
    if (const auto* number = std::get_if<double>(&cell)) return Number(*number);
    if (const auto* count = std::get_if<std::int64_t>(&cell)) return Whole(*count);
    if (const auto* text = std::get_if<std::string_view>(&cell)) return *text;
    if (const auto* fits = std::get_if<FitAnswer>(&cell)) return FitsText(*fits);
    return ReasonCellText(std::get<ReasonCell>(cell).verdict);
}
