// Writing the sheets' PDF: the file is whole or the one that was there stays,
// and a failed write says why in the platform's own words.

#include "SampleSheets.h"
#include "sheets/SheetPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const DocumentHeading kHeading{QStringLiteral("plan linii.csv"), QStringLiteral("17.12.2026")};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteOld(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old plan's sheets");
}

// Progress comes after every page, with the page count; stopping it leaves
// the file that was there untouched.
TEST(SheetPdfWrite, CancelKeepsTheOldFile) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("karty.pdf"));
    WriteOld(pdf);
    std::vector<std::pair<int, int>> told;
    const PaintOutcome outcome = WriteSheetsPdf(pdf, SheetList(FourSheets()), kHeading, [&told](int done, int total) {
        told.emplace_back(done, total);
        return done < 3;
    });
    EXPECT_EQ(outcome, PaintOutcome::Cancelled);
    EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}}));
    EXPECT_EQ(Contents(pdf), QByteArray("old plan's sheets"));
    EXPECT_EQ(folder.path() + QStringLiteral("/karty.pdf"), pdf);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("karty.pdf")});
}

struct FailureCase {
    const char* name;
    const char* path;  // under the test's folder
    const char* reason;
    // Windows: the system error whose own text the reason is there; 0 for the same reason.
    int windowsError;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.name; }

QString ReasonHere(const FailureCase& c) {
#ifdef _WIN32
    if (c.windowsError != 0) return qt_error_string(c.windowsError);
#endif
    return QString::fromUtf8(c.reason);
}

class SheetPdfFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(SheetPdfFailureTest, SaysWhyAndKeepsWhatWasThere) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("karty.pdf")));
    const QString path = folder.filePath(QString::fromUtf8(GetParam().path));
    try {
        WriteSheetsPdf(path, SheetList(FourSheets()), kHeading, {});
        FAIL() << "no error";
    } catch (const SheetPaintError& error) {
        EXPECT_EQ(std::string(error.what()),
                  QStringLiteral("Nie można zapisać kart gięcia do „%1”: %2")
                      .arg(QDir::toNativeSeparators(path), ReasonHere(GetParam()))
                      .toStdString());
    }
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("karty.pdf"))).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("karty.pdf")});
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SheetPdfFailureTest,
    testing::Values(FailureCase{"folder_missing", "brak/karty.pdf", "No such file or directory",
                                3 /* ERROR_PATH_NOT_FOUND */},
                    FailureCase{"target_is_a_folder", "karty.pdf", "Filename refers to a directory", 0}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
