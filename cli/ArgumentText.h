#pragma once
// The command line as text. An argument that is not valid UTF-8 would
// otherwise turn into U+FFFD, and every other invalid byte would then match it.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct ArgumentText {
    // Whether the argument is valid text: UTF-8 on Unix; UTF-16 on Windows,
    // where Qt takes the wide command line.
    bool valid;
    // The argument, when valid; else, for "--name=value", the "--name" part
    // when that part is valid (empty otherwise).
    QString text;
};

// The program's arguments, the program name first.
std::vector<ArgumentText> CommandLineArguments(int argc, char** argv);

// The misuse message for the first argument that is not valid text: it names
// the option whose value it is ("--length X" or "--length=X", given the names
// of the options that take a value), else gives its position. Nothing when
// every argument is valid.
std::optional<QString> UndecodableArgument(const std::vector<ArgumentText>& arguments,
                                           const QStringList& optionsWithValue);
