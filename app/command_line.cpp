// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

#include "version.h"

namespace {

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Shows this help and ends.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Shows the version and ends.")};
    bool parsed = false;

    explicit Parser(const QStringList &arguments)
    {
        parser.setApplicationDescription(
            QStringLiteral("Ambrel, a calculator for complex numbers.\n"
                           "Qt's own options, such as -platform NAME and -style NAME, work too."));
        parser.addOption(help);
        parser.addOption(version);
        parsed = parser.parse(arguments);
    }

    // The parser names the program as it was started (argv[0]), or not at all before an
    // application exists; the usage always says ambrel.
    QString usage() const
    {
        const QString named = QCoreApplication::instance()
                                  ? QCoreApplication::arguments().constFirst()
                                  : QStringLiteral("<executable_name>");
        return parser.helpText().replace(QStringLiteral("Usage: ") + named,
                                         QStringLiteral("Usage: ambrel"));
    }
};

void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

}  // namespace

std::optional<int> AnswerHelpOrVersion(const QStringList &arguments)
{
    Parser p(arguments);
    if (p.parser.isSet(p.help)) {
        print(stdout, p.usage());
        return 0;
    }
    if (p.parser.isSet(p.version)) {
        print(stdout, QStringLiteral("ambrel %1\n").arg(QLatin1String(kAmbrelVersion)));
        return 0;
    }
    return std::nullopt;
}

std::optional<int> RejectUnknownArguments(const QStringList &arguments)
{
    Parser p(arguments);
    QString error = p.parser.errorText();
    if (p.parsed && !p.parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.")
                    .arg(p.parser.positionalArguments().constFirst());
    if (p.parsed && error.isEmpty())
        return std::nullopt;
    print(stderr, QStringLiteral("ambrel: %1\n").arg(error) + p.usage());
    return 2;
}
