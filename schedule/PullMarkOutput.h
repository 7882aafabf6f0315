#pragma once
// A schedule's pull marks as CSV (a header, then one record per pull) or as
// JSON Lines (one object per pull, no header): "joint", "kind" ("plain" or
// "spiral", "finish" for the pulls that finish a short bend), "pull" (1 …), "position" [m from the joint's left end] and
// "angle" [°] reached after the pull.

#include "schedule/ScheduleOutput.h"
#include "schedule/ScheduleRow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class MarkKind { Plain, Spiral, Finish };
MarkKind MarkKindOf(JointKind kind);

// The header record of the CSV form, "joint;kind;pull;position;angle"; nothing for JSON Lines.
void AppendPullMarkHeader(ScheduleFormat format, std::string& out);

// One pull. The joint is none where the schedule has no joint column: empty
// in CSV, null in JSON; the other values are strings, as in the schedule's rows.
void AppendPullMark(ScheduleFormat format, std::optional<std::string_view> joint, MarkKind kind,
                    std::int64_t pull, std::string_view position, std::string_view angle, std::string& out);
