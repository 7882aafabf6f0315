#pragma once
// The exceptions the calculations raise. Each carries the exact text the
// error box shows (before the box's trailing-period rule is applied).

#include <stdexcept>
#include <string>

// Base of every failure the program reports; Message() is the user-facing
// message, whole even when the text it quotes holds a NUL, where what() stops.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) {}
    std::string Message() const { return message_; }

private:
    std::string message_;
};

// A text that does not read as a number:
// "'<text>' is not a valid floating point value".
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Base of the three floating-point faults that the arithmetic traps.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

// "Floating point overflow"
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// "Floating point division by zero"
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

// "Invalid floating point operation"
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};
