#pragma once
// VisibleText for Qt's strings, for the plan's table, details and sheets;
// a text with nothing to escape is given back as it is, without a copy.

#include "text/VisibleText.h"

#include <QString>

#include <algorithm>

inline QString VisibleQString(const QString& text) {
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()),
                                    static_cast<std::size_t>(text.size()));
    if (std::none_of(units.begin(), units.end(), [](char16_t unit) { return IsHiddenCharacter(unit); })) return text;
    return QString::fromStdU16String(VisibleText(units));
}
