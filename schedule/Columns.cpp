/*
 * Describes every schedule column in one table and finds a column's row by arithmetic instead of
 * search: the starting row of its family in AnyColumn plus the enumerator's value. A compile-time
 * check proves that this arithmetic lands on the right row for the whole table. Headings, a title
 * plus its bracketed unit, are built once on first use into a static vector, so the C strings
 * ColumnHeading hands out keep pointing at the same text. NamesColumn reads a header cell by
 * trimming spaces, folding case and comparing it with the name, the heading and the bare title.
 */
#include "schedule/Columns.h"

#include "schedule/AsBentColumns.h"
#include "schedule/AsBentRecord.h"
#include "schedule/CaseFold.h"
#include "schedule/OutputColumns.h"
#include "schedule/PipeTally.h"
#include "schedule/ScheduleInput.h"
#include "schedule/ScheduleOutput.h"
#include "schedule/SpecificationColumns.h"

#include <QtGlobal>

#include <string>
#include <vector>

namespace {

// Each family together and in its enumerators' order, every enumerator once
// (checked below), so that a column's row is found by its place. The plan
// translates the titles and tooltips in its context.
constexpr ColumnFacts kColumns[] = {
    {InputColumn::Joint, "joint", "Sztanga", "", QT_TRANSLATE_NOOP("PlanColumns", "Nazwa lub numer sztangi")},
    {InputColumn::Diameter, "diameter", "Średnica DN", "mm",
     QT_TRANSLATE_NOOP("PlanColumns", "Średnica zewnętrzna rury [mm]; pozycja listy albo dowolny tekst")},
    {InputColumn::Length, "length", "Długość sztangi", "m", QT_TRANSLATE_NOOP("PlanColumns", "Długość sztangi [m]")},
    {InputColumn::Left, "left", "Prostka lewa", "m", QT_TRANSLATE_NOOP("PlanColumns", "Prostka lewa sztangi [m]")},
    {InputColumn::Right, "right", "Prostka prawa", "m", QT_TRANSLATE_NOOP("PlanColumns", "Prostka prawa sztangi [m]")},
    {InputColumn::Machine, "machine", "Giętarka", "",
     QT_TRANSLATE_NOOP("PlanColumns", "Giętarka z listy albo jej numer 0–6; puste: bez giętarki")},
    {InputColumn::Angle, "angle", "Kąt wymagany", "°",
     QT_TRANSLATE_NOOP("PlanColumns", "Kąt gięcia, który sztanga ma dostać [°]")},
    {InputColumn::Position, "position", "Położenie łuku", "m",
     QT_TRANSLATE_NOOP("PlanColumns", "Odległość środka łuku od lewego końca sztangi [m]; puste: środek części, "
                                      "którą giętarka może giąć")},
    {InputColumn::SlopeIn, "slope_in", "Nachylenie przed", "°",
     QT_TRANSLATE_NOOP("PlanColumns", "Nachylenie rury przed łukiem [°], dodatnie w górę w kierunku linii, mniej niż 90°")},
    {InputColumn::SlopeOut, "slope_out", "Nachylenie za", "°",
     QT_TRANSLATE_NOOP("PlanColumns", "Nachylenie rury za łukiem [°], dodatnie w górę w kierunku linii, mniej niż 90°")},
    {InputColumn::Deflection, "deflection", "Zmiana kierunku", "°",
     QT_TRANSLATE_NOOP("PlanColumns", "Zmiana kierunku w poziomie na łuku [°], dodatnia w prawo, ujemna w lewo, "
                                      "patrząc wzdłuż linii")},

    // "joint" and "angle" write the input back and are headed as the input.
    {OutputColumn::Joint, "joint"},
    {OutputColumn::RadiusFactor, "radius_factor", "Promień", "D",
     QT_TRANSLATE_NOOP("PlanColumns", "Zakładany promień gięcia w średnicach rury")},
    {OutputColumn::ArcLength, "arc_length", "Łuk", "m",
     QT_TRANSLATE_NOOP("PlanColumns", "Długość łuku możliwego do wygięcia [m]")},
    {OutputColumn::MaxAngle, "max_angle", "Kąt maks.", "°",
     QT_TRANSLATE_NOOP("PlanColumns", "Maksymalny kąt gięcia z doboru matematycznego [°]")},
    {OutputColumn::MachineLeft, "machine_left", "Prostka lewa giętarki", "m",
     QT_TRANSLATE_NOOP("PlanColumns", "Prostka lewa, którą zostawia giętarka [m]")},
    {OutputColumn::MachineRight, "machine_right", "Prostka prawa giętarki", "m",
     QT_TRANSLATE_NOOP("PlanColumns", "Prostka prawa, którą zostawia giętarka [m]")},
    {OutputColumn::FeedStep, "feed_step", "Posuw", "cm", QT_TRANSLATE_NOOP("PlanColumns", "Jednostkowy posuw giętarki [cm]")},
    {OutputColumn::StepAngle, "step_angle", "Kąt skoku", "°",
     QT_TRANSLATE_NOOP("PlanColumns", "Kąt gięcia jednego skoku dla tej średnicy [°]")},
    {OutputColumn::StepCount, "step_count", "Skoków w sztandze", "",
     QT_TRANSLATE_NOOP("PlanColumns", "Liczba pełnych skoków po 0,3 m między prostkami giętarki")},
    {OutputColumn::TotalAngle, "total_angle", "Kąt całk.", "°",
     QT_TRANSLATE_NOOP("PlanColumns", "Całkowity kąt gięcia sztangi [°]")},
    {OutputColumn::SpiralTotalAngle, "spiral_total_angle", "Kąt całk. spir.", "°",
     QT_TRANSLATE_NOOP("PlanColumns", "Całkowity kąt gięcia sztangi spiralnej [°]")},
    {OutputColumn::Angle, "angle"},
    {OutputColumn::Steps, "steps", "Skoki", "", QT_TRANSLATE_NOOP("PlanColumns", "Skoki potrzebne na kąt wymagany")},
    {OutputColumn::SpiralSteps, "spiral_steps", "Skoki spir.", "",
     QT_TRANSLATE_NOOP("PlanColumns", "Skoki potrzebne na kąt wymagany w sztandze spiralnej")},
    {OutputColumn::AnglePerStep, "angle_per_step", "Kąt na skok", "°",
     QT_TRANSLATE_NOOP("PlanColumns", "Kąt gięcia każdego z potrzebnych skoków [°]")},
    {OutputColumn::SpiralAnglePerStep, "spiral_angle_per_step", "Kąt na skok spir.", "°",
     QT_TRANSLATE_NOOP("PlanColumns", "Kąt gięcia każdego skoku sztangi spiralnej [°]")},
    {OutputColumn::Fits, "fits", "Mieści się", "",
     QT_TRANSLATE_NOOP("PlanColumns", "„tak”, gdy sztanga ma dość skoków, a kąt nie przekracza maksymalnego")},
    {OutputColumn::SpiralFits, "spiral_fits", "Mieści się spir.", "",
     QT_TRANSLATE_NOOP("PlanColumns", "To samo dla sztangi spiralnej")},
    {OutputColumn::BendAngle, "bend_angle", "Kąt łuku", "°",
     QT_TRANSLATE_NOOP("PlanColumns", "Kąt gięcia łuku: kąt wymagany albo rzeczywisty kąt z pomiaru nachyleń i "
                                      "zmiany kierunku [°]")},
    {OutputColumn::Roll, "roll", "Obrót", "°",
     QT_TRANSLATE_NOOP("PlanColumns", "Strona gięcia wokół rury, zgodnie z ruchem wskazówek zegara od góry, patrząc "
                                      "wzdłuż linii [°]: 0 w górę, 90 w prawo, 180 w dół, 270 w lewo")},
    {OutputColumn::BendStart, "bend_start", "Początek łuku", "m",
     QT_TRANSLATE_NOOP("PlanColumns", "Początek łuku sztangi zwykłej, od lewego końca sztangi [m]")},
    {OutputColumn::BendEnd, "bend_end", "Koniec łuku", "m",
     QT_TRANSLATE_NOOP("PlanColumns", "Koniec łuku sztangi zwykłej, od lewego końca sztangi [m]")},
    {OutputColumn::Reason, "reason", "Powód", "",
     QT_TRANSLATE_NOOP("PlanColumns", "Pierwszy warunek, którego łuk sztangi zwykłej nie spełnia; puste, gdy się mieści")},
    {OutputColumn::SpiralBendStart, "spiral_bend_start", "Spiralna: początek łuku", "m",
     QT_TRANSLATE_NOOP("PlanColumns", "Początek łuku sztangi spiralnej, od lewego końca sztangi [m]")},
    {OutputColumn::SpiralBendEnd, "spiral_bend_end", "Spiralna: koniec łuku", "m",
     QT_TRANSLATE_NOOP("PlanColumns", "Koniec łuku sztangi spiralnej, od lewego końca sztangi [m]")},
    {OutputColumn::SpiralReason, "spiral_reason", "Spiralna: powód", "",
     QT_TRANSLATE_NOOP("PlanColumns",
                       "Pierwszy warunek, którego łuk sztangi spiralnej nie spełnia; puste, gdy się mieści")},
    {OutputColumn::Error, "error", "Błąd", "",
     QT_TRANSLATE_NOOP("PlanColumns", "Tekst komunikatu o błędzie przeliczenia wiersza")},

    {SpecificationColumn::BendKind, "bend_kind"},
    {SpecificationColumn::RadiusD, "radius_d"},
    {SpecificationColumn::DegreesPerDiameter, "degrees_per_diameter"},
    {SpecificationColumn::SpecFits, "spec_fits"},
    {SpecificationColumn::SpecReason, "spec_reason"},
    {SpecificationColumn::GaugePlateMm, "gauge_plate_mm"},
    {SpecificationColumn::MaxOvalityMm, "max_ovality_mm"},
    {SpecificationColumn::SpiralSpecFits, "spiral_spec_fits"},
    {SpecificationColumn::SpiralSpecReason, "spiral_spec_reason"},

    {AsBentOutputColumn::State, "state", "Stan", "",
     QT_TRANSLATE_NOOP("PlanColumns", "Wykonanie: do gięcia, wygięta, odebrana (w tolerancji, kaliber „tak”) albo odrzucona")},
    {AsBentOutputColumn::Deviation, "deviation", "Odchyłka", "°",
     QT_TRANSLATE_NOOP("PlanColumns", "Wykonanie: kąt zmierzony minus kąt łuku [°]; ujemna, gdy łuk wyszedł za mały")},
    {AsBentOutputColumn::FinishPulls, "finish_pulls", "Skoki dogięcia", "",
     QT_TRANSLATE_NOOP("PlanColumns", "Wykonanie: skoki, które doginają za mały łuk do kąta łuku")},
    {AsBentOutputColumn::FinishStart, "finish_start", "Początek dogięcia", "m",
     QT_TRANSLATE_NOOP("PlanColumns", "Wykonanie: położenie pierwszego skoku dogięcia od lewego końca sztangi [m]")},
    {AsBentOutputColumn::FinishReason, "finish_reason", "Dogięcie", "",
     QT_TRANSLATE_NOOP("PlanColumns", "Wykonanie: dlaczego za małego łuku nie da się dogiąć")},

    {StepAngleColumn::Used, "step_angle_used"},
    {StepAngleColumn::Measured, "measured_step_angle"},
    {StepAngleColumn::From, "measured_from"},

    {TallyColumn::Pipe, "pipe", "Nr rury"},
    {TallyColumn::Heat, "heat", "Nr wytopu"},
    {TallyColumn::Wall, "wall", "Grubość ścianki", "mm"},
    {TallyColumn::Grade, "grade", "Gatunek"},
    {TallyColumn::Coating, "coating", "Izolacja"},

    {AsBentColumn::Angle, "as_bent_angle", "Kąt zmierzony", "°"},
    {AsBentColumn::Pulls, "as_bent_pulls", "Wykonane skoki"},
    {AsBentColumn::Gauge, "gauge", "Kaliber"},
    {AsBentColumn::Ovality, "ovality", "Owalizacja", "mm"},
    {AsBentColumn::Operator, "operator", "Operator"},
    {AsBentColumn::Inspector, "inspector", "Kontrola"},
    {AsBentColumn::BentOn, "bent_on", "Data gięcia"},
    {AsBentColumn::Remarks, "remarks", "Uwagi"},

    {ShownColumn::Verdict, "verdict", "Wynik", "",
     QT_TRANSLATE_NOOP("PlanColumns", "Czy łuk mieści się w sztandze zwykłej i spiralnej, a jeśli nie, dlaczego")},
};

// One per alternative of AnyColumn; kFamilySizes and kFamilyStarts are indexed by the variant's
// index, so their entries must follow the variant's order. The final size of 1 is ShownColumn,
// whose only enumerator is Verdict.
constexpr std::size_t kFamilies = std::variant_size_v<AnyColumn>;

// The number of enumerators of each family, in AnyColumn's order.
constexpr std::array<std::size_t, kFamilies> kFamilySizes = {
    AllInputColumns.size(),        kOutputColumnCount,        AllSpecificationColumns.size(),
    AllAsBentOutputColumns.size(), AllStepAngleColumns.size(), AllTallyColumns.size(),
    AllAsBentColumns.size(),       1};

// The enumerator's underlying value, whichever family the variant holds. RowOf adds it to the
// family's start, so within a family the values must run from 0 without gaps, which
// EachColumnAtItsPlace enforces.
constexpr std::size_t ValueOf(const AnyColumn& column) {
    return std::visit([](auto c) { return static_cast<std::size_t>(c); }, column);
}

// Where each family's rows begin.
constexpr std::array<std::size_t, kFamilies> kFamilyStarts = [] {
    // Running sums of the sizes: each family starts where the one before it ends. The table lists
    // 11 input rows and 27 output rows, so OutputColumn rows start at 11 and SpecificationColumn
    // rows at 38.
    std::array<std::size_t, kFamilies> starts{};
    for (std::size_t family = 1; family < kFamilies; ++family) starts[family] = starts[family - 1] + kFamilySizes[family - 1];
    return starts;
}();

// Two conditions together: the family sizes add up to the table's length, and each row's column
// computes to that row's own index. A missing row makes the count differ; a duplicated or
// misplaced enumerator computes to a row it does not stand in. Either makes the result false.
constexpr bool EachColumnAtItsPlace() {
    std::size_t rows = 0;
    for (const std::size_t size : kFamilySizes) rows += size;
    if (rows != std::size(kColumns)) return false;
    for (std::size_t row = 0; row < std::size(kColumns); ++row) {
        const AnyColumn& column = kColumns[row].column;
        if (kFamilyStarts[column.index()] + ValueOf(column) != row) return false;
    }
    return true;
}
// Evaluated at compile time: adding an enumerator to a family without adding its row at the
// matching place stops the build instead of shifting every later lookup.
static_assert(EachColumnAtItsPlace(), "the column table holds each family's columns once, in their order");

// OutputColumn::Joint is in family 1 with value 0, so its row is 11 + 0 = 11. This is the same
// arithmetic as the static check, so the result indexes both kColumns and Headings().
std::size_t RowOf(const AnyColumn& column) { return kFamilyStarts[column.index()] + ValueOf(column); }

// Only the space character is removed, not tabs; an empty or all-space cell gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A row with no title, such as "bend_kind", is headed by its file name. Otherwise the unit is
// added in brackets only when it is non-empty: "Średnica DN" with "mm" gives "Średnica DN [mm]",
// while "Giętarka" with "" stays "Giętarka". The unit is dereferenced, so a row must leave it a C
// string and never null.
std::string HeadingOf(const ColumnFacts& facts) {
    if (!facts.title) return std::string(facts.name);
    std::string heading = facts.title;
    if (*facts.unit) heading.append(" [").append(facts.unit).append("]");
    return heading;
}

// Built once, on the first call and in table order, so an index from RowOf reads the matching
// heading. Initialisation of a function-local static is thread-safe in C++, and the vector is
// never changed afterwards, so c_str() pointers into it stay valid for as long as the program
// runs.
const std::vector<std::string>& Headings() {
    static const std::vector<std::string> headings = [] {
        std::vector<std::string> all;
        for (const ColumnFacts& facts : kColumns) all.push_back(HeadingOf(facts));
        return all;
    }();
    return headings;
}

}  // namespace

// The reference is into the static table, so it never dangles.
const ColumnFacts& FactsOf(AnyColumn column) { return kColumns[RowOf(column)]; }

std::string_view ColumnName(AnyColumn column) { return kColumns[RowOf(column)].name; }

// For rows without a title this yields the file name, since HeadingOf falls back to it.
const char* ColumnHeading(AnyColumn column) { return Headings()[RowOf(column)].c_str(); }

// A column without a title matches only by its name. For Średnica DN, the cell "  ŚREDNICA DN [MM]
// " is trimmed and folded to "średnica dn [mm]", which equals the folded heading; "średnica dn"
// equals the folded bare title, and "diameter" matches by name. The header is folded once, and
// each candidate is folded on every call.
bool NamesColumn(std::string_view header, AnyColumn column) {
    const ColumnFacts& facts = FactsOf(column);
    const std::string folded = FoldCase(Trimmed(header));
    return folded == FoldCase(facts.name) || (facts.title && (folded == FoldCase(ColumnHeading(column)) ||
                                                              folded == FoldCase(facts.title)));
}
