#pragma once
// The README's example plan (docs/examples/joints.csv) as the window tests
// write it: two joints that fit, one that does not, one that fails.

#include <QByteArray>

extern const QByteArray kExample;
