#include "workbook/XlsxWriter.h"

#include "schedule/CsvReader.h"
#include "workbook/WorkbookError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

namespace {

struct NumberCell {
    double value;
    int decimals;
};

std::optional<NumberCell> NumberIn(std::string_view text, const std::string& separator) {
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t digits = text.find_first_not_of("0123456789", at);
    const std::size_t whole = (digits == std::string_view::npos ? text.size() : digits) - at;
    if (whole == 0 || (whole > 1 && text[at] == '0')) return std::nullopt;
    std::string plain(text.substr(0, at + whole));
    int decimals = 0;
    if (digits != std::string_view::npos) {
        if (text.substr(digits, separator.size()) != separator) return std::nullopt;
        const std::string_view fraction = text.substr(digits + separator.size());
        if (fraction.empty() || fraction.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        plain += '.';
        plain += fraction;
        decimals = static_cast<int>(fraction.size());
    }
    bool ok = false;
    const double value = QByteArray::fromStdString(plain).toDouble(&ok);
    if (!ok) return std::nullopt;
    return NumberCell{value, decimals};
}

class Workbook {
public:
    explicit Workbook(const QString& path) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;  // rows go to the file as they are written
        const QByteArray name = QFile::encodeName(path);
        book_ = workbook_new_opt(name.constData(), &options);
        if (book_ == nullptr) throw WorkbookError(WorkbookFault::WriteFailed, "the workbook could not be started");
        sheet_ = workbook_add_worksheet(book_, "Wyniki");
        header_ = workbook_add_format(book_);
        format_set_bold(header_);
    }
    ~Workbook() {
        if (book_ != nullptr) workbook_close(book_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    void Widths(std::span<const std::string> titles) {
        for (std::size_t column = 0; column < titles.size(); ++column) {
            const double width = std::clamp<double>(static_cast<double>(QString::fromStdString(titles[column]).size()) + 2, 10, 40);
            Check(worksheet_set_column(sheet_, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column), width, nullptr));
        }
        worksheet_freeze_panes(sheet_, 1, 0);
    }
    void Text(lxw_row_t row, lxw_col_t column, const std::string& text, bool bold) {
        if (text.empty()) return;
        Check(worksheet_write_string(sheet_, row, column, text.c_str(), bold ? header_ : nullptr));
    }
    void Number(lxw_row_t row, lxw_col_t column, const NumberCell& number) {
        Check(worksheet_write_number(sheet_, row, column, number.value, FormatOf(number.decimals)));
    }
    void Close() {
        const lxw_error error = workbook_close(std::exchange(book_, nullptr));
        if (error != LXW_NO_ERROR) throw WorkbookError(WorkbookFault::WriteFailed, lxw_strerror(error));
    }

private:
    static void Check(lxw_error error) {
        if (error != LXW_NO_ERROR) throw WorkbookError(WorkbookFault::WriteFailed, lxw_strerror(error));
    }
    lxw_format* FormatOf(int decimals) {
        lxw_format*& format = formats_[decimals];
        if (format == nullptr) {
            format = workbook_add_format(book_);
            const std::string code = decimals == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(decimals), '0');
            format_set_num_format(format, code.c_str());
        }
        return format;
    }

    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* header_ = nullptr;
    std::map<int, lxw_format*> formats_;
};

}  // namespace

std::string XlsxFromCsv(std::string_view csv, char32_t decimalSeparator) {
    const std::string separator = QString::fromUcs4(&decimalSeparator, 1).toStdString();
    QTemporaryDir folder;
    if (!folder.isValid()) throw WorkbookError(WorkbookFault::WriteFailed, folder.errorString().toStdString());
    const QString path = folder.filePath(QStringLiteral("results.xlsx"));
    {
        Workbook book(path);
        std::size_t offset = 0;
        CsvReader reader(
            [&](std::span<char> buffer) {
                const std::size_t count = std::min(buffer.size(), csv.size() - offset);
                std::memcpy(buffer.data(), csv.data() + offset, count);
                offset += count;
                return count;
            },
            ';');
        CsvRecord record;
        lxw_row_t row = 0;
        while (reader.Next(record)) {
            const auto fields = record.Fields();
            if (row == 0) book.Widths(fields);
            for (std::size_t column = 0; column < fields.size(); ++column) {
                const auto at = static_cast<lxw_col_t>(column);
                const std::optional<NumberCell> number = row == 0 ? std::nullopt : NumberIn(fields[column], separator);
                if (number) {
                    book.Number(row, at, *number);
                } else {
                    book.Text(row, at, fields[column], row == 0);
                }
            }
            ++row;
        }
        book.Close();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw WorkbookError(WorkbookFault::WriteFailed, file.errorString().toStdString());
    return file.readAll().toStdString();
}
