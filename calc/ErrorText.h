#pragma once
// The text the error box shows for a failure.

#include <exception>
#include <string>

// The message of the innermost nested exception (std::nested_exception) when
// that message is not empty, else the exception's own; then a "." appended
// when the text is not empty and its last character's code lies above that of ".".
std::string ErrorBoxText(const std::exception& error);

// The same rule for a message already taken out of its exception.
std::string WithClosingPeriod(std::string message);

// The same text for a failure held as an exception_ptr (a recalculation's error).
std::string ErrorBoxText(const std::exception_ptr& error);
