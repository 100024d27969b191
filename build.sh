#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs Ambrel on Debian 12 or later, or Ubuntu 24.04 or later.
#
#   bash build.sh run       install what is missing, build the calculator alone, start it
#   bash build.sh test      install what is missing, build everything, run every test
#   bash build.sh package   build with Debian's hardening flags, run the tests, make the .deb
#   bash build.sh windows   build Qt for Windows from Debian's source once (cached), then the
#                           calculator with MinGW-w64; run every test under Wine, the window
#                           on a desktop of its own too; make the ZIP and the installer
#
# BUILD_DIR (default: build, for windows build-windows) chooses the build directory;
# CMAKE_ARGS adds configure options; AMBREL_QT_CACHE where Qt for Windows is kept
# (cmake/qt_for_windows.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

mode=${1:-}
packages=(cmake ninja-build)
native=(g++ qt6-base-dev)
case "$mode" in
    run) packages+=("${native[@]}") ;;
    # groff for the manual's table against ambrel-keys; the end-to-end tests: a desktop of
    # their own and a screen reader's view of the program, and a real screen reader, Orca,
    # speaking into a sound server that plays to nothing.
    test) packages+=("${native[@]}" libgtest-dev libbenchmark-dev locales groff-base xvfb openbox
                     dbus at-spi2-core xdotool python3-gi gir1.2-atspi-2.0 orca speech-dispatcher
                     speech-dispatcher-espeak-ng pulseaudio) ;;
    package) packages+=("${native[@]}" libgtest-dev dpkg-dev file) ;;
    # GoogleTest as sources, built for Windows with the rest; the host's Qt and dpkg-source
    # for Qt's cross build; fonts for the window under Wine and on the offscreen platform; the
    # desktop of the end-to-end test and setxkbmap for its German keyboard; NSIS for the
    # installer, zip and unzip for the ZIP.
    windows) packages+=(g++-mingw-w64-x86-64-posix wine64 googletest qt6-base-dev dpkg-dev
                        xz-utils fonts-wine fonts-dejavu-core xvfb openbox xdotool xclip
                        x11-xkb-utils imagemagick nsis groff-base zip unzip) ;;
    *) echo "usage: bash build.sh run|test|package|windows" >&2; exit 2 ;;
esac

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi
# One test checks that numbers ignore a comma-decimal locale.
if [ "$mode" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    as_root localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi

# As Debian's tools do, the release's date (the newest changelog entry's, 12:00 UTC) stands for
# the time in whatever the build writes: the package's files and the Windows downloads. Every
# mode sets it, so that a build directory gives the same bytes whichever modes ran in it
# before. (Qt for Windows takes the date of its own source.)
release_date=$(sed -n 's/^set(AMBREL_RELEASE_DATE \(.*\))$/\1/p' CMakeLists.txt)
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(date -u -d "$release_date 12:00" +%s)}
export SOURCE_DATE_EPOCH

default_build_dir=build
[ "$mode" = windows ] && default_build_dir=build-windows
build_dir=${BUILD_DIR:-$default_build_dir}
configure() {
    # shellcheck disable=SC2086
    cmake -S . -B "$build_dir" -G Ninja "$@" ${CMAKE_ARGS:-}
}

case "$mode" in
run)
    configure -DAMBREL_BUILD_TESTS=OFF -DAMBREL_BUILD_BENCHMARKS=OFF
    cmake --build "$build_dir" --target ambrel
    exec "$build_dir/app/ambrel"
    ;;
test)
    configure -DAMBREL_BUILD_TESTS=ON -DAMBREL_BUILD_BENCHMARKS=ON
    cmake --build "$build_dir"
    ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
    ;;
package)
    # Debian's flags: stack protector, fortified calls, full RELRO and immediate binding.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    configure -DCMAKE_BUILD_TYPE=None -DAMBREL_BUILD_TESTS=ON -DAMBREL_BUILD_BENCHMARKS=OFF \
        -DAMBREL_DEBIAN_FILES=ON \
        -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
    cmake --build "$build_dir"
    # The digits must come out exact with these flags too.
    ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --label-exclude e2e
    rm -f "$build_dir"/ambrel_*.deb
    # CPack writes the members of the .deb (its control and data archives) with the modes
    # that the umask gives new files; the same package under any umask.
    (cd "$build_dir" && umask 022 && cpack -G DEB)
    ;;
windows)
    qt=$(bash cmake/qt_for_windows.sh)
    # Qt's toolchain file finds the cross Qt and hands the rest to the project's own.
    configure -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
        -DAMBREL_BUILD_TESTS=ON -DAMBREL_BUILD_BENCHMARKS=OFF \
        -DAMBREL_GTEST_SOURCE_DIR=/usr/src/googletest
    cmake --build "$build_dir"
    ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
    cmake --build "$build_dir" --target windows_packages
    bash tests/package/check_windows_installer.sh "$build_dir"
    ;;
esac
