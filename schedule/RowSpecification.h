#pragma once
// A schedule row's bend put to the bending specification: what the row gives
// the rules, and whether the row is bent, which its neighbours' rule asks.

#include "calc/FormatSettings.h"
#include "schedule/BendSpecification.h"
#include "schedule/RowResult.h"
#include "schedule/ScheduleInput.h"

#include <optional>

class FpEnvironmentGuard;

// The figures of a row that ran and has a bend, as the row writes them (the
// bend angle and each angle per step written, then read back); none for a
// row without a bend. `wall` is the row's tally text, if any (ReadWall, whose
// Exception passes through); the survey's slopes are read from its texts
// for the bend's kind. The neighbours are left unknown.
std::optional<SpecificationInput> SpecificationInputOf(const ScheduleInput& texts, std::optional<std::string_view> wall,
                                                       const RowResult& result, const TFormatSettings& settings,
                                                       const FpEnvironmentGuard& runsGuard);

// The survey's slopes of a row that gives them and no required angle, read
// from its texts; none otherwise. Only for a row whose bend was found, so
// that they read.
std::optional<SurveySlopes> SurveySlopesOf(const ScheduleInput& texts, const TFormatSettings& settings,
                                           const FpEnvironmentGuard& runsGuard);

// Whether a row is bent, its bend angle as written above 0: false for a row
// without a bend, none for a row that failed.
std::optional<bool> BentOf(const RowResult& result, const TFormatSettings& settings);

// Whether either neighbour is bent: true when one is, none when one cannot
// be told and neither is, false otherwise; a joint at an end of the file has
// one neighbour, given as false for the other.
std::optional<bool> EitherBent(std::optional<bool> previous, std::optional<bool> next);
