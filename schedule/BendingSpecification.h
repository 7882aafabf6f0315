#pragma once
// The owner's bending specification for a job: a small UTF-8 file of
// `key = value` lines. Every key is optional; a rule whose key is absent is
// not checked (BendingRules.h).

#include "calc/Exceptions.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class SpecificationKey {
    MinRadius,            // "min_radius": smallest bend radius [D]
    MaxAnglePerDiameter,  // "max_angle_per_diameter": largest angle per diameter of arc [°/D]
    MaxJointAngle,        // "max_joint_angle": largest bend angle in one joint [°]
    MinEndDistance,       // "min_end_distance": smallest distance from either pipe end to the bend [m]
    InductionAbove,       // "induction_above": a bend angle above this needs an induction bend [°]
    NoAdjacentBends,      // "no_adjacent_bends": "tak" or "nie"
    MaxOvality,           // "max_ovality": largest ovality [% of the outside diameter]
    GaugePlate,           // "gauge_plate": the gauge plate's diameter [% of the inside diameter]
    AngleTolerance,       // "angle_tolerance": how far a bent angle may stray from the planned one [°]
};

inline constexpr std::size_t kSpecificationKeyCount = static_cast<std::size_t>(SpecificationKey::AngleTolerance) + 1;

inline constexpr std::array<SpecificationKey, kSpecificationKeyCount> AllSpecificationKeys = {
    SpecificationKey::MinRadius,      SpecificationKey::MaxAnglePerDiameter, SpecificationKey::MaxJointAngle,
    SpecificationKey::MinEndDistance, SpecificationKey::InductionAbove,      SpecificationKey::NoAdjacentBends,
    SpecificationKey::MaxOvality,     SpecificationKey::GaugePlate,          SpecificationKey::AngleTolerance};

// Its name in the file, as in the comments above.
std::string_view KeyName(SpecificationKey key);
// The key a name stands for, exactly as written (lower case); none for any other text.
std::optional<SpecificationKey> KeyNamed(std::string_view name);
// Whether the key takes "tak"/"nie" rather than a number.
bool IsYesNoKey(SpecificationKey key);

struct BendingSpecification {
    std::optional<double> minRadius;
    std::optional<double> maxAnglePerDiameter;
    std::optional<double> maxJointAngle;
    std::optional<double> minEndDistance;
    std::optional<double> inductionAbove;
    bool noAdjacentBends = false;  // "nie" and an absent key alike check nothing
    std::optional<double> maxOvality;
    std::optional<double> gaugePlate;
    std::optional<double> angleTolerance;

    bool operator==(const BendingSpecification&) const = default;
};

// What makes a specification file unusable.
enum class SpecificationFault {
    NotUtf8,      // the line is not valid UTF-8
    NotKeyValue,  // a line that is neither blank, a comment nor `key = value`
    UnknownKey,   // the key is none of the above
    RepeatedKey,  // the key was given on an earlier line
    NotNumber,    // a number key's value does not read as a number
    Negative,     // a number key's value is below zero
    NotYesNo,     // "no_adjacent_bends" is neither "tak" nor "nie"
};

// A file refused; what() names the line, in the calculator's words:
//   "Line 3: the line is not valid UTF-8."
//   "Line 3: \"<text>\" is not a key = value line."
//   "Line 3: unknown key \"<key>\"; the keys are min_radius, …, angle_tolerance."
//   "Line 3: key \"<key>\" is given again; line 1 gives it first."
//   "Line 3: the min_radius '<value>' is not a valid floating point value."
//   "Line 3: the min_radius '<value>' is below zero."
//   "Line 3: no_adjacent_bends is '<value>'; it takes tak or nie."
// The other members say the same for front ends of other words.
class BendingSpecificationError : public Exception {
public:
    BendingSpecificationError(SpecificationFault fault, long long line, const std::string& message)
        : Exception(message), fault_(fault), line_(line) {}

    SpecificationFault Fault() const { return fault_; }
    long long Line() const { return line_; }
    std::string text;                      // the line (NotKeyValue), the key (UnknownKey) or the value
    std::optional<SpecificationKey> key;   // for RepeatedKey, NotNumber, Negative, NotYesNo
    long long firstLine = 0;               // for RepeatedKey: where the key was first given

private:
    SpecificationFault fault_;
    long long line_;
};

// Reads a whole file's text. Lines end in LF or CR LF; a UTF-8 byte order mark
// at the start is skipped; `#` starts a comment that runs to the end of its
// line; spaces and tabs around keys and values are ignored. A number is read
// as the window reads one (NumberText.h), with a comma as its decimal
// separator when it holds one and a period otherwise. Fails with
// BendingSpecificationError for the first line at fault.
BendingSpecification ReadBendingSpecification(std::string_view text);
