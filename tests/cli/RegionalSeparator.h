#pragma once
// Sets the decimal separator of the regional settings that a program started by
// `process` reads, for as long as the object lives.
//
// Elsewhere that is LC_NUMERIC in the program's environment ("," a Polish locale,
// "." the C locale). Windows ignores it and reads the user's regional settings, so
// there the user's separator changes, as Control Panel would change it, and is put
// back afterwards: two runs that set it must not overlap.

#include <QChar>
#include <QProcess>

#include <string>

class RegionalSeparator {
public:
    RegionalSeparator(QProcess& process, QChar separator);
    ~RegionalSeparator();
    RegionalSeparator(const RegionalSeparator&) = delete;
    RegionalSeparator& operator=(const RegionalSeparator&) = delete;

private:
    std::wstring previous_;  // the user's separator before, on Windows
};
