#include "cli/CalcOptions.h"

#include "calc/BendTables.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <charconv>

namespace {

std::optional<std::string> ValueOf(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name)) return std::nullopt;
    return parser.value(name).toStdString();
}

QString MachineList() {
    QStringList models;
    for (const MachineRow& row : MachineTable) {
        models << QString::fromUtf8(row.Model.data(), static_cast<qsizetype>(row.Model.size()));
    }
    return models.join(QStringLiteral("\", \""));
}

}  // namespace

std::optional<int> MachineEntry(const std::string& text) {
    for (std::size_t i = 0; i < MachineTable.size(); ++i) {
        if (MachineTable[i].Model == text) return static_cast<int>(i);
    }
    int position = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), position);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (position < 0 || static_cast<std::size_t>(position) >= MachineTable.size()) return std::nullopt;
    return position;
}

ParsedCommandLine ParseCommandLine(const TFormatSettings& regionalSettings) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Bend angles of one pipe joint: geometric and machine-based selection.\n"
        "Starts from the window's start-up texts, puts the given texts in the\n"
        "input boxes, recalculates once and prints what the window shows."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({
        {QStringLiteral("diameter"), QStringLiteral("Pipe outside diameter [mm]; a list entry text selects that entry."), QStringLiteral("TEXT")},
        {QStringLiteral("length"), QStringLiteral("Length of one pipe joint [m]."), QStringLiteral("TEXT")},
        {QStringLiteral("left"), QStringLiteral("Left straight end [m]."), QStringLiteral("TEXT")},
        {QStringLiteral("right"), QStringLiteral("Right straight end [m]."), QStringLiteral("TEXT")},
        {QStringLiteral("machine"), QStringLiteral("Bending machine: \"%1\", or its position 0 to 6.").arg(MachineList()), QStringLiteral("TEXT")},
        {QStringLiteral("separator"), QStringLiteral("Decimal separator (one character); default: the regional settings'."), QStringLiteral("C")},
        {QStringLiteral("json"), QStringLiteral("Print one JSON object instead of the lines.")},
        {QStringLiteral("table"), QStringLiteral("Print a CSV bending plan of every diameter against every machine.")},
    });

    ParsedCommandLine parsed{CalcRequest::Run, {}, {}};
    auto misuse = [&](const QString& message) {
        parsed.request = CalcRequest::Misuse;
        parsed.text = (message + QStringLiteral("\n\n") + parser.helpText()).toStdString();
        return parsed;
    };

    if (!parser.parse(QCoreApplication::arguments())) return misuse(parser.errorText());
    if (parser.isSet(help)) {
        parsed.request = CalcRequest::Help;
        parsed.text = parser.helpText().toStdString();
        return parsed;
    }
    if (parser.isSet(version)) {
        parsed.request = CalcRequest::Version;
        parsed.text = (QCoreApplication::applicationName() + QLatin1Char(' ') +
                       QCoreApplication::applicationVersion() + QLatin1Char('\n'))
                          .toStdString();
        return parsed;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return misuse(QStringLiteral("Unexpected argument: ") + parser.positionalArguments().first());
    }

    CalcOptions& options = parsed.options;
    options.settings = regionalSettings;
    if (parser.isSet(QStringLiteral("separator"))) {
        const QList<uint> separator = parser.value(QStringLiteral("separator")).toUcs4();
        if (separator.size() != 1) return misuse(QStringLiteral("--separator takes exactly one character."));
        options.settings.DecimalSeparator = separator.front();
    }
    options.diameter = ValueOf(parser, QStringLiteral("diameter"));
    options.length = ValueOf(parser, QStringLiteral("length"));
    options.left = ValueOf(parser, QStringLiteral("left"));
    options.right = ValueOf(parser, QStringLiteral("right"));
    if (const auto machine = ValueOf(parser, QStringLiteral("machine"))) {
        options.machine = MachineEntry(*machine);
        if (!options.machine) {
            return misuse(QStringLiteral("Unknown machine \"%1\"; choose \"%2\" or 0 to 6.")
                              .arg(QString::fromStdString(*machine), MachineList()));
        }
    }
    options.json = parser.isSet(QStringLiteral("json"));
    options.table = parser.isSet(QStringLiteral("table"));
    if (options.table && (options.diameter || options.machine || options.json)) {
        return misuse(QStringLiteral("--table covers every diameter and machine; it takes no --diameter, --machine or --json."));
    }
    return parsed;
}
