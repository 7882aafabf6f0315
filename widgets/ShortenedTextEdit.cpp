#include "widgets/ShortenedTextEdit.h"

#include "widgets/ErrorBox.h"
#include "widgets/Utf16.h"

#include <QPushButton>
#include <QScrollBar>

#include <utility>

namespace {

constexpr qsizetype kLongestLine = 400, kLineEnd = 200;
// The pane lays out only the lines in sight: once its long lines are cut,
// a text of many short ones, as a joint's list of pulls, shows whole.
constexpr qsizetype kMostInPane = 100'000;
const QString kEllipsis = QStringLiteral("…");

QString WithoutMiddle(QStringView line) {
    qsizetype begin = kLineEnd, end = line.size() - kLineEnd;
    if (SplitsSurrogatePair(line, begin)) --begin;
    if (SplitsSurrogatePair(line, end)) ++end;
    return line.left(begin).toString() + kEllipsis + line.mid(end).toString();
}

}  // namespace

QString ShortenedText(const QString& text, qsizetype mostShown) {
    if (text.size() <= mostShown) return text;
    QString shortened;
    bool first = true;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (!std::exchange(first, false)) shortened += QLatin1Char('\n');
        shortened += line.size() > kLongestLine ? WithoutMiddle(line) : line.toString();
        if (shortened.size() > mostShown) break;
    }
    if (shortened.size() <= mostShown) return shortened;
    qsizetype kept = mostShown;
    if (SplitsSurrogatePair(shortened, kept)) --kept;
    return shortened.left(kept) + kEllipsis;
}

ShortenedTextEdit::ShortenedTextEdit(QWidget* parent)
    : QPlainTextEdit(parent), showWhole_(new QPushButton(tr("Pokaż szczegóły"), this)) {
    setReadOnly(true);
    // Wrapping at word boundaries only lays a long word out in time quadratic in its length.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    showWhole_->hide();
    connect(showWhole_, &QPushButton::clicked, this, &ShortenedTextEdit::ShowWhole);
}

void ShortenedTextEdit::SetWholeText(const QString& text) {
    whole_ = text;
    const QString shown = ShortenedText(text, kMostInPane);
    setPlainText(shown);
    showWhole_->setVisible(shown != text);
    PlaceButton();
}

void ShortenedTextEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    PlaceButton();
}

void ShortenedTextEdit::PlaceButton() {
    // In the pane's lower right corner, clear of its scroll bar.
    const QSize size = showWhole_->sizeHint();
    const int bar = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
    showWhole_->setGeometry(width() - size.width() - bar - 4, height() - size.height() - 4, size.width(), size.height());
}

void ShortenedTextEdit::ShowWhole() {
    ErrorBox box(whole_, accessibleName(), this, QMessageBox::Information);
    box.exec();
}
