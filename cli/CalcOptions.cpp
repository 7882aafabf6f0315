/*
 * Sets up the Qt command-line parser for quorvanel-calc and turns the arguments into a
 * ParsedCommandLine. Undecodable arguments are rejected before Qt sees them. After parsing, help
 * and version take precedence, then come the positional arguments, the separator and the option
 * combinations, in that order. Every refusal goes through one misuse helper, which also attaches
 * the help text printed as the usage. A value option that was not given stays nullopt, so later
 * code can tell it apart from an empty value.
 */
#include "cli/CalcOptions.h"
#include "text/Utf8QString.h"

#include "calc/BendTables.h"
#include "calc/Utf8.h"
#include "cli/CalcCommand.h"
#include "cli/SeparatorRule.h"
#include "schedule/MachineChoice.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace {


// The exit codes in the help come from ExitCodeMeanings, the same table the code's exit values are
// declared with.
QString Description() {
    QString description = QStringLiteral(
        "Bend angles of pipe joints: geometric and machine-based selection.\n"
        "Starts from the window's start-up texts, puts the given texts in the\n"
        "input boxes, recalculates once and prints what the window shows.\n"
        "--table prints the plan of every diameter against every machine;\n"
        "--schedule the plan of every joint of a CSV file or of a sheet of an\n"
        ".xlsx or .ods workbook.\n"
        "\n"
        "Exit codes:");
    for (const ExitCodeMeaning& exit : ExitCodeMeanings) {
        // Each code gives one indented line, such as "\n  2  misuse: ...".
        description += QStringLiteral("\n  %1  %2").arg(int(exit.code)).arg(Q(exit.meaning));
    }
    return description;
}

// Only an absent option gives nullopt; "--length=" gives an empty string.
std::optional<std::string> ValueOf(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name)) return std::nullopt;
    return parser.value(name).toStdString();
}

// Why the separator option's value cannot be the separator, or nothing.
std::optional<QString> SeparatorProblem(const QString& value) {
    // toUcs4 counts code points, so one character outside the BMP, two UTF-16 units in the
    // QString, still counts as one. An empty value and two characters are both refused.
    const QList<uint> characters = value.toUcs4();
    if (characters.size() != 1) return QStringLiteral("--separator takes exactly one character.");
    const char32_t c = characters.front();
    const std::optional<std::string_view> refusal = SeparatorRefusal(c);
    if (!refusal) return std::nullopt;
    // The code point is printed in hex with at least four digits: 0x3B gives "U+003B" and 0x1F600
    // gives "U+1F600".
    return QStringLiteral("--separator \"%1\" (U+%2) cannot be the decimal separator: %3.")
        .arg(Q(Utf8Char(c).View()), QString::number(c, 16).toUpper().rightJustified(4, u'0'),
             Q(*refusal));
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<ArgumentText>& arguments,
                                   const TFormatSettings& regionalSettings) {
    QCommandLineParser parser;
    parser.setApplicationDescription(Description());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // The options built with a third argument take a value; json, table, marks and measured-steps
    // are plain flags.
    const QList<QCommandLineOption> options = {
        {QStringLiteral("diameter"), QStringLiteral("Pipe outside diameter [mm]; a list entry text selects that entry."), QStringLiteral("TEXT")},
        {QStringLiteral("length"), QStringLiteral("Length of one pipe joint [m]."), QStringLiteral("TEXT")},
        {QStringLiteral("left"), QStringLiteral("Left straight end [m]."), QStringLiteral("TEXT")},
        {QStringLiteral("right"), QStringLiteral("Right straight end [m]."), QStringLiteral("TEXT")},
        {QStringLiteral("machine"), QStringLiteral("Bending machine: its list text (\"%1\") or its position %2.").arg(Q(MachineTable[1].Model), Q(MachinePositions())), QStringLiteral("TEXT")},
        {QStringLiteral("separator"), QStringLiteral("Decimal separator, one character; not %1. Default: the regional settings'.").arg(Q(RefusedSeparators())), QStringLiteral("C")},
        {QStringLiteral("json"), QStringLiteral("Print one JSON object instead of the lines; with --schedule, one per row (JSON Lines).")},
        {QStringLiteral("table"), QStringLiteral("Print a CSV bending plan of every diameter against every machine.")},
        {QStringLiteral("schedule"), QStringLiteral("Read a CSV of joints from FILE (- for standard input) and print the plan of each as CSV."), QStringLiteral("FILE")},
        {QStringLiteral("marks"), QStringLiteral("With --schedule, print one row per pull mark instead: joint;kind;pull;position;angle.")},
        {QStringLiteral("sheet"), QStringLiteral("With --schedule of an .xlsx or .ods workbook, read the sheet NAME instead of the first."), QStringLiteral("NAME")},
        {QStringLiteral("xlsx"), QStringLiteral("With --schedule, write the results to the .xlsx workbook OUT instead of printing them."), QStringLiteral("OUT")},
        {QStringLiteral("spec"), QStringLiteral("With --schedule, check each bend against the bending specification in FILE (key = value lines) and add its columns; with --marks, its angle_tolerance judges which bends came out short."), QStringLiteral("FILE")},
        {QStringLiteral("measured-steps"), QStringLiteral("With --schedule, plan each joint not yet bent with the step angle its machine bent on its diameter (as_bent_angle and as_bent_pulls of the bent joints) and add the step angle columns.")},
    };
    parser.addOptions(options);

    // Starts as a Run with empty options. The misuse helper overwrites the request, message and
    // text, then returns a copy of `parsed` as it stands at that moment.
    ParsedCommandLine parsed{CalcRequest::Run, {}, {}, {}};
    auto misuse = [&](const QString& message) {
        parsed.request = CalcRequest::Misuse;
        parsed.message = message.toStdString();
        parsed.text = parser.helpText().toStdString();
        return parsed;
    };

    QStringList optionsWithValue;
    for (const QCommandLineOption& option : options) {
        // Each option here is built with a single name, so this collects the names, without
        // dashes, of the options that take a value.
        if (!option.valueName().isEmpty()) optionsWithValue << option.names();
    }
    // This must run before parse. An invalid argument's text is only its name or empty, and Qt
    // would report that text instead of the real problem.
    if (const std::optional<QString> undecodable = UndecodableArgument(arguments, optionsWithValue)) {
        return misuse(*undecodable);
    }
    QStringList texts;
    // The program name stays first in the list, where QCommandLineParser::parse expects it.
    for (const ArgumentText& argument : arguments) texts << argument.text;
    if (!parser.parse(texts)) return misuse(parser.errorText());

    // --help-all would add Qt's own options, of which this program takes none.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Help, and then version, win over every later check, so "--help --table --json" prints
        // the help.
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
        // Only the first unexpected argument is named.
        return misuse(QStringLiteral("Unexpected argument: ") + parser.positionalArguments().first());
    }

    CalcOptions& calc = parsed.options;
    // The regional settings are copied whole; only the decimal separator is replaced, and only
    // after it passes SeparatorProblem.
    calc.settings = regionalSettings;
    if (parser.isSet(QStringLiteral("separator"))) {
        const QString separator = parser.value(QStringLiteral("separator"));
        if (const std::optional<QString> problem = SeparatorProblem(separator)) return misuse(*problem);
        // front() is safe here because SeparatorProblem has just ensured exactly one code point.
        calc.settings.DecimalSeparator = separator.toUcs4().front();
    }
    calc.diameter = ValueOf(parser, QStringLiteral("diameter"));
    calc.length = ValueOf(parser, QStringLiteral("length"));
    calc.left = ValueOf(parser, QStringLiteral("left"));
    calc.right = ValueOf(parser, QStringLiteral("right"));
    if (const auto machine = ValueOf(parser, QStringLiteral("machine"))) {
        // MachineEntry gives nothing for a text that is neither a list text nor a position, and
        // that becomes misuse.
        calc.machine = MachineEntry(*machine);
        if (!calc.machine) return misuse(Q(UnknownMachineMessage(*machine)));
    }
    calc.json = parser.isSet(QStringLiteral("json"));
    calc.table = parser.isSet(QStringLiteral("table"));
    calc.schedule = ValueOf(parser, QStringLiteral("schedule"));
    calc.marks = parser.isSet(QStringLiteral("marks"));
    calc.sheet = ValueOf(parser, QStringLiteral("sheet"));
    calc.xlsx = ValueOf(parser, QStringLiteral("xlsx"));
    // The combination checks run in this order and the first one that fails is reported. For
    // "--table --json --marks", the --table conflict is the one reported.
    if (calc.table && (calc.diameter || calc.machine || calc.json || calc.schedule)) {
        return misuse(QStringLiteral("--table covers every diameter and machine; it takes no --diameter, --machine, --json or --schedule."));
    }
    if (calc.schedule && (calc.diameter || calc.length || calc.left || calc.right || calc.machine)) {
        return misuse(QStringLiteral("--schedule takes every input from its file; it takes no --diameter, --length, --left, --right or --machine."));
    }
    if (calc.marks && !calc.schedule) {
        return misuse(QStringLiteral("--marks lists the pull marks of a schedule; it needs --schedule."));
    }
    if ((calc.sheet || calc.xlsx) && !calc.schedule) {
        return misuse(QStringLiteral("--sheet and --xlsx concern a schedule; they need --schedule."));
    }
    if (calc.xlsx && calc.json) {
        return misuse(QStringLiteral("--xlsx writes the results as a workbook; it takes no --json."));
    }
    // --spec is read only after the checks above, so a --spec conflict is reported only when none
    // of the earlier ones fails.
    calc.spec = ValueOf(parser, QStringLiteral("spec"));
    if (calc.spec && !calc.schedule) {
        return misuse(QStringLiteral("--spec checks the joints of a schedule; it needs --schedule."));
    }
    calc.measuredSteps = parser.isSet(QStringLiteral("measured-steps"));
    // Standard input is refused because RunScheduleFile reads the schedule twice, once to measure
    // the step angles and once to plan.
    if (calc.measuredSteps && (!calc.schedule || *calc.schedule == "-")) {
        return misuse(QStringLiteral("--measured-steps reads a schedule file twice, first for the step angles bent; it needs --schedule with a file, not standard input."));
    }
    // The request is still Run, with every option checked.
    return parsed;
}
