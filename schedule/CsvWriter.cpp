#include "schedule/CsvWriter.h"

#include <array>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The bytes that make a field quoted wherever they stand in it.
constexpr auto kQuotedAnywhere = [] {
    std::array<bool, 256> quoted{};
    for (const unsigned char c : {';', '"', '\r', '\n'}) quoted[c] = true;
    return quoted;
}();

bool NeedsQuotes(std::string_view text) {
    if (text.empty()) return false;
    if (IsBlank(text.front()) || IsBlank(text.back())) return true;
    // One look-up a byte: find_first_of calls memchr once per byte of the text.
    for (const char c : text) {
        if (kQuotedAnywhere[static_cast<unsigned char>(c)]) return true;
    }
    return false;
}

}  // namespace

void CsvWriter::Field(std::string_view text) {
    if (!first_) out_ += ';';
    first_ = false;
    if (!NeedsQuotes(text)) {
        out_ += text;
        return;
    }
    out_ += '"';
    for (char c : text) {
        if (c == '"') out_ += '"';
        out_ += c;
    }
    out_ += '"';
}

void CsvWriter::EndRecord() {
    out_ += '\n';
    first_ = true;
}

void CsvWriter::Record(std::span<const std::string> fields) {
    for (const std::string& field : fields) Field(field);
    EndRecord();
}
