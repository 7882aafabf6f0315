#pragma once
// A key that enters text, as a line edit takes it: every character printable,
// and Ctrl makes a shortcut unless Alt comes with it, since AltGr arrives as
// Ctrl+Alt and Polish letters typed with it count as typing.

class QKeyEvent;

bool IsTyping(const QKeyEvent& event);
