/*
 * Maps a key event to an EditCommand. It checks the platform's standard key sequences in table
 * order, then Backspace by key code, then ordinary typing, and returns nothing for keys the box
 * leaves alone.
 */
#include "widgets/EditKeys.h"

#include "widgets/TypingKey.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <array>
#include <utility>

std::optional<EditCommand> CommandFor(const QKeyEvent& key) {
    using enum EditCommand;
    static constexpr std::array<std::pair<QKeySequence::StandardKey, EditCommand>, 27> kBindings = {{
        {QKeySequence::Undo, Undo},
        {QKeySequence::Redo, Redo},
        {QKeySequence::SelectAll, SelectAll},
        {QKeySequence::Copy, Copy},
        {QKeySequence::Paste, Paste},
        {QKeySequence::Cut, Cut},
        {QKeySequence::DeleteEndOfLine, DeleteToEnd},
        {QKeySequence::DeleteCompleteLine, DeleteLine},
        {QKeySequence::MoveToStartOfLine, Home},
        {QKeySequence::MoveToStartOfBlock, Home},
        {QKeySequence::MoveToEndOfLine, End},
        {QKeySequence::MoveToEndOfBlock, End},
        {QKeySequence::SelectStartOfLine, SelectToHome},
        {QKeySequence::SelectStartOfBlock, SelectToHome},
        {QKeySequence::SelectEndOfLine, SelectToEnd},
        {QKeySequence::SelectEndOfBlock, SelectToEnd},
        {QKeySequence::MoveToNextChar, Right},
        {QKeySequence::SelectNextChar, SelectRight},
        {QKeySequence::MoveToPreviousChar, Left},
        {QKeySequence::SelectPreviousChar, SelectLeft},
        {QKeySequence::MoveToNextWord, WordRight},
        {QKeySequence::MoveToPreviousWord, WordLeft},
        {QKeySequence::SelectNextWord, SelectWordRight},
        {QKeySequence::SelectPreviousWord, SelectWordLeft},
        {QKeySequence::Delete, Delete},
        {QKeySequence::DeleteEndOfWord, DeleteWordAfter},
        {QKeySequence::DeleteStartOfWord, DeleteWordBefore},
    }};
    // The first match wins, so a key bound to several standard keys takes the earliest entry. The
    // line and block variants both map to the same command, so either binding works.
    for (const auto& [sequence, command] : kBindings)
        if (key.matches(sequence)) return command;
    // Backspace is checked by key code: with Ctrl it deletes the word before the cursor, otherwise
    // one character.
    if (key.key() == Qt::Key_Backspace)
        return key.modifiers() & Qt::ControlModifier ? DeleteWordBefore : Backspace;
    // Typing is tested last, so a key that matches a standard sequence is never inserted as text.
    if (IsTyping(key)) return Type;
    return std::nullopt;
}
