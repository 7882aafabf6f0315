#pragma once
// What a command-line output of the plan program checks before it writes over a file.

#include <QString>

// Whether the two paths name one file (links and relative paths followed).
bool SameFile(const QString& one, const QString& other);
// Whether the file at `path` starts as a PDF does.
bool IsPdf(const QString& path);
