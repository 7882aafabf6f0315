// A long text shortened for a pane: what is kept of it, line by line and as a whole.

#include "widgets/ShortenedTextEdit.h"

#include <gtest/gtest.h>

namespace {

struct ShortenedCase {
    const char* name;
    QString text, shortened;
};

const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // a surrogate pair

const ShortenedCase kCases[] = {
    {"short text whole", "Sztanga A-1\nDługość: 16", "Sztanga A-1\nDługość: 16"},
    {"long line of a short text whole", QString(3'000, 'a'), QString(3'000, 'a')},
    {"long line cut in its middle", "Długość:\n" + QString(200, 'b') + QString(1'000'000, '7') + QString(200, 'e') + "\nkoniec",
     "Długość:\n" + QString(200, 'b') + "…" + QString(200, 'e') + "\nkoniec"},
    // Either cut would fall inside a pair: the pair goes, never half of it.
    {"surrogate pair at the cuts left out whole",
     QString(199, 'b') + kEmoji + QString(5'000, '7') + kEmoji + QString(199, 'e'),
     QString(199, 'b') + "…" + QString(199, 'e')},
    {"many lines cut at the end", QString("0123456789\n").repeated(1'000),
     QString("0123456789\n").repeated(1'000).left(4'000) + "…"},
};

class ShortenedTextTest : public testing::TestWithParam<ShortenedCase> {};

TEST_P(ShortenedTextTest, KeepsWhatShows) {
    EXPECT_EQ(ShortenedText(GetParam().text).toStdString(), GetParam().shortened.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Texts, ShortenedTextTest, testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

}  // namespace
