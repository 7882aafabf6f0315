/*
 * Turns the process's arguments into ArgumentText entries and finds the first one that could not
 * be decoded. On Windows the wide arguments that Qt already holds are checked as UTF-16; elsewhere
 * argv's bytes are checked as UTF-8. An invalid argument keeps only its "--name" part of
 * "--name=value", and only when that part is itself valid. UndecodableArgument then walks these
 * entries the way the option parser will, so its message can name the option whose value could not
 * be read.
 */
#include "cli/ArgumentText.h"

#include <QByteArrayView>
#include <QCoreApplication>

#include <algorithm>

std::vector<ArgumentText> CommandLineArguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
    std::vector<ArgumentText> arguments;
#ifdef _WIN32
    for (const QString& argument : QCoreApplication::arguments()) {
        if (QStringView(argument).isValidUtf16()) {
            arguments.push_back({true, argument});
            continue;
        }
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = argument.left(equals);
        // With no '=' in the argument, equals is -1 and the test fails, so a whole invalid
        // argument is never taken as a name; "--=x" also fails because equals is 2.
        const bool named = equals > 2 && name.startsWith(QLatin1String("--")) && QStringView(name).isValidUtf16();
        arguments.push_back({false, named ? name : QString()});
    }
#else
    for (int i = 0; i < argc; ++i) {
        const QByteArrayView bytes(argv[i]);
        if (bytes.isValidUtf8()) {
            arguments.push_back({true, QString::fromUtf8(bytes)});
            continue;
        }
        // indexOf gives -1 when there is no '=', and the clamp to 0 makes the name empty. For
        // "--length=" followed by invalid bytes, the name is "--length".
        const QByteArrayView name = bytes.first(std::max<qsizetype>(bytes.indexOf('='), 0));
        const bool named = name.size() > 2 && name.startsWith("--") && name.isValidUtf8();
        arguments.push_back({false, named ? QString::fromUtf8(name) : QString()});
    }
#endif
    return arguments;
}

std::optional<QString> UndecodableArgument(const std::vector<ArgumentText>& arguments,
                                           const QStringList& optionsWithValue) {
    // Walks the arguments as the option parser does: "--" ends the options, and
    // "--name" of an option that takes a value takes the next argument as its value.
    QString takesNext;
    bool optionsEnded = false;
    // Starts at 1 so the program name is never judged.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const ArgumentText& argument = arguments[i];
        // An invalid argument is reported even after "--", because its text cannot be passed on
        // either way.
        if (!argument.valid) {
            const QString option = takesNext.isEmpty() ? argument.text : takesNext;
            if (!option.isEmpty()) return QStringLiteral("The value of %1 is not valid UTF-8.").arg(option);
            return QStringLiteral("Argument %1 is not valid UTF-8.").arg(i);
        }
        if (!takesNext.isEmpty()) {
            // The argument after a value-taking option is consumed whatever it reads, so in
            // "--length --" the "--" is a value and does not end the options.
            takesNext.clear();
        } else if (optionsEnded) {
            continue;
        } else if (argument.text == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument.text.startsWith(QLatin1String("--")) && optionsWithValue.contains(argument.text.mid(2))) {
            takesNext = argument.text;
        }
    }
    return std::nullopt;
}
