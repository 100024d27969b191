// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QStringList>

// The calculator's own command line: --help and --version. Qt's options (-platform, -style
// and the others) are QApplication's, which takes them out of the arguments.
//
// Both return the exit status when the program ends here, and nothing when it starts.

// --help or --version, answered on standard output with status 0 before the application
// exists, so that they work without a display. Anything else is left to the second check.
std::optional<int> AnswerHelpOrVersion(const QStringList &arguments);

// What is left once Qt has taken its options must be nothing: an unknown option or an
// argument prints the message and the usage on standard error and gives status 2.
std::optional<int> RejectUnknownArguments(const QStringList &arguments);
