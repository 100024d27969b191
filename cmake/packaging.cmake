# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The copyright and the changelog as Debian wants them (the man pages come from docs/), and
# the packages: `cpack -G DEB` in a build directory configured with AMBREL_DEBIAN_FILES=ON
# (`bash build.sh package` builds it with Debian's hardening flags), `cpack -G RPM` in any
# other.
set(package_files ${PROJECT_BINARY_DIR}/package-files)
set(compressed_files)
# write_if_changed(FILE TEXT): FILE holds TEXT, its time kept where it held it already.
function(write_if_changed file text)
  file(WRITE ${file}.new "${text}")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
  file(REMOVE ${file}.new)
endfunction()
if(AMBREL_DEBIAN_FILES)
  ambrel_release_notes(debian debian_changelog)
  write_if_changed(${package_files}/changelog.Debian "${debian_changelog}")
  list(APPEND compressed_files changelog.Debian)
endif()
ambrel_release_notes(rpm rpm_changelog)
write_if_changed(${package_files}/rpm-changelog "${rpm_changelog}")

# gzip -n: no name or time stamp, so the same sources give the same files.
set(compressed)
foreach(file ${compressed_files})
  add_custom_command(OUTPUT ${package_files}/${file}.gz
                     COMMAND gzip -9 -n -c ${package_files}/${file} > ${package_files}/${file}.gz
                     DEPENDS ${package_files}/${file})
  list(APPEND compressed ${package_files}/${file}.gz)
endforeach()
add_custom_target(package_files ALL DEPENDS ${compressed})

if(AMBREL_DEBIAN_FILES)
  # Debian's own: the copyright file in its format, which points to the licence that every
  # Debian system holds, the changelog, and what lintian is to pass over.
  install(FILES packaging/copyright ${package_files}/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES packaging/lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ambrel)
else()
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/licenses/ambrel)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ambrel)
set(CPACK_PACKAGE_VENDOR "The Ambrel developers")
set(CPACK_PACKAGE_CONTACT "${AMBREL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for complex numbers")
# The extended description, after the summary: lines of at most 80 characters.
set(description_program "Ambrel is a small desktop calculator for complex numbers, made for screen
readers: each result, the lines, the buttons and the tape are said in words a
speech engine reads right (“15, divided by 4, equals 3 point 7 5”), checked
with Orca, and everything works from the keyboard.
A number is built key by key (real part, +i or -i, imaginary part) or typed
or pasted into the entry line, also in polar form (5∠36.87°), with j (2+3j) or
as Python, MATLAB and spreadsheets print numbers. The four operations chain
strictly left to right; a², a³, 1/a, the conjugate, √a, |a| and arg a work on
the number shown. Copy as writes the entry with j or in polar degrees, and the
tape lists every finished calculation of the session. One memory register,
undo and redo of every step. Results are shown in fixed point with at most
seven decimals, every digit exact.")
set(description_keys "The package also holds ambrel-keys, which runs the calculator from a script.")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description_program}\n.\n${description_keys}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without it a Wayland session with no X server cannot start the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

set(CPACK_RPM_PACKAGE_SUMMARY "Calculator for complex numbers")
set(CPACK_RPM_PACKAGE_LICENSE GPL-3.0-or-later)
set(CPACK_RPM_PACKAGE_GROUP Applications/Productivity)
set(CPACK_RPM_PACKAGE_DESCRIPTION "${description_program}\n\n${description_keys}")
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_CHANGELOG_FILE ${package_files}/rpm-changelog)
# The package owns its files and its licence's directory, not the directories it shares
# with the system and the desktop.
set(icon_directories)
foreach(size 16x16 32x32 48x48 64x64 128x128 256x256 scalable)
  list(APPEND icon_directories /usr/share/icons/hicolor/${size}
       /usr/share/icons/hicolor/${size}/apps)
endforeach()
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/icons /usr/share/icons/hicolor ${icon_directories}
    /usr/share/licenses /usr/share/man /usr/share/man/man1 /usr/share/metainfo)
# No links from /usr/lib/.build-id, a directory of the system's, to the programs: they serve
# debug information, which the package does not ship.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none
%define packager ${CPACK_PACKAGE_CONTACT}")
set(CPACK_RPM_USER_FILELIST "%license /usr/share/licenses/ambrel/LICENSE")

set(CPACK_STRIP_FILES ON)
# Then the compiler's notes go as well, as dh_strip takes them out, the files get Debian's
# modes whatever the umask, and the release's date.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/strip_notes.cmake
                            ${PROJECT_SOURCE_DIR}/packaging/file_modes.cmake
                            ${PROJECT_SOURCE_DIR}/packaging/file_dates.cmake)
include(CPack)
