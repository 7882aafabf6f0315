/*
 * Reads a bending specification file into its path, its raw text and its parsed values. Open, read
 * and parse failures each become a PlanReadError, with a translated message that names the file
 * with native separators. The specification beside a plan is found by a fixed naming rule. A list
 * of recent specification paths is kept in the default QSettings under one key, newest first, with
 * at most eight entries.
 */
#include "lineplan/PlanSpecification.h"

#include "lineplan/PlanFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PlanSpecification", text); }

// The explicit size keeps any embedded null bytes, which a null-terminated conversion would cut
// off.
QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Key names are converted as Latin-1; an error without a key gives an empty name in the message.
QString KeyText(const BendingSpecificationError& error) {
    return error.key ? QString::fromLatin1(KeyName(*error.key).data(), static_cast<qsizetype>(KeyName(*error.key).size()))
                     : QString();
}

constexpr int kRecentSpecifications = 8;
const QString kRecentKey = QStringLiteral("recentSpecifications");

}  // namespace

// completeBaseName drops only the last suffix, so "plan.v2.csv" gives "plan.v2.spec" in the same
// directory.
QString SpecificationBeside(const QString& planPath) {
    const QFileInfo plan(planPath);
    return plan.dir().filePath(plan.completeBaseName() + QStringLiteral(".spec"));
}

PlanSpecification ReadPlanSpecification(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PlanReadError(
            Tr("Nie można odczytać specyfikacji „%1”: %2.").arg(shown, file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got even when reading fails, so the device error is checked
    // separately.
    if (file.error() != QFileDevice::NoError)
        throw PlanReadError(
            Tr("Nie można odczytać specyfikacji „%1”: %2.").arg(shown, file.errorString()).toStdString());
    // The text is kept exactly as read; values stays empty until parsing succeeds, and a parse
    // failure returns nothing at all.
    PlanSpecification specification{path, bytes.toStdString(), {}};
    try {
        specification.values = ReadBendingSpecification(specification.text);
    } catch (const BendingSpecificationError& error) {
        throw PlanReadError(Tr("Specyfikacja „%1”: %2.").arg(shown, SpecificationRefusal(error)).toStdString());
    }
    return specification;
}

QString SpecificationFaultText(const BendingSpecificationError& error) {
    const QString text = Q(error.text);
    switch (error.Fault()) {
    case SpecificationFault::NotUtf8: return Tr("tekst nie jest poprawnym UTF-8");
    case SpecificationFault::NotKeyValue: return Tr("„%1” nie jest wierszem postaci klucz = wartość").arg(text);
    case SpecificationFault::UnknownKey: return Tr("nieznany klucz „%1”").arg(text);
    case SpecificationFault::RepeatedKey:
        // The line of the first occurrence is given so the user can find both lines.
        return Tr("klucz „%1” powtórzony (pierwszy raz w wierszu %2)").arg(text).arg(error.firstLine);
    case SpecificationFault::NotNumber: return Tr("wartość „%1” klucza %2 nie jest liczbą").arg(text, KeyText(error));
    case SpecificationFault::Negative: return Tr("wartość „%1” klucza %2 jest ujemna").arg(text, KeyText(error));
    case SpecificationFault::NotYesNo:
        return Tr("klucz %1 przyjmuje „tak” albo „nie”, nie „%2”").arg(KeyText(error), text);
    }
    // A fault kind the switch does not list falls back to the exception's own text.
    return QString::fromUtf8(error.what());
}

QString SpecificationRefusal(const BendingSpecificationError& error) {
    return Tr("wiersz %1: %2").arg(error.Line()).arg(SpecificationFaultText(error));
}

QStringList RecentSpecifications() { return QSettings().value(kRecentKey).toStringList(); }

// removeAll before prepend moves a reopened path to the front instead of listing it twice; with
// eight entries already stored, a new path drops the oldest.
void AddRecentSpecification(const QString& path) {
    QSettings settings;
    QStringList recent = settings.value(kRecentKey).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kRecentSpecifications) recent.removeLast();
    settings.setValue(kRecentKey, recent);
}
