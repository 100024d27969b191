# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The copyright and the changelog as Debian wants them (the man pages come from docs/), and
# the Debian package: `cpack -G DEB` in the build directory (`bash build.sh package` builds it
# with Debian's hardening flags).
set(package_files ${PROJECT_BINARY_DIR}/package-files)
configure_file(packaging/changelog.Debian.in ${package_files}/changelog.Debian @ONLY)

# gzip -n: no name or time stamp, so the same sources give the same files.
set(compressed)
foreach(file changelog.Debian)
  add_custom_command(OUTPUT ${package_files}/${file}.gz
                     COMMAND gzip -9 -n -c ${package_files}/${file} > ${package_files}/${file}.gz
                     DEPENDS ${package_files}/${file})
  list(APPEND compressed ${package_files}/${file}.gz)
endforeach()
add_custom_target(package_files ALL DEPENDS ${compressed})

install(FILES packaging/copyright ${package_files}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ambrel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ambrel)
set(CPACK_PACKAGE_VENDOR "The Ambrel developers")
set(CPACK_PACKAGE_CONTACT "The Ambrel developers <ambrel@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for complex numbers")
# The extended description, after the summary: lines of at most 80 characters.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Ambrel is a small desktop calculator for complex numbers. A number is built
key by key (real part, +i or -i, imaginary part) or typed into the entry line;
the four operations chain strictly left to right, and square, cube, inverse
and conjugate work on the number shown. One memory register, undo and redo of
every key, and full keyboard operation. Results are shown in fixed point with
at most seven decimals, every digit exact.
.
The package also holds ambrel-keys, which runs the calculator from a script.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Without it a Wayland session with no X server cannot start the program.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_STRIP_FILES ON)
# Then the compiler's notes go as well, as dh_strip takes them out.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/strip_notes.cmake)
include(CPack)
