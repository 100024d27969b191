// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Sets standard input, output and error up alike on every system: bytes pass as they are
// (Windows would turn "\n" into "\r\n" and stop reading at Ctrl+Z), and writing to a closed
// pipe fails like any other write instead of ending the program where a signal would.
void PrepareStandardStreams();

// Whether standard input is a directory, which cannot be read as a script.
bool StandardInputIsADirectory();
