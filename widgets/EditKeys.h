#pragma once
// What a key press does in an edit box: the platform's standard keys for
// undo, clipboard, moving and selecting, as a line edit binds them, then
// Backspace, Ctrl+Backspace and typing. Nothing for any other key, which the
// box leaves to the window (Enter, Escape, Tab...).

#include <optional>

class QKeyEvent;

enum class EditCommand {
    Undo,
    Redo,
    SelectAll,
    Copy,
    Paste,
    Cut,
    DeleteToEnd,
    DeleteLine,
    Home,
    End,
    SelectToHome,
    SelectToEnd,
    Right,
    Left,
    SelectRight,
    SelectLeft,
    WordRight,
    WordLeft,
    SelectWordRight,
    SelectWordLeft,
    Delete,
    DeleteWordAfter,
    DeleteWordBefore,
    Backspace,
    Type,
};

std::optional<EditCommand> CommandFor(const QKeyEvent& key);
