// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// ambrel.exe is a Windows GUI program: Windows gives it no console, so that none opens beside
// the window when it is started from Explorer. Started from a console (cmd, PowerShell), its
// standard output and error are joined to that console here, so that --help, --version and
// the command line's errors are seen there; a stream that is already redirected to a file or
// a pipe stays as it is. Only the command line's answer calls it, which ends the program: a
// window that starts, whatever its arguments (Qt's options too), is not tied to the console.
void ReachTheStartingConsole();
