// A row's packed texts: every cell reads back as it was given, present or
// absent, empty or long, and replacing one cell leaves the others as they were.

#include "lineplan/PackedTexts.h"

#include <QTest>

#include <string>

namespace {

// The three cells in order, matched by index 0 to 2 in Cells and roundTrip.
enum class Cell { First, Middle, Last };
using Packed = PackedTexts<Cell, 3>;

// An absent cell reads as the marker "<absent>", so one QStringList can describe present and
// absent cells alike.
QString Shown(const Packed& texts, Cell cell) {
    const auto text = texts.Get(cell);
    return text ? QString::fromStdString(std::string(*text)) : QStringLiteral("<absent>");
}

// Splits "a|<absent>|c" into the three cells.
Packed::Texts Cells(const QStringList& parts, std::string (&storage)[3]) {
    // Cells whose part is the marker are skipped and stay unset.
    Packed::Texts cells;
    for (int c = 0; c < 3; ++c) {
        if (parts[c] == QLatin1String("<absent>")) continue;
        // The text lives in the caller's storage, which roundTrip keeps alive after Cells returns.
        storage[c] = parts[c].toStdString();
        cells[static_cast<std::size_t>(c)] = storage[c];
    }
    return cells;
}

}  // namespace

class PackedTextsTest : public QObject {
    Q_OBJECT
private slots:
    void defaultIsAbsent();
    void roundTrip_data();
    void roundTrip();
};

void PackedTextsTest::defaultIsAbsent() {
    // A default Packed has every cell absent.
    const Packed texts;
    for (Cell cell : {Cell::First, Cell::Middle, Cell::Last}) QCOMPARE(Shown(texts, cell), QStringLiteral("<absent>"));
}

void PackedTextsTest::roundTrip_data() {
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<int>("replaced");
    QTest::addColumn<QString>("replacement");
    const QString absent = QStringLiteral("<absent>");
    const QString longText(70'000, QLatin1Char('7'));  // past what 16 bits could mark
    QTest::newRow("all present, middle replaced") << QStringList{"J1", "406,4", "12,5"} << 1 << "273";
    QTest::newRow("empty between texts") << QStringList{"J1", "", "12,5"} << 2 << "";
    QTest::newRow("absent first, made present") << QStringList{absent, "406,4", "12,5"} << 0 << "J2";
    QTest::newRow("present made absent") << QStringList{"J1", "406,4", "12,5"} << 1 << absent;
    QTest::newRow("all absent, last made present") << QStringList{absent, absent, absent} << 2 << "30";
    QTest::newRow("long text, first replaced") << QStringList{"J1", longText, "12,5"} << 0 << "J3";
    // Multi-byte UTF-8 in the first cell, and a 70 000-byte text replacing the short last one.
    QTest::newRow("UTF-8, last replaced by a long text") << QStringList{"Łuk ż", "406,4", "12,5"} << 2 << longText;
}

void PackedTextsTest::roundTrip() {
    QFETCH(QStringList, given);
    QFETCH(int, replaced);
    QFETCH(QString, replacement);
    std::string storage[3];
    // Each cell is read back right after construction, before any Set.
    Packed texts(Cells(given, storage));
    const Cell cells[] = {Cell::First, Cell::Middle, Cell::Last};
    for (int c = 0; c < 3; ++c) QCOMPARE(Shown(texts, cells[c]), given[c]);

    // Kept in a local so the string_view handed to Set refers to bytes that live through the call.
    const std::string replacing = replacement.toStdString();
    // The marker becomes nullopt, which makes the cell absent.
    texts.Set(cells[replaced], replacement == QLatin1String("<absent>") ? std::nullopt
                                                                          : std::optional<std::string_view>(replacing));
    QStringList expected = given;
    // Only the replaced cell changes in the expectation; the loop checks that the other two are
    // unchanged.
    expected[replaced] = replacement;
    for (int c = 0; c < 3; ++c) QCOMPARE(Shown(texts, cells[c]), expected[c]);
}

// No QApplication is created, since nothing here needs one.
QTEST_APPLESS_MAIN(PackedTextsTest)
#include "PackedTextsTest.moc"
