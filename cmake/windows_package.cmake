# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows package, a ZIP of ambrel-keys.exe and the licence: `cpack -G ZIP` in a build
# directory made with cmake/mingw-w64-x86_64.cmake (`bash build.sh windows` makes it).
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ambrel-keys)
set(CPACK_PACKAGE_VENDOR "The Ambrel developers")
set(CPACK_PACKAGE_FILE_NAME ambrel-keys-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
include(CPack)
