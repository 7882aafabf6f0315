#include "schedule/CsvWriter.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool NeedsQuotes(std::string_view text) {
    if (text.empty()) return false;
    if (IsBlank(text.front()) || IsBlank(text.back())) return true;
    // A plain loop: find_first_of calls memchr once per byte of the text.
    for (char c : text) {
        if (c == ';' || c == '"' || c == '\r' || c == '\n') return true;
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
