// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QStringList>

#include "engine/number_format.h"

// The command line, read before the application exists, so that it works without a
// display. Qt's own options (-platform NAME, -style NAME, -reverse, -testability and the
// others that QGuiApplication, QApplication and the X11 platform read) are skipped with
// their values and left to Qt. Of the rest, an unknown option or an argument anywhere
// prints the message and the usage on standard error and gives status 2; otherwise --help
// or --version (or -help, -version: one dash or two, as with Qt's) is answered on standard
// output with status 0. --format fixed|engineering|polar and --angles degrees|radians choose
// the style the calculator starts in, as View > Format and View > Angles do, into `style`;
// another value is an error as an unknown option is.
//
// Returns the exit status when the program ends here, and nothing when it starts.
std::optional<int> AnswerCommandLine(const QStringList &arguments, NumberStyle &style);
