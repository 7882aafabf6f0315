#pragma once
// The application's title, which heads the error box: the executable's file
// name without its folder, cut at its first ".", every character after the
// first in lower case ("QUORVANEL" gives "Quorvanel", "a.b.exe" gives "a",
// "TEST.exe" gives "Test").

#include <QString>

QString ApplicationTitle(const QString& executablePath);
