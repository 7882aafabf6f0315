/*
 * The same class is built two ways. On Windows the constructor reads and keeps the user's
 * separator, then writes the new one, and the destructor writes the kept one back. Elsewhere only
 * the process's environment changes, so the destructor has nothing to undo.
 */
#include "RegionalSeparator.h"

#include <QProcessEnvironment>

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

namespace {

void SetUserSeparator(const std::wstring& separator) {
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator.c_str()))
        throw std::runtime_error("SetLocaleInfoW failed");
}

}  // namespace

RegionalSeparator::RegionalSeparator(QProcess&, QChar separator) {
    // Eight wide characters hold the separator text; GetLocaleInfoW fails rather than fill a
    // buffer too small for it.
    wchar_t previous[8] = {};
    if (!GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previous, 8))
        throw std::runtime_error("GetLocaleInfoW failed");
    previous_ = previous;
    SetUserSeparator(std::wstring(1, static_cast<wchar_t>(separator.unicode())));
}

RegionalSeparator::~RegionalSeparator() { SetUserSeparator(previous_); }

#else

RegionalSeparator::RegionalSeparator(QProcess& process, QChar separator) {
    // Only these two separators have a locale below, so any other one throws before the
    // environment is touched.
    if (separator != u',' && separator != u'.') throw std::invalid_argument("no locale for that separator");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("LC_ALL");
    environment.remove("LANG");
    environment.insert("LC_NUMERIC", separator == u',' ? "pl_PL.UTF-8" : "C");
    process.setProcessEnvironment(environment);
}

RegionalSeparator::~RegionalSeparator() = default;

#endif
