// quorvanel-calc.exe writing to a console window: the console shows the Polish
// letters and the degree sign as they are, whatever its code page, the same text
// the program writes to a pipe as UTF-8, and Unicode arguments come through.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What a console screen buffer shows, one string a line up to the cursor,
// trailing blanks dropped.
std::vector<std::wstring> ScreenLines(HANDLE buffer) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(buffer, &info)) return {};
    std::vector<std::wstring> lines;
    for (SHORT row = 0; row < info.dwCursorPosition.Y; ++row) {
        std::wstring line(info.dwSize.X, L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(buffer, line.data(), info.dwSize.X, {0, row}, &read);
        line.resize(line.find_last_not_of(L' ') + 1);
        lines.push_back(line);
    }
    return lines;
}

// A new screen buffer of the test's console, one a started program can inherit.
HANDLE NewScreenBuffer() {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    return CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     &inherited, CONSOLE_TEXTMODE_BUFFER, nullptr);
}

// Runs quorvanel-calc.exe with both output streams on a fresh console screen buffer.
std::vector<std::wstring> RunOnConsole(const QStringList& arguments) {
    HANDLE buffer = NewScreenBuffer();
    if (buffer == INVALID_HANDLE_VALUE) return {};
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = buffer;
    startup.hStdError = buffer;
    std::wstring commandLine = QString("\"%1\" %2")
                                   .arg(QString::fromWCharArray(QUORVANEL_CALC), arguments.join(u' '))
                                   .toStdWString();
    PROCESS_INFORMATION process{};
    std::vector<std::wstring> lines;
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process)) {
        WaitForSingleObject(process.hProcess, 30000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        lines = ScreenLines(buffer);
    }
    CloseHandle(buffer);
    return lines;
}

// The same run with pipes: standard output's lines, then standard error's.
std::vector<std::wstring> RunOnPipes(const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromWCharArray(QUORVANEL_CALC), QProcess::splitCommand(arguments.join(u' ')));
    process.waitForFinished(30000);
    const QString text = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (lines.back().isEmpty()) lines.removeLast();  // after the last line end
    std::vector<std::wstring> result;
    for (const QString& line : lines) result.push_back(line.toStdWString());
    return result;
}

struct ConsoleRun {
    const char* name;
    QStringList arguments;  // as typed on the command line
    std::wstring someLine;  // a line the console must show
};

std::ostream& operator<<(std::ostream& out, const ConsoleRun& c) { return out << c.name; }

class ConsoleTest : public testing::TestWithParam<ConsoleRun> {
protected:
    // A console that takes screen buffers: the test's own, or a new one when it has
    // none or one without (Wine gives a program started on a pipe such a console).
    static void SetUpTestSuite() {
        HANDLE probe = NewScreenBuffer();
        if (probe != INVALID_HANDLE_VALUE) {
            CloseHandle(probe);
            return;
        }
        FreeConsole();
        ASSERT_TRUE(AllocConsole());
    }
};

TEST_P(ConsoleTest, ShowsTheTextThePipeGetsAsUtf8) {
    const std::vector<std::wstring> shown = RunOnConsole(GetParam().arguments);
    EXPECT_EQ(shown, RunOnPipes(GetParam().arguments));
    EXPECT_NE(std::find(shown.begin(), shown.end(), GetParam().someLine), shown.end());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ConsoleTest,
    testing::Values(ConsoleRun{"readme_example",
                               {"--separator", ",", "--diameter", "273", "--machine", "\"VIETZ EV 16-30\""},
                               L"Całkowity kąt gięcia sztangi spiralnej wynosi = 49,50 [°]"},
                    ConsoleRun{"error_quoting_a_unicode_argument",
                               {"--separator", ",", "--right", "łąα"},
                               L"'łąα' is not a valid floating point value."}),
    [](const testing::TestParamInfo<ConsoleRun>& info) { return std::string(info.param.name); });

}  // namespace
