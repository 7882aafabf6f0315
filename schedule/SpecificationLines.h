#pragma once
// A bending specification file split into its lines, as its reader and its
// writer both see them.

#include <string_view>
#include <vector>

struct SpecificationLine {
    long long number = 0;       // 1-based
    std::string_view whole;     // without its line end
    std::string_view content;   // before any "#", spaces and tabs around it dropped; empty for a blank or comment line
    std::string_view comment;   // from the "#" to the end of the line, or empty
    std::string_view name;      // for a line of content with "=": the key as written, trimmed
    std::string_view value;     // and the value, trimmed
    bool HasEquals() const { return content.find('=') != std::string_view::npos; }
};

// Lines end in LF or CR LF; a last line without an end counts; a UTF-8 byte
// order mark at the start is left out. The views are into `text`.
std::vector<SpecificationLine> SpecificationLines(std::string_view text);
