#pragma once
// A UTF-8 text of the core's as one of Qt's strings, for whoever shows it.

#include <QString>

#include <string_view>

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
