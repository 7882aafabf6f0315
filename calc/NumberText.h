#pragma once
// Reading and writing decimal numbers with the user's decimal separator.
// Texts are UTF-8; the separator comes with each call.

#include "calc/FormatSettings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Reads a whole text as a number. Accepted, from the first character to the last:
//   spaces (U+0020 only) · optional "+" or "-" · digits · optionally the decimal
//   separator and more digits (at least one digit in the two runs together) ·
//   optional exponent: "E" or "e", optional sign, digits · spaces.
// An exponent magnitude above 1024 counts as 1024; an exponent marker without
// digits counts as 0. The value is the whole number of all the digits
// (accumulated in 64-bit floating point; it must stay finite) times ten to the
// power (exponent minus the number of fraction digits), rounded once to the
// nearest 64-bit value, then signed. A result beyond the 64-bit range fails,
// one too small for it becomes zero, and a power of ten of 632 or more fails
// even when every digit is zero.
// Fails with EConvertError "'<text>' is not a valid floating point value".
// Computes under the core's known floating-point environment, whatever the
// caller's, and leaves the caller's exactly as it was found.
double StrToFloat(std::string_view text, const TFormatSettings& settings);

class FpEnvironmentGuard;
// The same read inside a recalculation that already holds its guard.
double StrToFloat(std::string_view text, const TFormatSettings& settings, const FpEnvironmentGuard& runsGuard);
// The same read, none for a text it fails on: for callers that take a text
// which does not read as a number as an answer, not an error.
std::optional<double> TryStrToFloat(std::string_view text, const TFormatSettings& settings);

// Writes a finite value in the fixed format:
//  1. the first 18 significant digits of the magnitude, ties to even;
//  2. rounded half away from zero at the Precision-th significant digit or the
//     Digits-th decimal, whichever comes first; trailing zeros dropped;
//  3. nothing left: "0" + separator + Digits zeros, never signed;
//  4. up to Precision digits before the point: optional "-", the integer digits
//     ("0" if none), the separator, exactly Digits decimals ("272,80", "0,05");
//  5. more: scientific, "-"?, first digit, separator and the remaining digits
//     if any, "E", the decimal exponent with at least two digits ("1,705E04", "1E05").
// Non-finite values, which no caller passes, print "NAN", "INF" or "-INF".
// Precision is clamped to 1..18 and Digits to 0..18.
// Writing is integer work: it raises no floating-point flag, and no mode changes its text.
std::string FloatToStrF(double value, int precision, int digits, const TFormatSettings& settings);

// Room for the longest text: a sign, 18 integer digits, a 4-byte separator, 18 decimals.
inline constexpr std::size_t kFloatToStrFCapacity = 48;
// The same text written at `out`, which has room for kFloatToStrFCapacity
// bytes; returns the end of the text. No allocation: a result line is written
// on every keystroke.
char* FloatToStrF(char* out, double value, int precision, int digits, const TFormatSettings& settings);
