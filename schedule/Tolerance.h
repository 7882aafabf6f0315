#pragma once
// Comparisons of figures read from decimal texts, which seldom have an exact
// binary value: a figure short of its bound by no more than a billionth of
// the larger magnitude (kRelativeTolerance, RequiredAngle.h) counts as on it.

// low ≤ high, or short of it within the relative tolerance. Both finite.
bool NoMoreThan(double low, double high);
