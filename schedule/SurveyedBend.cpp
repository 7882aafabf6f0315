/*
 * Reads a row's survey texts into the bend CombineBend works out, and reads a row's position;
 * numbers are read with the window's format settings. Listed names the given or missing columns
 * for the messages. ReadFigure turns a conversion failure into a message naming the column and
 * text. ReadSlope adds a magnitude check on top of ReadFigure.
 */
#include "schedule/SurveyedBend.h"

#include "calc/Exceptions.h"
#include "calc/NumberText.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {

struct SurveyFigure {
    std::string_view column;
    std::optional<std::string_view> text;
};

bool Given(std::optional<std::string_view> text) { return text && !text->empty(); }

// Joins column names with ", " in the order slope_in, slope_out, deflection, taking those given
// (given true) or those not given. If slope_in and deflection are given, true yields "slope_in,
// deflection" and false yields "slope_out".
std::string Listed(const std::array<SurveyFigure, 3>& figures, bool given) {
    std::string list;
    for (const SurveyFigure& figure : figures) {
        if (Given(figure.text) != given) continue;
        if (!list.empty()) list += ", ";
        list += figure.column;
    }
    return list;
}

// Only EConvertError is turned into this message; other exceptions from StrToFloat pass through.
double ReadFigure(std::string_view column, std::string_view text, const TFormatSettings& settings,
                  const FpEnvironmentGuard& runsGuard) {
    try {
        return StrToFloat(text, settings, runsGuard);
    } catch (const EConvertError&) {
        throw Exception("The " + std::string(column) + " '" + std::string(text) +
                        "' is not a valid floating point value");
    }
}

double ReadSlope(const SurveyFigure& figure, const TFormatSettings& settings, const FpEnvironmentGuard& runsGuard) {
    const double slope = ReadFigure(figure.column, *figure.text, settings, runsGuard);
    // Both 90 and -90 are refused; 89.9 passes.
    if (std::fabs(slope) >= 90) {
        throw Exception("The " + std::string(figure.column) + " '" + std::string(*figure.text) +
                        "' is 90° or more in magnitude");
    }
    return slope;
}

}  // namespace

std::optional<CombinationBend> ReadSurveyedBend(const SurveyTexts& texts, bool angleGiven,
                                                const TFormatSettings& settings, const FpEnvironmentGuard& runsGuard) {
    const std::array<SurveyFigure, 3> figures = {
        SurveyFigure{"slope_in", texts.slopeIn},
        SurveyFigure{"slope_out", texts.slopeOut},
        SurveyFigure{"deflection", texts.deflection},
    };
    const std::string given = Listed(figures, true);
    // If no survey figure is given, the result is no bend and no error, whatever angleGiven is.
    if (given.empty()) return std::nullopt;
    if (angleGiven) {
        throw Exception("Columns angle and " + given + " clash: a row gives the angle or the survey, not both");
    }
    // Reached only when no angle is given, so a clash is reported before a missing column.
    if (const std::string missing = Listed(figures, false); !missing.empty()) {
        throw Exception("slope_in, slope_out and deflection go together; the row has no " + missing);
    }
    // Figures are read in column order, and each slope's magnitude is checked before the next
    // figure is read, so the first bad column is the one reported.
    const double slopeIn = ReadSlope(figures[0], settings, runsGuard);
    const double slopeOut = ReadSlope(figures[1], settings, runsGuard);
    const double deflection = ReadFigure(figures[2].column, *figures[2].text, settings, runsGuard);
    return CombineBend(slopeIn, slopeOut, deflection, runsGuard);
}

double ReadPosition(std::string_view text, const TFormatSettings& settings, const FpEnvironmentGuard& runsGuard) {
    return ReadFigure("position", text, settings, runsGuard);
}
