#pragma once
// The plan program's messages that both the window and the batch command give.

#include <QString>

// A decimal separator as a message quotes it.
QString SeparatorText(char32_t separator);
// The plan `name` that did not open, and why.
QString NotOpenedMessage(const QString& name, const char* why);
// The plan `name` that does not fit in memory, with how many joints the program takes.
QString TooLargeMessage(const QString& name);
