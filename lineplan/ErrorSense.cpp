/*
 * Turns an English error text into Polish by trying an ordered list of regular expressions and
 * building the sentence of the first one that matches from its captures. A text that none matches
 * is returned unchanged. Column names captured from a message are shown as their headers' words
 * through ColumnWords, and quoted values appear in Polish quotation marks.
 */
#include "lineplan/ErrorSense.h"

#include "lineplan/PlanColumns.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("ErrorSense", text); }

// A column as the sentence names it: its header without the unit, in lower case.
QString ColumnWords(const QString& name) {
    // A name matches when it equals an input column's ColumnName; a name that matches no input
    // column is returned as it came.
    for (InputColumn column : AllInputColumns) {
        if (QString::fromUtf8(ColumnName(column).data(), static_cast<qsizetype>(ColumnName(column).size())) != name)
            continue;
        QString header = ColumnHeader(column);
        // Cuts the unit: a header "Średnica [mm]" becomes "Średnica", then "średnica" below.
        // Without " [", indexOf gives -1 and left keeps the whole header.
        header = header.left(header.indexOf(QLatin1String(" ["))).trimmed();
        return header.isEmpty() ? name : header.left(1).toLower() + header.mid(1);
    }
    return name;
}

QString ColumnList(const QString& names) {
    QStringList words;
    // Splits a list such as "a, b" at each ", " and rewords each name in turn.
    for (const QString& name : names.split(QLatin1String(", "))) words.append(ColumnWords(name));
    return words.join(QLatin1String(", "));
}

// The capture-free lambdas below convert to the plain function pointer held here.
struct Sense {
    QRegularExpression pattern;
    // The sense, from the pattern's captures.
    QString (*say)(const QRegularExpressionMatch&);
};

QString Quoted(const QString& text) { return QStringLiteral("„%1”").arg(text); }

const std::vector<Sense>& Senses() {
    // Built once, on the first call; the list's order is the order in which patterns are tried.
    static const std::vector<Sense> senses = [] {
        const auto re = [](const char* pattern) {
            // DotMatchesEverythingOption lets ".*" run across line breaks inside a quoted value,
            // and the "\.?$" ending of each pattern accepts a message with or without its final
            // full stop.
            return QRegularExpression(QString::fromUtf8(pattern),
                                      QRegularExpression::DotMatchesEverythingOption);
        };
        return std::vector<Sense>{
            {re(R"re(^The required angle '(.*)' is not a valid floating point value\.?$)re"),
             [](const QRegularExpressionMatch& m) { return Tr("kąt wymagany %1 nie jest liczbą").arg(Quoted(m.captured(1))); }},
            {re(R"re(^The required angle '(.*)' is negative\.?$)re"),
             [](const QRegularExpressionMatch& m) { return Tr("kąt wymagany %1 jest ujemny").arg(Quoted(m.captured(1))); }},
            {re(R"re(^The (\w+) '(.*)' is not a valid floating point value\.?$)re"),
             [](const QRegularExpressionMatch& m) {
                 // The captured word is a column name as ColumnName gives it; ColumnWords turns it
                 // into its header's words.
                 return Tr("%1: %2 nie jest liczbą").arg(ColumnWords(m.captured(1)), Quoted(m.captured(2)));
             }},
            {re(R"re(^The (\w+) '(.*)' is 90° or more in magnitude\.?$)re"),
             [](const QRegularExpressionMatch& m) {
                 return Tr("%1: %2 to 90° lub więcej").arg(ColumnWords(m.captured(1)), Quoted(m.captured(2)));
             }},
            {re(R"re(^Columns angle and (.*) clash: .*$)re"),
             [](const QRegularExpressionMatch& m) {
                 return Tr("podano i kąt wymagany, i pomiar (%1); wiersz podaje jedno albo drugie")
                     .arg(ColumnList(m.captured(1)));
             }},
            {re(R"re(^slope_in, slope_out and deflection go together; the row has no (.*?)\.?$)re"),
             [](const QRegularExpressionMatch& m) {
                 return Tr("nachylenia i zmiana kierunku idą razem; brak: %1").arg(ColumnList(m.captured(1)));
             }},
            {re(R"re(^Unknown machine "(.*)"; choose .*$)re"),
             [](const QRegularExpressionMatch& m) { return Tr("nieznana giętarka %1").arg(Quoted(m.captured(1))); }},
            {re(R"re(^'(.*)' is not a valid floating point value\.?$)re"),
             [](const QRegularExpressionMatch& m) { return Tr("%1 nie jest liczbą").arg(Quoted(m.captured(1))); }},
            {re(R"re(^Floating point overflow\.?$)re"),
             [](const QRegularExpressionMatch&) { return Tr("wynik poza zakresem liczb (przepełnienie)re"); }},
            {re(R"re(^Floating point division by zero\.?$)re"),
             [](const QRegularExpressionMatch&) { return Tr("dzielenie przez zero"); }},
            {re(R"re(^Invalid floating point operation\.?$)re"),
             [](const QRegularExpressionMatch&) { return Tr("niedozwolone działanie na liczbach"); }},
        };
    }();
    return senses;
}

}  // namespace

QString ErrorSense(std::string_view error) {
    const QString text = QString::fromUtf8(error.data(), static_cast<qsizetype>(error.size()));
    for (const Sense& sense : Senses()) {
        // The first match wins; later patterns are not tried.
        if (const QRegularExpressionMatch match = sense.pattern.match(text); match.hasMatch()) return sense.say(match);
    }
    return text;
}
