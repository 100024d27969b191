# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows user downloads, from a build directory made with cmake/mingw-w64-x86_64.cmake
# (`bash build.sh windows` makes it). With the GUI, the target windows_packages makes
# ambrel-VERSION-windows-x86_64.zip and the installer ambrel-VERSION-setup.exe
# (packaging/windows/make_packages.sh); without, `cpack -G ZIP` makes a ZIP of ambrel-keys.exe
# and the licence.
if(AMBREL_BUILD_GUI)
  add_custom_target(windows_packages
    COMMAND bash ${PROJECT_SOURCE_DIR}/packaging/windows/make_packages.sh ${PROJECT_BINARY_DIR}
            ${PROJECT_VERSION} ${AMBREL_RELEASE_DATE} ${PROJECT_SOURCE_DIR}
            $<TARGET_FILE:ambrel> $<TARGET_FILE:ambrel-keys>
            ${PROJECT_BINARY_DIR}/docs/ambrel-keys.1
    DEPENDS ambrel ambrel-keys man_pages
    VERBATIM)
  return()
endif()

install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ambrel-keys)
set(CPACK_PACKAGE_VENDOR "The Ambrel developers")
set(CPACK_PACKAGE_FILE_NAME ambrel-keys-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
include(CPack)
