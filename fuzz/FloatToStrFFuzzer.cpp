// The writer over arbitrary finite doubles: eight bytes of the value, then one
// byte whose low bit picks a comma or a period separator. The text must have
// the written-number property, and writing leaves the floating-point
// environment unchanged.

#include "tools/CheckWrittenNumber.h"
#include "fuzz/Finding.h"
#include "tests/support/FpEnvironment.h"
#include "calc/ResultNumber.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return 0;
    const TFormatSettings settings{(data[8] & 1) != 0 ? U'.' : U','};

    const FpEnvironmentSnapshot before = CleanEnvironment();
    const std::string text = ResultNumber(value, settings);
    if (!(FpEnvironmentSnapshot::Take() == before)) Finding("environment changed", text);

    if (const auto failure = CheckWrittenNumber(value, text, settings)) {
        Finding(*failure, std::to_string(value) + " -> " + text);
    }
    return 0;
}
