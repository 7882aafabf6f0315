#pragma once
// The plan program's messages that both the window and the batch command give.

#include <QString>

class QWidget;

// A decimal separator as a message quotes it.
QString SeparatorText(char32_t separator);
// The plan `name` that did not open, and why.
QString NotOpenedMessage(const QString& name, const char* why);
// The plan `name` that does not fit in memory, with how many joints the program takes.
QString TooLargeMessage(const QString& name);
// `action` (e.g. "Wklejenie") that ran short of memory, the plan on screen
// kept, with how many joints the program takes.
QString OutOfMemoryMessage(const QString& action);
// A warning over `parent`, a long one shortened with its whole in the box's details.
void ShowWarning(QWidget* parent, const QString& message);
// The same for a message about short memory, with the memory reserve let go meanwhile.
void ShowOutOfMemory(QWidget* parent, const QString& message);
