// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windows_console.h"

#include <windows.h>

#include <cstdio>

namespace {

// Whether the stream's handle leads anywhere: a GUI program started from a console gets none,
// one started with its output redirected gets the file or pipe.
bool isConnected(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE &&
           GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

void ReachTheStartingConsole()
{
    const bool outputConnected = isConnected(STD_OUTPUT_HANDLE);
    const bool errorConnected = isConnected(STD_ERROR_HANDLE);
    if ((outputConnected && errorConnected) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // The C runtime's streams, which the command line writes to, were opened without a handle.
    if (!outputConnected)
        std::freopen("CONOUT$", "w", stdout);
    if (!errorConnected)
        std::freopen("CONOUT$", "w", stderr);
}
