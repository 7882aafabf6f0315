/*
 * Decides whether a key press enters text: its text must be non-empty and printable throughout,
 * and Ctrl without Alt marks a shortcut.
 */
#include "widgets/TypingKey.h"

#include <QKeyEvent>

#include <algorithm>

bool IsTyping(const QKeyEvent& event) {
    const auto codes = event.text().toUcs4();
    if (codes.isEmpty() ||
        !std::all_of(codes.begin(), codes.end(), [](char32_t code) { return QChar::isPrint(code); }))
        return false;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return !(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier);
}
