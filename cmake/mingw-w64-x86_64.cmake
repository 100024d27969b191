# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# 64-bit Windows with MinGW-w64 (posix threads, the runtime linked in statically, so an .exe
# needs no DLL beside it), for -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake. The
# programs it builds run under Wine: the tests run through the emulator set here, each build
# directory with a Wine prefix of its own (see run_under_wine.sh).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)
# No link time in the PE header: the same sources give the same programs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -Wl,--no-insert-timestamp")

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian keeps the 64-bit loader out of PATH, in /usr/lib/wine.
find_program(AMBREL_WINE NAMES wine64 wine PATHS /usr/lib/wine)
if(AMBREL_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR
      ${CMAKE_CURRENT_LIST_DIR}/run_under_wine.sh ${AMBREL_WINE} ${CMAKE_BINARY_DIR}/wine-prefix)
endif()
