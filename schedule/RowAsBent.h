#pragma once
// A schedule row's as-bent record: its texts among the row's extra columns,
// and the planned bend it is judged against, as the row writes it.

#include "calc/FormatSettings.h"
#include "schedule/AsBentOutcome.h"
#include "schedule/AsBentRecord.h"
#include "schedule/CsvReader.h"
#include "schedule/MeasuredStepAngles.h"
#include "schedule/RowResult.h"
#include "schedule/ScheduleInput.h"

class FpEnvironmentGuard;

// The as-bent texts of a whole row (ScheduleHeader::FaultOf found nothing).
AsBentTexts AsBentTextsOf(const CsvRecord& row, const ScheduleHeader& header, const AsBentPlaces& places);

// The plain joint's plan of a row with texts `texts` that ran: the bend
// angle and the angle per step as the row writes them, read back (so that
// the deviation and the finishing pulls can be checked by hand from the
// row), its steps, start and, with a machine, the part it can bend (the
// length as typed, the straight ends as written); none of each the row did
// not reach.
PlannedBendFigures PlannedFiguresOf(const ScheduleInput& texts, const RowResult& result, const TFormatSettings& settings,
                                    const FpEnvironmentGuard& runsGuard);

// The machine and diameter a row names, by their list entries; none when it
// names no machine, or a diameter off the list.
std::optional<MachineAndDiameter> MachineAndDiameterOf(const ScheduleInput& texts, const TFormatSettings& settings);
