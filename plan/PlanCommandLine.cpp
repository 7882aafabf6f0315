/*
 * Parses the plan program's arguments with QCommandLineParser into a PlanCommandLine. Options may
 * stand anywhere and take no values. Checks run in a fixed precedence: an unknown option first,
 * then help, version, the --pdf/--log conflict, --log, --pdf, and last the window. Each misuse
 * carries its reason followed by the usage text.
 */
#include "plan/PlanCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("PlanCommandLine", text); }

QString Usage() {
    return Tr("Użycie: quorvanel-plan --pdf KARTY.pdf PLAN.csv\n"
              "   lub: quorvanel-plan --log DZIENNIK.pdf PLAN.csv\n"
              "   lub: quorvanel-plan [PLAN.csv]\n");
}

}  // namespace

PlanCommandLine ParsePlanCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption pdf(QStringLiteral("pdf"));
    const QCommandLineOption log(QStringLiteral("log"));
    parser.addOptions({help, version, pdf, log});
    PlanCommandLine line;
    // Sets the request and text, then returns a copy of line for the caller to return at once.
    const auto misuse = [&line](const QString& why) {
        line.request = PlanRequest::Misuse;
        line.text = why + QLatin1Char('\n') + Usage();
        return line;
    };
    // No option takes a value, so the parser fails only on one it does not know.
    if (!parser.parse(arguments)) return misuse(Tr("Nieznana opcja: %1").arg(parser.unknownOptionNames().join(QStringLiteral(", "))));
    // Help wins over every other option, and the files are not checked.
    if (parser.isSet(help)) {
        line.request = PlanRequest::Help;
        line.text = Usage() + Tr("\n"
                                 "Plan gięcia całej linii sztang: bez argumentu pusty plan, z PLAN.csv ten plan.\n"
                                 "  --pdf KARTY.pdf PLAN.csv  zapisuje karty gięcia planu do pliku PDF, bez okna;\n"
                                 "                            kod wyjścia 0: zapisano, 1: zapisano, ale któraś sztanga\n"
                                 "                            ma błąd, 2: złe wywołanie, 3: nie odczytano planu lub\n"
                                 "                            nie zapisano kart\n"
                                 "  --log DZIENNIK.pdf PLAN.csv\n"
                                 "                            zapisuje dziennik gięcia planu (wygięte sztangi, ich\n"
                                 "                            pomiary i podsumowanie) do pliku PDF, a do pliku\n"
                                 "                            o nazwie z końcówką .csv jako CSV; kody wyjścia jak\n"
                                 "                            przy --pdf\n"
                                 "  -h, --help                ten opis\n"
                                 "  -v, --version             wersja programu\n");
        return line;
    }
    if (parser.isSet(version)) {
        line.request = PlanRequest::Version;
        line.text = QStringLiteral("quorvanel-plan %1\n").arg(QStringLiteral(QUORVANEL_VERSION));
        return line;
    }
    const QStringList files = parser.positionalArguments();
    // Both options together are refused before the files are counted.
    if (parser.isSet(pdf) && parser.isSet(log)) return misuse(Tr("--pdf i --log zapisują różne pliki: podaj jedną z opcji."));
    if (parser.isSet(log)) {
        // The first file is the output and the second the plan: "plan.csv --log d.pdf" gives log
        // "plan.csv" and plan "d.pdf", since --log takes no value.
        if (files.size() != 2) return misuse(Tr("--log potrzebuje dwóch plików: dziennika i planu."));
        line.request = PlanRequest::Log;
        line.log = files.at(0);
        line.plan = files.at(1);
        return line;
    }
    if (parser.isSet(pdf)) {
        if (files.size() != 2) return misuse(Tr("--pdf potrzebuje dwóch plików: kart i planu."));
        line.request = PlanRequest::Sheets;
        line.pdf = files.at(0);
        line.plan = files.at(1);
        return line;
    }
    // The window takes zero or one file; value(0) gives an empty string when there is none,
    // meaning an empty plan.
    if (files.size() > 1) return misuse(Tr("Okno otwiera jeden plan naraz."));
    line.plan = files.value(0);
    return line;
}

PlanCommandLine ParsePlanCommandLine(int argc, char** argv) {
    QStringList arguments;
    // argv[0] is kept, since the parser takes the first argument as the program; the raw bytes are
    // decoded with the local 8-bit encoding.
    for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    return ParsePlanCommandLine(arguments);
}
