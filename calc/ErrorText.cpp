#include "calc/ErrorText.h"

#include "calc/Exceptions.h"

#include <exception>

namespace {

// Our exceptions' whole message: what() stops at a NUL in a quoted text.
std::string MessageOf(const std::exception& error) {
    const auto* own = dynamic_cast<const Exception*>(&error);
    return own != nullptr ? own->Message() : error.what();
}

// The message of the innermost exception nested in `error`, or of `error`
// itself when nothing is nested.
std::string InnermostMessage(const std::exception& error) {
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    if (nested == nullptr || !nested->nested_ptr()) return MessageOf(error);
    try {
        nested->rethrow_nested();
    } catch (const std::exception& inner) {
        return InnermostMessage(inner);
    } catch (...) {
        // An inner object that is no std::exception has no message to show.
    }
    return MessageOf(error);
}

}  // namespace

std::string WithClosingPeriod(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

std::string ErrorBoxText(const std::exception& error) {
    const std::string innermost = InnermostMessage(error);
    return WithClosingPeriod(innermost.empty() ? MessageOf(error) : innermost);
}

std::string ErrorBoxText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return ErrorBoxText(failure);
    }
}
