#pragma once
// A read-only text pane that lays out a text only as far as it shows: a text
// of more than a few thousand characters is shown shortened (ShortenedText),
// and a "Pokaż szczegóły" button opens it in a box as the error box shows a
// long message. A line of a million characters would otherwise take minutes
// to lay out, each time the text is set.

#include <QPlainTextEdit>
#include <QString>

class QPushButton;

// `text` whole when it has at most `mostShown` characters; else each line of
// more than 400 characters with its middle cut out and marked "…" (200 kept
// at either end, a surrogate pair never split), and what is still past
// `mostShown` characters cut off and marked "…".
QString ShortenedText(const QString& text, qsizetype mostShown = 4'000);

class ShortenedTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ShortenedTextEdit(QWidget* parent = nullptr);

    void SetWholeText(const QString& text);
    const QString& WholeText() const { return whole_; }
    // The button that shows the whole text; hidden while the text shows whole.
    QPushButton& ShowWholeButton() { return *showWhole_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowWhole();
    void PlaceButton();

    QString whole_;
    QPushButton* showWhole_;
};
