#pragma once
// CSV records with ";" between fields and a line feed after each record. A
// field is quoted (with '"', a '"' inside doubled) when it holds ";", '"', a
// line break (CR or LF) or begins or ends with a space or a tab, so any text
// reads back as it was written; every other field stands as it is.

#include <span>
#include <string>
#include <string_view>

class CsvWriter {
public:
    // Appends the records to `out`.
    explicit CsvWriter(std::string& out) : out_(out) {}

    void Field(std::string_view text);
    // Ends the record: the next field starts a new one.
    void EndRecord();
    // The fields, then the end of the record.
    void Record(std::span<const std::string> fields);

private:
    std::string& out_;
    bool first_ = true;
};
