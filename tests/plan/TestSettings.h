#pragma once
// The window tests' own settings and data folders: QSettings in `folder`,
// the standard paths in their test mode, so that no test reads or writes a
// user's settings or recovery copies.

#include <QTemporaryDir>

void UseTestSettings(const QTemporaryDir& folder);
