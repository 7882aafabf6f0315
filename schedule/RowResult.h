#pragma once
// One row of a schedule as values: what the window's recalculation reached,
// the step count, the bend the row asks for and, for each kind of joint, its
// steps, its place and whether it fits. Text is made from it only where it
// is shown (RowText.h writes the schedule's cells).
//
// Each member is set once the row has reached it, so that a failed row keeps
// exactly the figures reached before its error. A reached figure with no
// number (its table has no row, the row lacks what it rests on) is an empty
// Figure or Count: the schedule writes "—" for it.

#include "calc/ControlAccess.h"
#include "calc/ShownNumber.h"
#include "schedule/BendPlacement.h"
#include "schedule/JointFit.h"
#include "schedule/Unjudged.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A number the row works out; none where it has no figure ("—").
using Figure = std::optional<double>;

// A number of the window's result lines: its value, and its text as the line
// writes it, kept from the run so that no one writes it again (a result
// number is a dozen bytes at most; a longer one is written again from its value).
// All of it bytes, so that the two optionals around it (LineValue, and a
// line not yet reached) add a byte each, not eight: a plan holds eight lines
// for every joint.
class LineNumber {
public:
    explicit LineNumber(const ShownNumber& shown);
    double Value() const { return std::bit_cast<double>(value_); }
    // None when the text did not fit the room kept.
    std::optional<std::string_view> Text() const;

private:
    std::array<char, sizeof(double)> value_;
    std::array<char, 14> text_;
    unsigned char size_;  // kNotKept when the text is not kept
    static constexpr unsigned char kNotKept = 0xff;
};
// What a result line shows in place of its number: the number, or none ("—").
using LineValue = std::optional<LineNumber>;
// A whole number the row works out; none where it has no figure ("—").
using Count = std::optional<std::int64_t>;

// The two ways a joint is bent: a plain joint bends the step angle at each
// step, a spiral joint three quarters of it.
enum class JointKind { Plain, Spiral };
inline constexpr std::array AllJointKinds = {JointKind::Plain, JointKind::Spiral};

// One kind of joint's answer to the bend.
struct KindResult {
    Count steps;
    Figure anglePerStep;
    std::optional<BendExtent> extent;  // none without a position or steps: "—" at both ends
    FitVerdict verdict;                // the reason is verdict.failed when it does not fit
};

// The bend the row asks for, once its angle is known.
struct BendResult {
    double angle = 0;  // [°] the required angle read, or the survey's
    Figure roll;       // [°] only from a survey
    // Each kind's answer, by JointKind, once the joint's figures are read.
    std::optional<std::array<KindResult, AllJointKinds.size()>> kinds;

    const KindResult& Of(JointKind kind) const { return (*kinds)[static_cast<std::size_t>(kind)]; }
};

struct RowResult {
    // The radius-factor box's text once the run has selected its entry; it
    // views a text that lives as long as the program (the box's entries).
    std::optional<std::string_view> radiusFactor;
    // The window's result lines, by ResultLabel, each once written.
    std::array<std::optional<LineValue>, AllResultLabels.size()> lines;
    // Once the window's run ended well: the whole feed steps, none without a machine.
    std::optional<Count> stepCount;
    std::optional<BendResult> bend;
    // The error box text of the failure that ended the row.
    std::optional<std::string> error;
    // Why a row that ran has no verdict; none when it has one, failed, or
    // lacks only an angle or a machine.
    std::optional<Unjudged> unjudged;

    const std::optional<LineValue>& Line(ResultLabel label) const { return lines[static_cast<std::size_t>(label)]; }
    bool Failed() const { return error.has_value(); }
    // The kind's answer, when the row reached it.
    const KindResult* Kind(JointKind kind) const { return bend && bend->kinds ? &bend->Of(kind) : nullptr; }
};
