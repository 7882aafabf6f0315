#pragma once
// CSV records read as a stream, in memory that does not grow with their
// number: one separator between fields (";", "," or a tab, found from the
// first record unless given), fields may be quoted with '"' (a '"' inside
// doubled, line breaks inside allowed), LF or CRLF after each record. A UTF-8
// byte order mark at the very start is skipped; lines with nothing on them
// are not records.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Fills the buffer with the next bytes of the input and says how many it put
// there; 0 at the end of the input.
using ByteSource = std::function<std::size_t(std::span<char> buffer)>;

// What is wrong with a record.
enum class CsvProblem { None, TooLong, QuoteInside, TextAfterQuote, NotClosed };

// One record. Its fields are kept from record to record, so reading one
// allocates nothing once the fields have grown to their usual size.
class CsvRecord {
public:
    std::span<const std::string> Fields() const { return {fields_.data(), count_}; }
    // The input line it starts on, the first line being 1.
    long long Line() const { return line_; }
    // What is wrong with it, or empty: its fields are then as far as they
    // could be read.
    std::string_view Problem() const { return problem_; }
    CsvProblem Kind() const { return kind_; }
    // The field, 0-based, in which the problem was found.
    std::size_t ProblemField() const { return problemField_; }

private:
    friend class CsvReader;
    std::string& NewField();
    void SetProblem(CsvProblem kind);

    std::vector<std::string> fields_;
    std::size_t count_ = 0;
    std::size_t held_ = 0;  // bytes of its fields so far
    long long line_ = 0;
    std::string_view problem_;
    CsvProblem kind_ = CsvProblem::None;
    std::size_t problemField_ = 0;
};

class CsvReader {
public:
    // A record holding more than this many bytes keeps no more of them: one
    // unclosed quote must not pull the rest of a huge input into memory.
    static constexpr std::size_t kMaxRecordBytes = 1 << 20;
    // What each field costs towards that limit besides its bytes: its bookkeeping.
    static constexpr std::size_t kFieldBytes = sizeof(std::string);

    // The separator that the first record holds most of, ";" before a tab
    // before "," when as many (";" when it holds none), unless one is given.
    explicit CsvReader(ByteSource source, std::optional<char> separator = std::nullopt);

    // The separator in use: found once the first record is read.
    char Separator() const { return separator_; }

    // Reads the next record into `record`; false at the end of the input.
    bool Next(CsvRecord& record);

private:
    // Whether `count` more bytes are there to read, reading on as needed.
    bool Ensure(std::size_t count);
    // The byte `offset` places ahead (0 to 255), or -1 past the end of the input.
    int Peek(std::size_t offset = 0);
    void SkipByteOrderMark();
    // The separator of the first record, looked over without reading it.
    char FindSeparator();
    void Append(CsvRecord& record, std::string& field, const char* bytes, std::size_t size);
    // Reads one field; false when it ended the record.
    bool ReadField(CsvRecord& record);
    void ReadQuoted(CsvRecord& record, std::string& field);
    void ReadUnquoted(CsvRecord& record, std::string& field);
    // Takes a line end (LF or CRLF) at the current position; false when there is none.
    bool TakeLineEnd();

    ByteSource source_;
    std::vector<char> buffer_;
    std::size_t position_ = 0, end_ = 0;
    bool sourceEnded_ = false;
    bool started_ = false;
    bool findSeparator_ = true;
    char separator_ = ';';
    long long line_ = 1;
};
