#pragma once
// A user who does random things to the window's inputs: types characters
// (digits, separators, signs, exponents, spaces, letters, Polish letters),
// presses Backspace, Delete and the arrow keys, highlights everything, pastes
// short texts and now and then a 100,000-character one, and picks list
// entries from the dropped-down list or with the arrow keys on the box.

#include <Qt>
#include <QString>

#include <cstdint>
#include <random>

class QWidget;
class TComboBox;
class TForm1;

// Drops the list down, moves to entry `row` with the arrow keys and picks it with Enter.
void PickWithKeyboard(TComboBox& combo, int row);

class RandomUser {
public:
    RandomUser(TForm1& form, std::uint32_t seed);

    // One action on one input picked at random.
    void Act();
    // Key presses so far, list navigation included.
    int Keystrokes() const { return keystrokes_; }

private:
    QWidget* AnyInput();
    QString ShortText();
    void Paste(QWidget* input, const QString& text);
    int Below(int bound);

    void Key(QWidget* input, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Type(QWidget* input, const QString& text);

    TForm1& form_;
    std::mt19937 random_;
    const QString longText_;
    int keystrokes_ = 0;
};
