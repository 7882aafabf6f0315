#include "plan/JointDetails.h"

#include "lineplan/PlanModel.h"

#include <QStringList>

namespace {

QString Input(const PlanRow& row, InputColumn column) { return FromUtf8(row.Input(column)); }

QString Result(const PlanRow& row, OutputColumn column) {
    return FromUtf8(row.results.Get(column).value_or(""));
}

QString Or(const QString& text, const QString& otherwise) { return text.isEmpty() ? otherwise : text; }

}  // namespace

QString JointDetails(const PlanModel& model, int row) {
    if (row < 0 || row >= model.rowCount()) return {};
    const PlanRow& joint = model.Row(row);
    const auto tr = [](const char* text) { return PlanModel::tr(text); };
    QStringList lines;
    lines << tr("Sztanga %1 (wiersz %2): średnica %3 mm, długość %4 m, prostka lewa %5 m, prostka prawa %6 m.")
                 .arg(Or(Input(joint, InputColumn::Joint), tr("bez nazwy")))
                 .arg(row + 1)
                 .arg(Input(joint, InputColumn::Diameter), Input(joint, InputColumn::Length),
                      Input(joint, InputColumn::Left), Input(joint, InputColumn::Right));
    const QString machine = Input(joint, InputColumn::Machine);
    lines << (machine.isEmpty() ? tr("Giętarka nie jest wybrana.") : tr("Giętarka: %1.").arg(machine));
    if (joint.failed) {
        lines << tr("Przeliczenie się nie udało: %1").arg(Result(joint, OutputColumn::Error));
        return lines.join(QLatin1Char('\n'));
    }
    lines << tr("Zakładany promień gięcia %1 D; długość łuku %2 m; maksymalny kąt gięcia %3°.")
                 .arg(Result(joint, OutputColumn::RadiusFactor), Result(joint, OutputColumn::ArcLength),
                      Result(joint, OutputColumn::MaxAngle));
    if (!machine.isEmpty()) {
        lines << tr("Giętarka zostawia prostki %1 m i %2 m, posuw %3 cm, kąt skoku %4°; sztanga ma %5 skoków.")
                     .arg(Result(joint, OutputColumn::MachineLeft), Result(joint, OutputColumn::MachineRight),
                          Result(joint, OutputColumn::FeedStep), Result(joint, OutputColumn::StepAngle),
                          Result(joint, OutputColumn::StepCount));
        lines << tr("Całkowity kąt gięcia sztangi %1°, sztangi spiralnej %2°.")
                     .arg(Result(joint, OutputColumn::TotalAngle), Result(joint, OutputColumn::SpiralTotalAngle));
    }
    const QString angle = Input(joint, InputColumn::Angle);
    if (angle.isEmpty()) {
        lines << tr("Kąt wymagany nie jest podany.");
    } else {
        const auto answer = [&](OutputColumn fits) {
            const QString text = Result(joint, fits);
            if (text == QLatin1String("tak")) return tr("mieści się");
            if (text == QLatin1String("nie")) return tr("nie mieści się");
            return tr("nie da się tego ocenić");
        };
        lines << tr("Kąt wymagany %1° to %2 skoków po %3° (%4), a w sztandze spiralnej %5 skoków po %6° (%7).")
                     .arg(angle, Result(joint, OutputColumn::Steps), Result(joint, OutputColumn::AnglePerStep),
                          answer(OutputColumn::Fits), Result(joint, OutputColumn::SpiralSteps),
                          Result(joint, OutputColumn::SpiralAnglePerStep), answer(OutputColumn::SpiralFits));
    }
    return lines.join(QLatin1Char('\n'));
}
