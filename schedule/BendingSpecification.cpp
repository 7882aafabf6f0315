#include "schedule/BendingSpecification.h"

#include "calc/NumberText.h"

#include <QByteArrayView>

#include <algorithm>

namespace {

constexpr std::array<std::string_view, kSpecificationKeyCount> kNames = {
    "min_radius",         "max_angle_per_diameter", "max_joint_angle", "min_end_distance", "induction_above",
    "no_adjacent_bends", "max_ovality",            "gauge_plate",     "angle_tolerance"};

constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string KeyList() {
    std::string list;
    for (std::string_view name : kNames) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

std::string OnLine(long long line, const std::string& what) { return "Line " + std::to_string(line) + ": " + what; }

[[noreturn]] void Refuse(SpecificationFault fault, long long line, const std::string& what, std::string_view text,
                         std::optional<SpecificationKey> key = std::nullopt, long long firstLine = 0) {
    BendingSpecificationError error(fault, line, OnLine(line, what));
    error.text = std::string(text);
    error.key = key;
    error.firstLine = firstLine;
    throw error;
}

double ReadNumber(SpecificationKey key, std::string_view value, long long line) {
    const TFormatSettings settings{value.find(',') != std::string_view::npos ? U',' : U'.'};
    const std::string quoted = "the " + std::string(KeyName(key)) + " '" + std::string(value) + "'";
    double number = 0;
    try {
        number = StrToFloat(value, settings);
    } catch (const EConvertError&) {
        Refuse(SpecificationFault::NotNumber, line, quoted + " is not a valid floating point value.", value, key);
    }
    if (number < 0) Refuse(SpecificationFault::Negative, line, quoted + " is below zero.", value, key);
    return number;
}

bool ReadYesNo(SpecificationKey key, std::string_view value, long long line) {
    if (value == "tak") return true;
    if (value == "nie") return false;
    Refuse(SpecificationFault::NotYesNo, line,
           std::string(KeyName(key)) + " is '" + std::string(value) + "'; it takes tak or nie.", value, key);
}

void Store(BendingSpecification& specification, SpecificationKey key, std::string_view value, long long line) {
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
    case SpecificationKey::NoAdjacentBends: break;
    }
}

}  // namespace

std::string_view KeyName(SpecificationKey key) { return kNames[static_cast<std::size_t>(key)]; }

std::optional<SpecificationKey> KeyNamed(std::string_view name) {
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    if (found == kNames.end()) return std::nullopt;
    return static_cast<SpecificationKey>(found - kNames.begin());
}

bool IsYesNoKey(SpecificationKey key) { return key == SpecificationKey::NoAdjacentBends; }

BendingSpecification ReadBendingSpecification(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    BendingSpecification specification;
    std::array<long long, kSpecificationKeyCount> givenOn{};
    long long line = 0;
    while (!text.empty()) {
        ++line;
        const std::size_t end = text.find('\n');
        std::string_view whole = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (whole.ends_with('\r')) whole.remove_suffix(1);
        if (!QByteArrayView(whole).isValidUtf8())
            Refuse(SpecificationFault::NotUtf8, line, "the line is not valid UTF-8.", {});

        const std::string_view content = Trimmed(whole.substr(0, whole.find('#')));
        if (content.empty()) continue;
        const std::size_t equals = content.find('=');
        if (equals == std::string_view::npos)
            Refuse(SpecificationFault::NotKeyValue, line, "\"" + std::string(content) + "\" is not a key = value line.",
                   content);
        const std::string_view name = Trimmed(content.substr(0, equals));
        const std::string_view value = Trimmed(content.substr(equals + 1));
        const std::optional<SpecificationKey> key = KeyNamed(name);
        if (!key)
            Refuse(SpecificationFault::UnknownKey, line,
                   "unknown key \"" + std::string(name) + "\"; the keys are " + KeyList() + ".", name);
        long long& first = givenOn[static_cast<std::size_t>(*key)];
        if (first != 0)
            Refuse(SpecificationFault::RepeatedKey, line,
                   "key \"" + std::string(name) + "\" is given again; line " + std::to_string(first) +
                       " gives it first.",
                   name, key, first);
        first = line;
        Store(specification, *key, value, line);
    }
    return specification;
}
