// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Qt ends the program with a fatal message, an abort, when no platform plugin can open a
// display (no X server, Wayland without its plugin, -platform with an unknown name). While
// one of these exists, as the application is made, Qt's messages are held back; on that
// fatal message the program writes one line instead, "ambrel: cannot open a display: ..."
// with the reasons Qt gave, naming qt6-wayland when a Wayland session lacks it, and exits
// with status 1. Once the application exists, the held messages go out as Qt would have
// written them.
class DisplayFailureReport {
public:
    DisplayFailureReport();
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport &) = delete;
    DisplayFailureReport &operator=(const DisplayFailureReport &) = delete;

private:
    QtMessageHandler previous_;
};

// The line for the reasons Qt gave (its messages of the qt.qpa categories), as written
// before exiting; the environment says whether a Wayland session lacks its plugin.
//   {"could not connect to display "}, no DISPLAY ->
//       "ambrel: cannot open a display: could not connect to display (DISPLAY is not set)"
QString DisplayFailureLine(const QStringList &reasons, const QString &display, bool waylandSession);
