/*
 * Parses a specification file into a BendingSpecification line by line and stops with a
 * BendingSpecificationError at the first bad line. SpecificationLines splits the text. Each line
 * is then checked in turn for valid UTF-8, empty content, the key = value form, a known key and a
 * key not given before. Only after those checks does Store parse the value: tak or nie for the
 * yes/no key, and a number of zero or more for every other key. kNames ties the enum to the names
 * in the file by position.
 */
#include "schedule/BendingSpecification.h"

#include "calc/NumberText.h"
#include "schedule/SpecificationLines.h"

#include <QByteArrayView>

#include <algorithm>

namespace {

// The names are in SpecificationKey order. KeyName and KeyNamed work by position, so reordering
// either the enum or this array breaks the mapping.
constexpr std::array<std::string_view, kSpecificationKeyCount> kNames = {
    "min_radius",         "max_angle_per_diameter", "max_joint_angle", "min_end_distance", "induction_above",
    "no_adjacent_bends", "max_ovality",            "gauge_plate",     "angle_tolerance"};

// Builds the comma-separated list for the unknown-key message, in kNames order.
std::string KeyList() {
    std::string list;
    for (std::string_view name : kNames) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

std::string OnLine(long long line, const std::string& what) { return "Line " + std::to_string(line) + ": " + what; }

// Fills the fields beyond the message and throws. It never returns, which lets ReadYesNo end
// without a return statement.
[[noreturn]] void Refuse(SpecificationFault fault, long long line, const std::string& what, std::string_view text,
                         std::optional<SpecificationKey> key = std::nullopt, long long firstLine = 0) {
    BendingSpecificationError error(fault, line, OnLine(line, what));
    error.text = std::string(text);
    error.key = key;
    error.firstLine = firstLine;
    throw error;
}

double ReadNumber(SpecificationKey key, std::string_view value, long long line) {
    // The separator is chosen per value. Example: "1,5" contains a comma, so it is read with a
    // comma separator as 1.5, while "1.5" is read with a period.
    const TFormatSettings settings{value.find(',') != std::string_view::npos ? U',' : U'.'};
    const std::string quoted = "the " + std::string(KeyName(key)) + " '" + std::string(value) + "'";
    double number = 0;
    try {
        // A conversion failure is rethrown as NotNumber, carrying the line and the key.
        number = StrToFloat(value, settings);
    } catch (const EConvertError&) {
        Refuse(SpecificationFault::NotNumber, line, quoted + " is not a valid floating point value.", value, key);
    }
    // Zero passes, and only values below zero are refused.
    if (number < 0) Refuse(SpecificationFault::Negative, line, quoted + " is below zero.", value, key);
    return number;
}

bool ReadYesNo(SpecificationKey key, std::string_view value, long long line) {
    // The match is exact and case-sensitive, so "Tak" or " tak" is refused.
    if (value == "tak") return true;
    if (value == "nie") return false;
    Refuse(SpecificationFault::NotYesNo, line,
           std::string(KeyName(key)) + " is '" + std::string(value) + "'; it takes tak or nie.", value, key);
}

void Store(BendingSpecification& specification, SpecificationKey key, std::string_view value, long long line) {
    // NoAdjacentBends is the only yes/no key, so its flag is the only field set here.
    if (IsYesNoKey(key)) {
        specification.noAdjacentBends = ReadYesNo(key, value, line);
        return;
    }
    const double number = ReadNumber(key, value, line);
    switch (key) {
    case SpecificationKey::MinRadius: specification.minRadius = number; break;
    case SpecificationKey::MaxAnglePerDiameter: specification.maxAnglePerDiameter = number; break;
    case SpecificationKey::MaxJointAngle: specification.maxJointAngle = number; break;
    case SpecificationKey::MinEndDistance: specification.minEndDistance = number; break;
    case SpecificationKey::InductionAbove: specification.inductionAbove = number; break;
    case SpecificationKey::MaxOvality: specification.maxOvality = number; break;
    case SpecificationKey::GaugePlate: specification.gaugePlate = number; break;
    case SpecificationKey::AngleTolerance: specification.angleTolerance = number; break;
    // This case is never reached, because the yes/no key returns above.
    case SpecificationKey::NoAdjacentBends: break;
    }
}

}  // namespace

std::string_view KeyName(SpecificationKey key) { return kNames[static_cast<std::size_t>(key)]; }

std::optional<SpecificationKey> KeyNamed(std::string_view name) {
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    // The comparison is exact, with no case folding or trimming.
    if (found == kNames.end()) return std::nullopt;
    return static_cast<SpecificationKey>(found - kNames.begin());
}

bool IsYesNoKey(SpecificationKey key) { return key == SpecificationKey::NoAdjacentBends; }

BendingSpecification ReadBendingSpecification(std::string_view text) {
    BendingSpecification specification;
    // Holds the line on which each key was first given. Zero stands for not given yet, which
    // relies on line numbers never being zero.
    std::array<long long, kSpecificationKeyCount> givenOn{};
    for (const SpecificationLine& line : SpecificationLines(text)) {
        // The check runs on the whole line before its content is examined, so an invalid line is
        // refused even when its content is empty.
        if (!QByteArrayView(line.whole).isValidUtf8())
            Refuse(SpecificationFault::NotUtf8, line.number, "the line is not valid UTF-8.", {});
        // Lines whose content is empty are skipped without a key check.
        if (line.content.empty()) continue;
        if (!line.HasEquals())
            Refuse(SpecificationFault::NotKeyValue, line.number,
                   "\"" + std::string(line.content) + "\" is not a key = value line.", line.content);
        const std::optional<SpecificationKey> key = KeyNamed(line.name);
        if (!key)
            Refuse(SpecificationFault::UnknownKey, line.number,
                   "unknown key \"" + std::string(line.name) + "\"; the keys are " + KeyList() + ".", line.name);
        long long& first = givenOn[static_cast<std::size_t>(*key)];
        // A repeated key is refused even when it repeats the first value.
        if (first != 0)
            Refuse(SpecificationFault::RepeatedKey, line.number,
                   "key \"" + std::string(line.name) + "\" is given again; line " + std::to_string(first) +
                       " gives it first.",
                   line.name, key, first);
        // The line is recorded before the value is parsed. A bad value throws either way, so the
        // line reported does not change.
        first = line.number;
        Store(specification, *key, line.value, line.number);
    }
    return specification;
}
