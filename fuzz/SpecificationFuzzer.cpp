// The bending specification's reader on arbitrary bytes, as a file edited by
// hand would give it. It reads the file or refuses it with its own error,
// naming a line the file has; a file it reads, written back with its own
// values, reads as the same specification.

#include "fuzz/Finding.h"
#include "schedule/BendingSpecification.h"
#include "schedule/SpecificationText.h"

#include <algorithm>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const long long lines = static_cast<long long>(std::count(text.begin(), text.end(), '\n')) + 1;
    BendingSpecification read;
    try {
        read = ReadBendingSpecification(text);
    } catch (const BendingSpecificationError& error) {
        const std::string prefix = "Line " + std::to_string(error.Line()) + ": ";
        if (error.Line() < 1 || error.Line() > lines) Finding("line", error.Message());
        if (error.Message().rfind(prefix, 0) != 0) Finding("message", error.Message());
        return 0;
    }
    const std::string written = WithValues(text, ValueTexts(text));
    try {
        if (!(ReadBendingSpecification(written) == read)) Finding("written back", written);
    } catch (const BendingSpecificationError& error) {
        Finding("written back refused", error.Message() + "\n" + written);
    }
    return 0;
}
