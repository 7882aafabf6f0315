// The bending record written as PDF and read back with poppler's tools:
// every bent joint listed once with its figures, the tallies, the heading
// and the page numbers on every page, long texts wrapped rather than cut.

#include "Poppler.h"
#include "calc/FpEnvironmentGuard.h"
#include "schedule/BendingLog.h"
#include "sheets/BendingLogPdf.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Figures print with a decimal comma, e.g. 9.5 as "9,50".
const TFormatSettings kComma{','};
// The file name becomes the PDF's Title and the "Plan: …" line; the date is the heading's second
// field.
const DocumentHeading kHeading{QStringLiteral("linia północ.csv"), QStringLiteral("17.12.2026")};

// The per-joint inputs the tests vary. A joint not yet bent has no angle and no date.
struct Bent {
    std::string joint;
    std::optional<double> angle;
    std::optional<CalendarDate> date;
    BendState state;
    std::string remarks;
};

// All other fields get the same fixed values, so rows differ only in what Bent gives. order counts
// from 1 and also names the pipe: R-1, R-2, and so on.
BendingLog LogOf(const std::vector<Bent>& joints) {
    const FpEnvironmentGuard guard;
    BendingLogBuilder builder;
    long long order = 0;
    for (const Bent& bent : joints) {
        LogJoint joint;
        joint.order = ++order;
        joint.joint = bent.joint;
        joint.pipe = "R-" + std::to_string(order);
        joint.heat = "W-77";
        joint.diameter = "273,0";
        joint.machine = "Giętarka 1";
        joint.bendKind = "łuk wklęsły";
        joint.bendAngle = 10.0;
        joint.record.angle = bent.angle;
        joint.record.pulls = 8;
        joint.record.gauge = GaugeResult::Passed;
        joint.record.ovality = 2.5;
        joint.record.operatorName = "Jan Kowalski";
        joint.record.inspector = "Zofia Nowak";
        joint.record.bentOn = bent.date;
        // Empty remarks leave the record's remarks unset.
        if (!bent.remarks.empty()) joint.record.remarks = bent.remarks;
        // The deviation is the as-bent angle minus the planned 10°: 10.75 gives 0,75 and 9.5 gives
        // -0,50, as on the printed rows. A joint with no angle gets no deviation.
        if (bent.angle) joint.deviation = *bent.angle - 10.0;
        joint.state = bent.state;
        builder.Add(joint, guard);
    }
    return builder.Finish();
}

// Every page's lines, joined into one text with the page breaks kept.
QStringList AllLines(const QString& pdf, int pages) {
    QStringList lines;
    for (int page = 1; page <= pages; ++page) lines += PdfPageLines(pdf, page);
    return lines;
}

// The same file name every time; each test has a folder of its own.
QString WritePdf(const QTemporaryDir& folder, const BendingLog& log, bool withTally) {
    const QString pdf = folder.filePath(QStringLiteral("dziennik.pdf"));
    // With withTally false, the test below expects no pipe or heat column.
    WriteBendingLogPdf(pdf, BendingLogPages(log, withTally, kComma), kHeading);
    return pdf;
}

TEST(BendingLogPdf, ListsEachBentJointWithItsFiguresAndTheTallies) {
    const QTemporaryDir folder;
    // S-02 has no angle and no date, so it must be missing from the list but counted as still to
    // bend.
    const BendingLog log = LogOf({{"S-01", 9.5, CalendarDate{2026, 3, 5}, BendState::Accepted, ""},
                                  {"S-02", {}, {}, BendState::ToBend, ""},
                                  {"S-03", 10.75, CalendarDate{2026, 3, 4}, BendState::Rejected, "pęknięta izolacja"}});
    const QString pdf = WritePdf(folder, log, true);
    // 842 x 595 points is an A4 page in landscape.
    EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
    EXPECT_EQ(PdfInfo(pdf, QStringLiteral("Title")), kHeading.fileName);
    EXPECT_TRUE(PdfInfo(pdf, QStringLiteral("Page size")).contains(QStringLiteral("842 x 595"))) << PdfInfo(pdf, QStringLiteral("Page size")).toStdString();
    const QString text = PdfPageLines(pdf, 1).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("Dziennik gięcia"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Strona 1 z 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Plan: linia północ.csv")));
    // The earlier day first, whatever the file's order.
    const qsizetype third = text.indexOf(QStringLiteral("S-03 R-3 W-77 273,0 Giętarka 1 łuk wklęsły 10,00 10,75 0,75 8 tak 2,50 "
                                                        "Jan Kowalski Zofia Nowak 04.03.2026 odrzucona pęknięta izolacja"));
    const qsizetype first = text.indexOf(QStringLiteral("S-01 R-1 W-77 273,0 Giętarka 1 łuk wklęsły 10,00 9,50 -0,50 8 tak 2,50 "
                                                        "Jan Kowalski Zofia Nowak 05.03.2026 odebrana"));
    ASSERT_GE(third, 0) << text.toStdString();
    ASSERT_GE(first, 0) << text.toStdString();
    EXPECT_LT(third, first);
    EXPECT_FALSE(text.contains(QStringLiteral("S-02")));
    EXPECT_TRUE(text.contains(QStringLiteral("Podsumowanie")));
    // Per-day and line tallies; "razem" sums the as-bent angles: 10,75 + 9,50 = 20,25.
    EXPECT_TRUE(text.contains(QStringLiteral("04.03.2026: wygięte 1, odebrane 0, odrzucone 1, razem 10,75°")));
    EXPECT_TRUE(text.contains(QStringLiteral("05.03.2026: wygięte 1, odebrane 1, odrzucone 0, razem 9,50°")));
    EXPECT_TRUE(text.contains(QStringLiteral("Linia: wygięte 2, odebrane 1, odrzucone 1, do gięcia 1, razem 20,25°")));
}

TEST(BendingLogPdf, WithoutTheTallyNoPipeOrHeat) {
    const QTemporaryDir folder;
    const QString pdf = WritePdf(folder, LogOf({{"S-01", 9.5, CalendarDate{2026, 3, 5}, BendState::Accepted, ""}}), false);
    const QString text = PdfPageLines(pdf, 1).join(QLatin1Char('\n'));
    EXPECT_FALSE(text.contains(QStringLiteral("Nr rury"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("R-1")));
    EXPECT_TRUE(text.contains(QStringLiteral("S-01 273,0 Giętarka 1"))) << text.toStdString();
}

// 150 joints with angles of 9, 10 or 11 by i % 3 and dates from 1 to 20 March by i % 20, enough to
// run over more than two pages.
TEST(BendingLogPdf, ManyJointsGoOnOverPagesEachWithHeadingAndHeader) {
    std::vector<Bent> joints;
    for (int i = 1; i <= 150; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "J%03d", i);
        joints.push_back({name, 9.0 + i % 3, CalendarDate{2026, 3, 1 + i % 20}, BendState::Bent, ""});
    }
    const QTemporaryDir folder;
    const QString pdf = WritePdf(folder, LogOf(joints), true);
    const int pages = PdfInfo(pdf, QStringLiteral("Pages")).toInt();
    ASSERT_GT(pages, 2);
    // A row is recognised by a joint name of J and three digits followed by a space at the start
    // of a line, so header lines are not counted.
    static const QRegularExpression jointAtStart(QStringLiteral("^J(\\d{3}) "));
    std::vector<int> seen;
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = PdfPageLines(pdf, page);
        const QString text = lines.join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(QStringLiteral("Strona %1 z %2").arg(page).arg(pages))) << page;
        EXPECT_TRUE(text.contains(QStringLiteral("Dziennik gięcia"))) << page;
        for (const QString& line : lines) {
            const QRegularExpressionMatch match = jointAtStart.match(line);
            if (match.hasMatch()) seen.push_back(match.captured(1).toInt());
        }
    }
    std::vector<int> sorted = seen;
    std::sort(sorted.begin(), sorted.end());
    // The sorted numbers must be exactly 1 to 150: each joint listed once, none dropped and none
    // repeated across a page break.
    ASSERT_EQ(sorted.size(), 150U);
    for (int i = 0; i < 150; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i + 1);
    // The line tally may fall on any page, so all pages are searched; nothing is left to bend
    // since every joint is Bent.
    EXPECT_TRUE(AllLines(pdf, pages).join(QLatin1Char('\n')).contains(
        QStringLiteral("Linia: wygięte 150, odebrane 0, odrzucone 0, do gięcia 0")));
}

TEST(BendingLogPdf, LongRemarksWrapWhole) {
    const std::string remarks =
        "łuk powtórzony po kontroli kalibrem; owalizacja zmierzona trzykrotnie na długości łuku, wynik w protokole "
        "nr 17/2026 dołączonym do dziennika";
    const QTemporaryDir folder;
    const QString pdf = WritePdf(folder, LogOf({{"S-01", 9.5, CalendarDate{2026, 3, 5}, BendState::Accepted, remarks}}), true);
    QString words;
    // Lines are joined with spaces so a word is found whichever line it wrapped to; a word split
    // across two lines would fail.
    for (const QString& line : PdfPageLines(pdf, 1)) words += line + QLatin1Char(' ');
    for (const QString& word : QString::fromStdString(remarks).split(QLatin1Char(' '))) {
        EXPECT_TRUE(words.contains(word)) << word.toStdString();
    }
    EXPECT_FALSE(words.contains(QStringLiteral("…")));
}

}  // namespace
