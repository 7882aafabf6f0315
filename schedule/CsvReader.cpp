/*
 * Splits delimited text into records, pulling bytes from a source into one fixed 64 KiB buffer.
 * Next skips a byte order mark once and skips blank lines before each record, settles the
 * separator from the first line unless one was given, then reads fields up to a line end. Faulty
 * input never stops reading: the record keeps the text as read, together with its first problem
 * and the field that problem arose in, and its size is capped.
 */
#include "schedule/CsvReader.h"

#include <cstring>

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr std::string_view kTooLong = "The record is longer than 1 MiB.";
constexpr std::string_view kQuoteInside = "A quote stands inside a field that does not begin with one.";
constexpr std::string_view kTextAfterQuote = "Text follows the closing quote of a field.";
constexpr std::string_view kNotClosed = "A quoted field is not closed before the end of the input.";

std::string_view TextOf(CsvProblem kind) {
    switch (kind) {
    case CsvProblem::TooLong: return kTooLong;
    case CsvProblem::QuoteInside: return kQuoteInside;
    case CsvProblem::TextAfterQuote: return kTextAfterQuote;
    case CsvProblem::NotClosed: return kNotClosed;
    case CsvProblem::None: break;
    }
    return {};
}

}  // namespace

// Only the first problem sticks; the field index is that of the field being read, or 0 before any
// field exists.
void CsvRecord::SetProblem(CsvProblem kind) {
    if (kind_ != CsvProblem::None) return;
    kind_ = kind;
    problem_ = TextOf(kind);
    problemField_ = count_ == 0 ? 0 : count_ - 1;
}

std::string& CsvRecord::NewField() {
    // Each field costs its bookkeeping too, so that a line of nothing but
    // ";" cannot pile up fields without bound either.
    held_ += CsvReader::kFieldBytes;
    // Past the cap no new field is made: the caller gets the last field back, so the record stops
    // growing while the rest of the line is still read. The first field is always made.
    if (held_ > CsvReader::kMaxRecordBytes && count_ > 0) {
        SetProblem(CsvProblem::TooLong);
        return fields_[count_ - 1];
    }
    // Field strings are reused from earlier records and keep their capacity; only count_ says how
    // many of them belong to this record.
    if (count_ == fields_.size()) fields_.emplace_back();
    std::string& field = fields_[count_++];
    field.clear();
    return field;
}

CsvReader::CsvReader(ByteSource source, std::optional<char> separator)
    : source_(std::move(source)), buffer_(kBufferSize), findSeparator_(!separator), separator_(separator.value_or(';')) {}

char CsvReader::FindSeparator() {
    // Counted outside quotes up to the first line end, within what the buffer holds.
    std::size_t semicolons = 0, tabs = 0, commas = 0;
    bool quoted = false;
    for (std::size_t offset = 0; offset < kBufferSize; ++offset) {
        const int c = Peek(offset);
        if (c < 0 || (!quoted && c == '\n')) break;
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        semicolons += c == ';';
        tabs += c == '\t';
        commas += c == ',';
    }
    // Ties go to ';', then to tab: "a,b;c" counts one of each and gives ';'.
    if (semicolons >= tabs && semicolons >= commas) return ';';
    return tabs >= commas ? '\t' : ',';
}

// Unread bytes are moved to the start of the buffer before each read, so pointers into the buffer
// go stale after any call that may reach here. A read of 0 marks the end for good.
bool CsvReader::Ensure(std::size_t count) {
    while (end_ - position_ < count) {
        if (sourceEnded_) return false;
        std::memmove(buffer_.data(), buffer_.data() + position_, end_ - position_);
        end_ -= position_;
        position_ = 0;
        const std::size_t read = source_(std::span<char>(buffer_).subspan(end_));
        if (read == 0) sourceEnded_ = true;
        end_ += read;
    }
    return true;
}

int CsvReader::Peek(std::size_t offset) {
    if (!Ensure(offset + 1)) return -1;
    return static_cast<unsigned char>(buffer_[position_ + offset]);
}

void CsvReader::SkipByteOrderMark() {
    if (Ensure(kByteOrderMark.size()) &&
        std::string_view(buffer_.data() + position_, kByteOrderMark.size()) == kByteOrderMark)
        position_ += kByteOrderMark.size();
}

void CsvReader::Append(CsvRecord& record, std::string& field, const char* bytes, std::size_t size) {
    record.held_ += size;
    if (record.held_ > kMaxRecordBytes) {
        record.SetProblem(CsvProblem::TooLong);
        return;
    }
    field.append(bytes, size);
}

// A lone CR is not a line end; it stays in the field text.
bool CsvReader::TakeLineEnd() {
    if (Peek() == '\n') {
        position_ += 1;
    } else if (Peek() == '\r' && Peek(1) == '\n') {
        position_ += 2;
    } else {
        return false;
    }
    ++line_;
    return true;
}

// Called after the opening quote. A doubled quote becomes one quote, an LF is kept in the field
// and counted as a line, and any other quote closes the field. If the input ends first, NotClosed
// is flagged.
void CsvReader::ReadQuoted(CsvRecord& record, std::string& field) {
    while (Ensure(1)) {
        const char* start = buffer_.data() + position_;
        const char* run = start;
        const char* const stop = buffer_.data() + end_;
        while (run != stop && *run != '"' && *run != '\n') ++run;
        Append(record, field, start, static_cast<std::size_t>(run - start));
        position_ += static_cast<std::size_t>(run - start);
        // The run reached the end of the buffer; Ensure refills it and scanning resumes.
        if (run == stop) continue;
        if (*run == '\n') {
            Append(record, field, run, 1);
            ++position_;
            ++line_;
        } else if (Peek(1) == '"') {  // may move the buffer: `run` is stale from here on
            constexpr char kQuote = '"';
            Append(record, field, &kQuote, 1);
            position_ += 2;
        } else {
            ++position_;
            return;
        }
    }
    record.SetProblem(CsvProblem::NotClosed);
}

// Stops before a separator, an LF or a CRLF without taking it, and leaves that to ReadField.
void CsvReader::ReadUnquoted(CsvRecord& record, std::string& field) {
    while (Ensure(1)) {
        const char* start = buffer_.data() + position_;
        const char* run = start;
        const char* const stop = buffer_.data() + end_;
        const char separator = separator_;
        while (run != stop && *run != separator && *run != '\n' && *run != '\r' && *run != '"') ++run;
        Append(record, field, start, static_cast<std::size_t>(run - start));
        position_ += static_cast<std::size_t>(run - start);
        if (run == stop) continue;
        const char c = *run;  // Peek may move the buffer: `run` is stale after it
        if (c == separator_ || c == '\n' || (c == '\r' && Peek(1) == '\n')) return;
        if (c == '"') record.SetProblem(CsvProblem::QuoteInside);
        Append(record, field, &c, 1);  // a lone CR, or the stray quote
        ++position_;
    }
}

// Returns true when a separator follows, which asks Next for another field. Text after a closing
// quote is flagged but kept: "ab"cd gives the field abcd.
bool CsvReader::ReadField(CsvRecord& record) {
    std::string& field = record.NewField();
    if (Peek() == '"') {
        ++position_;
        ReadQuoted(record, field);
        const int next = Peek();
        if (next != separator_ && next != -1 && next != '\n' && !(next == '\r' && Peek(1) == '\n')) {
            record.SetProblem(CsvProblem::TextAfterQuote);
            ReadUnquoted(record, field);
        }
    } else {
        ReadUnquoted(record, field);
    }
    if (Peek() == separator_) {
        ++position_;
        return true;
    }
    TakeLineEnd();
    return false;
}

bool CsvReader::Next(CsvRecord& record) {
    if (!started_) {
        SkipByteOrderMark();
        started_ = true;
    }
    // Blank lines before a record yield no record, though each one still advances line_.
    while (TakeLineEnd()) {
    }
    // Runs after the mark and the blank lines, so the first non-empty line decides.
    if (findSeparator_) {
        separator_ = FindSeparator();
        findSeparator_ = false;
    }
    if (Peek() < 0) return false;
    record.count_ = 0;
    record.held_ = 0;
    record.problem_ = {};
    record.kind_ = CsvProblem::None;
    record.problemField_ = 0;
    record.line_ = line_;
    // A line ending in a separator gives a last empty field: "a;" followed by LF reads as "a" and
    // "".
    while (ReadField(record)) {
    }
    return true;
}
