#pragma once
// The bend a row's survey asks for, read from its texts as the window reads
// numbers, and the position of the bend on the joint.

#include "calc/FormatSettings.h"
#include "schedule/CombinationBend.h"

#include <optional>
#include <string_view>

class FpEnvironmentGuard;

// A row's survey texts; none (or an empty text) for a figure it does not give.
struct SurveyTexts {
    std::optional<std::string_view> slopeIn, slopeOut, deflection;
};

// The bend of the survey (CombineBend), or none when the row gives none of
// the three. `angleGiven`: the row also gives a required angle. Fails with
// Exception, checked in this order:
//  - "Columns angle and <given survey columns> clash: a row gives the angle or
//    the survey, not both" when the angle and any survey figure are given;
//  - "slope_in, slope_out and deflection go together; the row has no <missing columns>";
//  - "The <column> '<text>' is not a valid floating point value", column by column;
//  - "The <column> '<text>' is 90° or more in magnitude" for a slope;
// and EOverflow or EInvalidOp from the arithmetic.
std::optional<CombinationBend> ReadSurveyedBend(const SurveyTexts& texts, bool angleGiven,
                                                const TFormatSettings& settings, const FpEnvironmentGuard& runsGuard);

// The position [m from the left end] typed in a row. Fails with Exception
// "The position '<text>' is not a valid floating point value".
double ReadPosition(std::string_view text, const TFormatSettings& settings, const FpEnvironmentGuard& runsGuard);
