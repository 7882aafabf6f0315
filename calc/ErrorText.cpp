#include "ErrorText.h"

#include <exception>

namespace {

// The message of the innermost exception nested in `error`, or of `error`
// itself when nothing is nested.
std::string InnermostMessage(const std::exception& error) {
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    if (nested == nullptr || !nested->nested_ptr()) return error.what();
    try {
        nested->rethrow_nested();
    } catch (const std::exception& inner) {
        return InnermostMessage(inner);
    } catch (...) {
        // An inner object that is no std::exception has no message to show.
    }
    return error.what();
}

}  // namespace

std::string WithClosingPeriod(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

std::string ErrorBoxText(const std::exception& error) {
    const std::string innermost = InnermostMessage(error);
    return WithClosingPeriod(innermost.empty() ? error.what() : innermost);
}
