// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstddef>
#include <cstdio>
#include <string_view>
#include <utility>

#include "version.h"
#ifdef _WIN32
#include "app/windows_console.h"
#endif

namespace {

struct QtOption {
    std::string_view name;  // without its leading "-"; Qt takes "--" as well
    bool takesValue;        // the next argument
    bool takesJoinedValue;  // "-name=value"
};

// The options Qt reads from the command line and removes from it.
constexpr QtOption kQtOptions[] = {
    // QGuiApplication
    {"platform", true, false},
    {"platformpluginpath", true, false},
    {"platformtheme", true, false},
    {"plugin", true, false},
    {"qwindowgeometry", true, false},
    {"geometry", true, false},
    {"qwindowicon", true, false},
    {"icon", true, false},
    {"qwindowtitle", true, false},
    {"title", true, false},
    {"reverse", false, false},
    {"session", true, false},
    {"testability", false, false},
    {"qmljsdebugger", true, true},
    // QApplication
    {"style", true, true},
    {"stylesheet", true, true},
    {"widgetcount", false, false},
    // the X11 platform
    {"display", true, false},
    {"name", true, false},
    {"visual", true, false},
    {"nograb", false, false},
    {"dograb", false, false},
    {"sync", false, false},
    // the Windows platform
    {"fontengine", false, true},
    {"dialogs", false, true},
};

constexpr int kMissingValue = -1;

// How many arguments from `at` on are a Qt option with its value: 0, 1 or 2; or
// kMissingValue for a Qt option that needs a value and is the last argument.
int qtOptionLength(const QStringList &arguments, qsizetype at)
{
    const QByteArray argument = arguments[at].toLocal8Bit();
    std::string_view text(argument.constData(), static_cast<std::size_t>(argument.size()));
    if (text.starts_with("--"))
        text.remove_prefix(2);
    else if (text.starts_with("-"))
        text.remove_prefix(1);
    else
        return 0;
    for (const QtOption &option : kQtOptions) {
        if (text == option.name) {
            if (!option.takesValue)
                return 1;
            return at + 1 < arguments.size() ? 2 : kMissingValue;
        }
        if (option.takesJoinedValue && text.starts_with(option.name) &&
            text.substr(option.name.size()).starts_with("="))
            return 1;
    }
    return 0;
}

// The arguments without Qt's options; the error when one lacks its value.
QStringList withoutQtOptions(const QStringList &arguments, QString &error)
{
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size();) {
        const int length = i == 0 ? 0 : qtOptionLength(arguments, i);
        if (length == kMissingValue)
            error = QStringLiteral("Missing value after '%1'.").arg(arguments[i]);
        if (length <= 0)
            rest << arguments[i++];
        else
            i += length;
    }
    return rest;
}

// The one way the command line writes: on Windows, into the console the program was started
// from, which only an answer reaches, never a window that starts.
void print(std::FILE *stream, const QString &text)
{
#ifdef _WIN32
    ReachTheStartingConsole();
#endif
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// A value of --format or --angles by its name; an error names the values there are.
template <typename Value, std::size_t count>
bool readChoice(const QCommandLineParser &parser, const QCommandLineOption &option,
                const std::pair<const char *, Value> (&choices)[count], Value &value,
                QString &error)
{
    if (!parser.isSet(option))
        return true;
    const QString given = parser.value(option);
    QStringList names;
    for (const auto &[name, choice] : choices) {
        if (given == QLatin1String(name)) {
            value = choice;
            return true;
        }
        names << QLatin1String(name);
    }
    const QString last = names.takeLast();
    error = QStringLiteral("Unknown value '%1' of --%2: write %3 or %4.")
                .arg(given, option.names().constFirst(), names.join(QStringLiteral(", ")), last);
    return false;
}

constexpr std::pair<const char *, NumberFormat> kFormats[] = {
    {"fixed", NumberFormat::Fixed},
    {"engineering", NumberFormat::Engineering},
    {"polar", NumberFormat::Polar},
};
constexpr std::pair<const char *, AngleUnit> kAngles[] = {
    {"degrees", AngleUnit::Degrees},
    {"radians", AngleUnit::Radians},
};

}  // namespace

std::optional<int> AnswerCommandLine(const QStringList &arguments, NumberStyle &style)
{
    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends.")};
    parser.setApplicationDescription(
        QStringLiteral("Ambrel, a calculator for complex numbers.\n"
                       "Qt's own options, such as -platform NAME and -style NAME, work too."));
    // Qt's options are single-dash words, so ours are too: -version is --version, and -foo
    // is the one unknown option "foo", not the letters f, o and o.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption format{
        QStringLiteral("format"),
        QStringLiteral("Writes results in fixed (the default), engineering or polar, as View > "
                       "Format chooses."),
        QStringLiteral("format")};
    const QCommandLineOption angles{
        QStringLiteral("angles"),
        QStringLiteral("Gives angles in degrees (the default) or radians, as View > Angles "
                       "chooses."),
        QStringLiteral("unit")};
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(format);
    parser.addOption(angles);
    QString missingValue;
    const bool parsed = parser.parse(withoutQtOptions(arguments, missingValue));
    // The parser names the program only once an application exists.
    const QString usage =
        parser.helpText().replace(QStringLiteral("<executable_name>"), QStringLiteral("ambrel"));

    QString error = missingValue.isEmpty() ? parser.errorText() : missingValue;
    if (error.isEmpty() && parsed && !parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.")
                    .arg(parser.positionalArguments().constFirst());
    if (error.isEmpty() && parsed) {
        NumberStyle chosen = style;
        if (readChoice(parser, format, kFormats, chosen.format, error) &&
            readChoice(parser, angles, kAngles, chosen.angles, error))
            style = chosen;
    }
    if (!error.isEmpty()) {
        print(stderr, QStringLiteral("ambrel: %1\n").arg(error) + usage);
        return 2;
    }
    if (parser.isSet(help)) {
        print(stdout, usage);
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("ambrel %1\n").arg(QLatin1String(kAmbrelVersion)));
        return 0;
    }
    return std::nullopt;
}
