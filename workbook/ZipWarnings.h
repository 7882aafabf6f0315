#pragma once
// Qt's zip reader and writer tell of a damaged container by a warning
// ("QZip: ...") as well as by what they return. The workbook code finds the
// damage from what they return and says it in its own words; while a
// ZipWarnings lives, those warnings of its thread are kept from the message
// handler, so that they do not stand beside that message.

class ZipWarnings {
public:
    ZipWarnings();
    ~ZipWarnings();
    ZipWarnings(const ZipWarnings&) = delete;
    ZipWarnings& operator=(const ZipWarnings&) = delete;

private:
    bool outer_;
};
