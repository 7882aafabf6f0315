// What a cell sorts by: a number exactly where the program reads the text as
// one (the same value, with the same separator), a text everywhere else.

#include "calc/Exceptions.h"
#include "calc/NumberText.h"
#include "lineplan/SortValue.h"

#include <QTest>

#include <cmath>
#include <optional>
#include <string>

// Registering std::optional<double> lets QTest carry it as a data column and compare it in
// QCOMPARE.
Q_DECLARE_METATYPE(std::optional<double>)

class SortValueTest : public QObject {
    Q_OBJECT
private slots:
    void numberWhereTheProgramReadsOne_data();
    void numberWhereTheProgramReadsOne();
};

void SortValueTest::numberWhereTheProgramReadsOne_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<std::optional<double>>("number");
    // An empty optional marks a text that sorts as text, not as a number.
    const std::optional<double> text;
    QTest::newRow("whole number") << "273" << QChar(',') << std::optional(273.0);
    QTest::newRow("comma fraction") << "2,5" << QChar(',') << std::optional(2.5);
    QTest::newRow("period where the comma separates") << "2.5" << QChar(',') << text;
    QTest::newRow("period fraction") << "2.5" << QChar('.') << std::optional(2.5);
    QTest::newRow("comma where the period separates") << "2,5" << QChar('.') << text;
    QTest::newRow("plus sign") << "+5" << QChar(',') << std::optional(5.0);
    QTest::newRow("negative") << "-1,25" << QChar(',') << std::optional(-1.25);
    // Surrounding spaces are accepted, but a leading tab in the next row is not.
    QTest::newRow("spaces around") << "  5 " << QChar(',') << std::optional(5.0);
    QTest::newRow("tab before") << "\t5" << QChar(',') << text;
    QTest::newRow("exponent") << "2,5e1" << QChar(',') << std::optional(25.0);
    // A trailing exponent marker or separator with no digits after it still reads as the leading
    // number.
    QTest::newRow("exponent marker without digits") << "4E" << QChar(',') << std::optional(4.0);
    QTest::newRow("separator without digits after") << "7," << QChar(',') << std::optional(7.0);
    QTest::newRow("nan") << "nan" << QChar(',') << text;
    QTest::newRow("inf") << "inf" << QChar(',') << text;
    QTest::newRow("signed infinity") << "-infinity" << QChar(',') << text;
    QTest::newRow("hexadecimal") << "0x10" << QChar(',') << text;
    // A value too large for a double is refused, while one too small, in the next row, reads as
    // zero.
    QTest::newRow("beyond the range") << "1e400" << QChar(',') << text;
    QTest::newRow("below the range becomes zero") << "1e-400" << QChar(',') << std::optional(0.0);
    // Seventy characters of leading zeros still read as 5.
    QTest::newRow("seventy digits") << QString(69, '0') + QString("5") << QChar(',') << std::optional(5.0);
    QTest::newRow("joint name") << "J-001" << QChar(',') << text;
    QTest::newRow("sign alone") << "-" << QChar(',') << text;
    QTest::newRow("spaces only") << "   " << QChar(',') << text;
    QTest::newRow("empty") << "" << QChar(',') << text;
}

void SortValueTest::numberWhereTheProgramReadsOne() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(std::optional<double>, number);
    const std::string utf8 = text.toStdString();
    // The settings carry only the decimal separator, taken from the row's QChar.
    const TFormatSettings settings{static_cast<char32_t>(separator.unicode())};
    QCOMPARE(SortNumber(utf8, settings), number);
    // The program's own reading of the same text.
    std::optional<double> read;
    try {
        read = StrToFloat(utf8, settings);
    } catch (const EConvertError&) {
        // refused: `read` stays none
    }
    QCOMPARE(read, number);
}

QTEST_GUILESS_MAIN(SortValueTest)
#include "SortValueTest.moc"
