/*
 * Reads the named specification file whole in 4096-byte chunks, then parses the collected text;
 * open or read failures throw InputError.
 */
#include "cli/SpecificationFile.h"

#include "cli/InputFile.h"

#include <array>

BendingSpecification ReadSpecificationFile(const std::string& path) {
    InputFile file(path, "specification");
    std::string text;
    std::array<char, 4096> buffer;
    while (const std::size_t read = file.Read(buffer)) text.append(buffer.data(), read);
    return ReadBendingSpecification(text);
}
