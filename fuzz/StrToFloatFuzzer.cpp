// The reader over arbitrary bytes: the first byte picks a comma or a period
// separator, the rest is the text. It returns a finite value or throws
// EConvertError with the text in its message, never anything else; it accepts
// exactly the texts of its syntax (bar range failures), rounds plain numbers as
// std::from_chars does, and leaves the floating-point environment unchanged.

#include "calc/Exceptions.h"
#include "fuzz/Finding.h"
#include "tests/support/FpEnvironment.h"
#include "calc/NumberText.h"
#include "fuzz/ReadSyntax.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char separator = (data[0] & 1) != 0 ? '.' : ',';
    const TFormatSettings settings{static_cast<char32_t>(separator)};
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const FpEnvironmentSnapshot before = CleanEnvironment();
    std::optional<double> value;
    try {
        value = StrToFloat(text, settings);
    } catch (const EConvertError& error) {
        if (error.Message() != "'" + text + "' is not a valid floating point value") {
            Finding("message", error.Message());
        }
    }
    if (!(FpEnvironmentSnapshot::Take() == before)) Finding("environment changed", text);
    if (value && !std::isfinite(*value)) Finding("value not finite", text);

    const std::optional<ReadParts> parts = SplitReadSyntax(text, separator);
    if (!parts) {
        if (value) Finding("read a text outside the syntax", text);
        return 0;
    }
    const std::optional<std::string> plain = PlainNumber(*parts);
    if (!plain) return 0;
    if (!value) Finding("refused a plain number", text);
    double expected = 0;
    std::from_chars(plain->data(), plain->data() + plain->size(), expected);
    if (*value != expected || std::signbit(*value) != std::signbit(expected)) {
        Finding("value differs from std::from_chars", text);
    }
    return 0;
}
