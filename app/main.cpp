// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#ifdef _WIN32
#include "app/windows_console.h"
#endif

int main(int argc, char **argv)
{
#ifdef _WIN32
    // Only the command line's answers are written; the window writes nothing.
    if (argc > 1)
        ReachTheStartingConsole();
#endif
    return RunProgram(argc, argv);
}
