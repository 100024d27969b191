// SPDX-FileCopyrightText: 2026 The Ambrel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/standard_streams.h"

#include <csignal>
#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

void PrepareStandardStreams()
{
#ifdef _WIN32
    // Must come before the first read: input already buffered in text mode has been translated.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
#ifdef SIGPIPE
    // A write to a closed pipe then fails with EPIPE in errno.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

bool StandardInputIsADirectory()
{
#ifdef _WIN32
    // fstat calls every file on a disk a regular one.
    FILE_BASIC_INFO information{};
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdin)));
    // A failed query counts as "not a directory".
    return GetFileInformationByHandleEx(handle, FileBasicInfo, &information, sizeof information) &&
           (information.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
#else
    struct stat status {};
    // Descriptor 0 is standard input; if it is closed, fstat fails and the answer is false.
    return fstat(0, &status) == 0 && S_ISDIR(status.st_mode);
#endif
}
