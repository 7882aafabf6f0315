#pragma once
// What quorvanel-plan says without its window, on standard output or error.
// A Windows program built as a window has no console of its own: its texts
// go to the console it was started from, unless the stream is redirected.

#include <QString>

#include <cstdio>

// `text` as UTF-8 on `stream`, with a line end unless it has one.
void Say(const QString& text, std::FILE* stream = stderr);
