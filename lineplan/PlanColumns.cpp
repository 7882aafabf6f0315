#include "lineplan/PlanColumns.h"

#include "schedule/ColumnTitles.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace {

struct ColumnText {
    PlanColumn column;
    const char* header;
    const char* toolTip;
};

// One row a column: a new column of the schedule gets its texts here. The
// input columns' titles are the schedule's own, which its readers know too.
const ColumnText kTexts[] = {
    {InputColumn::Joint, InputTitle(InputColumn::Joint),
     QT_TRANSLATE_NOOP("PlanColumns", "Nazwa lub numer sztangi")},
    {ShownColumn::Verdict, QT_TRANSLATE_NOOP("PlanColumns", "Wynik"),
     QT_TRANSLATE_NOOP("PlanColumns", "Czy łuk mieści się w sztandze zwykłej i spiralnej, a jeśli nie, dlaczego")},
    {InputColumn::Diameter, InputTitle(InputColumn::Diameter),
     QT_TRANSLATE_NOOP("PlanColumns", "Średnica zewnętrzna rury [mm]; pozycja listy albo dowolny tekst")},
    {InputColumn::Length, InputTitle(InputColumn::Length),
     QT_TRANSLATE_NOOP("PlanColumns", "Długość sztangi [m]")},
    {InputColumn::Left, InputTitle(InputColumn::Left),
     QT_TRANSLATE_NOOP("PlanColumns", "Prostka lewa sztangi [m]")},
    {InputColumn::Right, InputTitle(InputColumn::Right),
     QT_TRANSLATE_NOOP("PlanColumns", "Prostka prawa sztangi [m]")},
    {InputColumn::Machine, InputTitle(InputColumn::Machine),
     QT_TRANSLATE_NOOP("PlanColumns", "Giętarka z listy albo jej numer 0–6; puste: bez giętarki")},
    {InputColumn::Angle, InputTitle(InputColumn::Angle),
     QT_TRANSLATE_NOOP("PlanColumns", "Kąt gięcia, który sztanga ma dostać [°]")},
    {InputColumn::Position, InputTitle(InputColumn::Position),
     QT_TRANSLATE_NOOP("PlanColumns", "Odległość środka łuku od lewego końca sztangi [m]; puste: środek części, którą giętarka może giąć")},
    {InputColumn::SlopeIn, InputTitle(InputColumn::SlopeIn),
     QT_TRANSLATE_NOOP("PlanColumns", "Nachylenie rury przed łukiem [°], dodatnie w górę w kierunku linii, mniej niż 90°")},
    {InputColumn::SlopeOut, InputTitle(InputColumn::SlopeOut),
     QT_TRANSLATE_NOOP("PlanColumns", "Nachylenie rury za łukiem [°], dodatnie w górę w kierunku linii, mniej niż 90°")},
    {InputColumn::Deflection, InputTitle(InputColumn::Deflection),
     QT_TRANSLATE_NOOP("PlanColumns", "Zmiana kierunku w poziomie na łuku [°], dodatnia w prawo, ujemna w lewo, patrząc wzdłuż linii")},
    {OutputColumn::RadiusFactor, QT_TRANSLATE_NOOP("PlanColumns", "Promień [D]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Zakładany promień gięcia w średnicach rury")},
    {OutputColumn::ArcLength, QT_TRANSLATE_NOOP("PlanColumns", "Łuk [m]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Długość łuku możliwego do wygięcia [m]")},
    {OutputColumn::MaxAngle, QT_TRANSLATE_NOOP("PlanColumns", "Kąt maks. [°]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Maksymalny kąt gięcia z doboru matematycznego [°]")},
    {OutputColumn::MachineLeft, QT_TRANSLATE_NOOP("PlanColumns", "Prostka lewa giętarki [m]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Prostka lewa, którą zostawia giętarka [m]")},
    {OutputColumn::MachineRight, QT_TRANSLATE_NOOP("PlanColumns", "Prostka prawa giętarki [m]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Prostka prawa, którą zostawia giętarka [m]")},
    {OutputColumn::FeedStep, QT_TRANSLATE_NOOP("PlanColumns", "Posuw [cm]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Jednostkowy posuw giętarki [cm]")},
    {OutputColumn::StepAngle, QT_TRANSLATE_NOOP("PlanColumns", "Kąt skoku [°]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Kąt gięcia jednego skoku dla tej średnicy [°]")},
    {OutputColumn::StepCount, QT_TRANSLATE_NOOP("PlanColumns", "Skoków w sztandze"),
     QT_TRANSLATE_NOOP("PlanColumns", "Liczba pełnych skoków po 0,3 m między prostkami giętarki")},
    {OutputColumn::TotalAngle, QT_TRANSLATE_NOOP("PlanColumns", "Kąt całk. [°]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Całkowity kąt gięcia sztangi [°]")},
    {OutputColumn::SpiralTotalAngle, QT_TRANSLATE_NOOP("PlanColumns", "Kąt całk. spir. [°]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Całkowity kąt gięcia sztangi spiralnej [°]")},
    {OutputColumn::Steps, QT_TRANSLATE_NOOP("PlanColumns", "Skoki"),
     QT_TRANSLATE_NOOP("PlanColumns", "Skoki potrzebne na kąt wymagany")},
    {OutputColumn::SpiralSteps, QT_TRANSLATE_NOOP("PlanColumns", "Skoki spir."),
     QT_TRANSLATE_NOOP("PlanColumns", "Skoki potrzebne na kąt wymagany w sztandze spiralnej")},
    {OutputColumn::AnglePerStep, QT_TRANSLATE_NOOP("PlanColumns", "Kąt na skok [°]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Kąt gięcia każdego z potrzebnych skoków [°]")},
    {OutputColumn::SpiralAnglePerStep, QT_TRANSLATE_NOOP("PlanColumns", "Kąt na skok spir. [°]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Kąt gięcia każdego skoku sztangi spiralnej [°]")},
    {OutputColumn::Fits, QT_TRANSLATE_NOOP("PlanColumns", "Mieści się"),
     QT_TRANSLATE_NOOP("PlanColumns", "„tak”, gdy sztanga ma dość skoków, a kąt nie przekracza maksymalnego")},
    {OutputColumn::SpiralFits, QT_TRANSLATE_NOOP("PlanColumns", "Mieści się spir."),
     QT_TRANSLATE_NOOP("PlanColumns", "To samo dla sztangi spiralnej")},
    {OutputColumn::BendAngle, QT_TRANSLATE_NOOP("PlanColumns", "Kąt łuku [°]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Kąt gięcia łuku: kąt wymagany albo rzeczywisty kąt z pomiaru nachyleń i zmiany kierunku [°]")},
    {OutputColumn::Roll, QT_TRANSLATE_NOOP("PlanColumns", "Obrót [°]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Strona gięcia wokół rury, zgodnie z ruchem wskazówek zegara od góry, patrząc wzdłuż linii [°]: 0 w górę, 90 w prawo, 180 w dół, 270 w lewo")},
    {OutputColumn::BendStart, QT_TRANSLATE_NOOP("PlanColumns", "Początek łuku [m]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Początek łuku sztangi zwykłej, od lewego końca sztangi [m]")},
    {OutputColumn::BendEnd, QT_TRANSLATE_NOOP("PlanColumns", "Koniec łuku [m]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Koniec łuku sztangi zwykłej, od lewego końca sztangi [m]")},
    {OutputColumn::Reason, QT_TRANSLATE_NOOP("PlanColumns", "Powód"),
     QT_TRANSLATE_NOOP("PlanColumns", "Pierwszy warunek, którego łuk sztangi zwykłej nie spełnia; puste, gdy się mieści")},
    {OutputColumn::SpiralBendStart, QT_TRANSLATE_NOOP("PlanColumns", "Spiralna: początek łuku [m]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Początek łuku sztangi spiralnej, od lewego końca sztangi [m]")},
    {OutputColumn::SpiralBendEnd, QT_TRANSLATE_NOOP("PlanColumns", "Spiralna: koniec łuku [m]"),
     QT_TRANSLATE_NOOP("PlanColumns", "Koniec łuku sztangi spiralnej, od lewego końca sztangi [m]")},
    {OutputColumn::SpiralReason, QT_TRANSLATE_NOOP("PlanColumns", "Spiralna: powód"),
     QT_TRANSLATE_NOOP("PlanColumns", "Pierwszy warunek, którego łuk sztangi spiralnej nie spełnia; puste, gdy się mieści")},
    {AsBentOutputColumn::State, AsBentOutputTitle(AsBentOutputColumn::State),
     QT_TRANSLATE_NOOP("PlanColumns", "Wykonanie: do gięcia, wygięta, odebrana (w tolerancji, kaliber „tak”) albo odrzucona")},
    {AsBentOutputColumn::Deviation, AsBentOutputTitle(AsBentOutputColumn::Deviation),
     QT_TRANSLATE_NOOP("PlanColumns", "Wykonanie: kąt zmierzony minus kąt łuku [°]; ujemna, gdy łuk wyszedł za mały")},
    {AsBentOutputColumn::FinishPulls, AsBentOutputTitle(AsBentOutputColumn::FinishPulls),
     QT_TRANSLATE_NOOP("PlanColumns", "Wykonanie: skoki, które doginają za mały łuk do kąta łuku")},
    {AsBentOutputColumn::FinishStart, AsBentOutputTitle(AsBentOutputColumn::FinishStart),
     QT_TRANSLATE_NOOP("PlanColumns", "Wykonanie: położenie pierwszego skoku dogięcia od lewego końca sztangi [m]")},
    {AsBentOutputColumn::FinishReason, AsBentOutputTitle(AsBentOutputColumn::FinishReason),
     QT_TRANSLATE_NOOP("PlanColumns", "Wykonanie: dlaczego za małego łuku nie da się dogiąć")},
    {OutputColumn::Error, QT_TRANSLATE_NOOP("PlanColumns", "Błąd"),
     QT_TRANSLATE_NOOP("PlanColumns", "Tekst komunikatu o błędzie przeliczenia wiersza")},
};

bool EchoesAnInput(OutputColumn column) {
    return std::any_of(AllInputColumns.begin(), AllInputColumns.end(),
                       [column](InputColumn input) { return ColumnName(input) == ColumnName(column); });
}

std::vector<PlanColumn> MakeColumns() {
    std::vector<PlanColumn> columns(AllInputColumns.begin(), AllInputColumns.end());
    // The answer stands beside the joint's name, where it is read first.
    columns.insert(columns.begin() + 1, ShownColumn::Verdict);
    for (std::size_t c = 0; c < kOutputColumnCount; ++c) {
        if (OutputColumnAt(c) == OutputColumn::Error)
            columns.insert(columns.end(), AllAsBentOutputColumns.begin(), AllAsBentOutputColumns.end());
        if (!EchoesAnInput(OutputColumnAt(c))) columns.emplace_back(OutputColumnAt(c));
    }
    return columns;
}

const std::vector<PlanColumn>& Columns() {
    static const std::vector<PlanColumn> columns = MakeColumns();
    return columns;
}

const ColumnText* TextOf(const PlanColumn& column) {
    const auto found = std::find_if(std::begin(kTexts), std::end(kTexts),
                                    [&column](const ColumnText& text) { return text.column == column; });
    return found == std::end(kTexts) ? nullptr : found;
}

QString NameOf(const PlanColumn& column) {
    const std::string_view name = std::visit([](auto c) { return ColumnName(c); }, column);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

int PositionOf(const PlanColumn& column) {
    const auto& columns = Columns();
    const auto found = std::find(columns.begin(), columns.end(), column);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

}  // namespace

std::string_view ColumnName(ShownColumn) { return "verdict"; }

std::span<const PlanColumn> PlanColumns() { return Columns(); }
int PlanColumnCount() { return static_cast<int>(Columns().size()); }
int PlanColumnOf(InputColumn column) { return PositionOf(column); }
int PlanColumnOf(OutputColumn column) { return PositionOf(column); }
int PlanColumnOf(ShownColumn column) { return PositionOf(column); }
int PlanColumnOf(AsBentOutputColumn column) { return PositionOf(column); }

std::optional<InputColumn> InputAtColumn(int column) {
    if (column < 0 || column >= PlanColumnCount()) return std::nullopt;
    if (const auto* input = std::get_if<InputColumn>(&Columns()[static_cast<std::size_t>(column)])) return *input;
    return std::nullopt;
}
bool IsInput(const PlanColumn& column) { return std::holds_alternative<InputColumn>(column); }
bool IsAsBentOutput(const PlanColumn& column) { return std::holds_alternative<AsBentOutputColumn>(column); }
bool HasOwnHeader(const PlanColumn& column) { return TextOf(column) != nullptr; }

bool ShownIn(ColumnView view, const PlanColumn& column) {
    if (view == ColumnView::All || column == PlanColumn(InputColumn::Joint) || column == PlanColumn(ShownColumn::Verdict))
        return true;
    static constexpr OutputColumn kBend[] = {OutputColumn::BendAngle, OutputColumn::Roll,     OutputColumn::Steps,
                                             OutputColumn::AnglePerStep, OutputColumn::BendStart, OutputColumn::BendEnd};
    static constexpr OutputColumn kMachine[] = {
        OutputColumn::MachineLeft, OutputColumn::MachineRight,     OutputColumn::FeedStep,
        OutputColumn::StepAngle,   OutputColumn::StepCount,        OutputColumn::TotalAngle,
        OutputColumn::SpiralTotalAngle, OutputColumn::Steps,       OutputColumn::SpiralSteps,
        OutputColumn::AnglePerStep, OutputColumn::SpiralAnglePerStep, OutputColumn::Fits,
        OutputColumn::SpiralFits};
    const auto among = [&column](const auto& list) {
        return std::any_of(std::begin(list), std::end(list), [&column](OutputColumn c) { return column == PlanColumn(c); });
    };
    // What follows from the as-bent record stands beside the record, which is entered among the inputs.
    if (view == ColumnView::InputsAndVerdict) return IsInput(column) || among(kBend) || IsAsBentOutput(column);
    return column == PlanColumn(InputColumn::Diameter) || column == PlanColumn(InputColumn::Machine) || among(kMachine);
}

QString ColumnHeader(const PlanColumn& column) {
    const ColumnText* text = TextOf(column);
    return text ? QCoreApplication::translate("PlanColumns", text->header) : NameOf(column);
}

QString ColumnToolTip(const PlanColumn& column) {
    const ColumnText* text = TextOf(column);
    return text ? QCoreApplication::translate("PlanColumns", text->toolTip) : NameOf(column);
}
