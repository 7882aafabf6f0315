#include "tests/cli/CalcProcessSystem.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

std::function<void()> SetRegionalSeparator(QProcess&, QChar separator) {
    // The user's regional settings, which every program of the user reads
    // (under Wine, every program of the prefix): the tests that set them take
    // turns.
    wchar_t users[4] = {};  // the setting holds three characters at most
    EXPECT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, users, 4), 0);
    const wchar_t chosen[] = {static_cast<wchar_t>(separator.unicode()), L'\0'};
    EXPECT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, chosen));
    return [users = std::wstring(users)] {
        EXPECT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, users.c_str()));
    };
}

void SetUpStandardOutput(QProcess& process, Stdout stdout_) {
    if (const char* reason = NotOnThisSystem(stdout_)) ADD_FAILURE() << reason;
    if (stdout_ != Stdout::Closed) return;
    // No standard output handle at all, as ">&-" starts a Unix program; and no
    // console, whose output Wine would otherwise hand the program instead.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* arguments) {
        arguments->flags |= DETACHED_PROCESS;
        arguments->startupInfo->hStdOutput = nullptr;
    });
}

Outcome RunCalcWithUndecodable(const UndecodableArguments& arguments) {
    return RunProgram(QUORVANEL_CALC, arguments.utf16, CalcRun{});
}

const char* NotOnThisSystem(Stdout stdout_) {
    return stdout_ == Stdout::Full ? "Windows has no device that is always full, as /dev/full is" : nullptr;
}

const char* NotOnThisSystem(const UndecodableArguments& arguments) {
    return arguments.utf16.isEmpty()
               ? "these bytes have no UTF-16 counterpart, and Windows hands a program its arguments as UTF-16"
               : nullptr;
}
