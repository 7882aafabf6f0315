/*
 * Builds three benchmark corpora, each once, on first use, in a function-local static. CommaTexts
 * gathers the diameter texts, fixed lists of typed values, the radius-factor entries and exponent
 * forms. PeriodTexts copies those texts and swaps each comma for a period. PrintedValues runs the
 * calc functions over three joint lengths, every diameter and every machine, and then appends the
 * machine table's fields.
 */
#include "bench/BenchCorpus.h"

#include "calc/BendTables.h"
#include "calc/GeometricSelection.h"
#include "calc/MachineSelection.h"
#include "calc/NumberText.h"

#include <algorithm>

namespace {

// A comma separator, so "12,5" reads as 12.5.
constexpr TFormatSettings kComma{U','};

std::vector<std::string> MakeCommaTexts() {
    std::vector<std::string> texts;
    for (const DiameterRow& row : DiameterTable) texts.emplace_back(row.Text);
    for (const char* text : {"16", "12", "12,5", "6", "18", "11,8", "3", "1000"}) texts.emplace_back(text);
    for (const char* text : {"1,4", "2,4", "0,5", "2", "1,25", "0"}) texts.emplace_back(text);
    for (std::string_view factor : RadiusFactorEntries) texts.emplace_back(factor);
    for (const char* text : {"2,5e1", "1E3", "1,2E-2", "3E38"}) texts.emplace_back(text);
    return texts;
}

std::vector<std::string> MakePeriodTexts() {
    // Copies the comma list so both lists hold the same texts in the same order: "12,5" becomes
    // "12.5" and "1,2E-2" becomes "1.2E-2".
    std::vector<std::string> texts = CommaTexts();
    for (std::string& text : texts) std::replace(text.begin(), text.end(), ',', '.');
    return texts;
}

// What the window prints for each list diameter and each machine with the
// joint lengths users try.
std::vector<double> MakePrintedValues() {
    std::vector<double> values;
    for (const float length : {16.0f, 12.0f, 6.0f}) {
        for (const DiameterRow& diameter : DiameterTable) {
            // Reads the diameter back from its text, as the window reads its box.
            const auto DN = static_cast<float>(StrToFloat(diameter.Text, kComma));
            // RadiusFactorEntry chooses an index into RadiusFactorEntries from the diameter, and
            // that entry's text is read as the factor.
            const double factor = StrToFloat(RadiusFactorEntries[RadiusFactorEntry(DN)], kComma);
            // Uses the same straight-end values the window starts with, "2,4" and "1,4".
            values.push_back(ArcLength(length, 2.4f, 1.4f));
            values.push_back(MaxBendAngle(length, DN, factor));
            values.push_back(diameter.Km);
            // Each length and diameter adds 3 values plus 2 for each machine: the total and its
            // spiral angle.
            for (const MachineRow& machine : MachineTable) {
                const double total = TotalBendAngle(StepCount(length, machine), diameter.Km);
                values.push_back(total);
                values.push_back(SpiralBendAngle(total));
            }
        }
    }
    for (const MachineRow& machine : MachineTable) {
        values.push_back(machine.LWLm);
        values.push_back(machine.LWPm);
    }
    values.push_back(S);
    return values;
}

}  // namespace

const std::vector<std::string>& CommaTexts() {
    static const std::vector<std::string> texts = MakeCommaTexts();
    return texts;
}

const std::vector<std::string>& PeriodTexts() {
    static const std::vector<std::string> texts = MakePeriodTexts();
    return texts;
}

const std::vector<double>& PrintedValues() {
    static const std::vector<double> values = MakePrintedValues();
    return values;
}
