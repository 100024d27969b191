#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# qt_for_windows.sh: prints the directory of a static Qt for 64-bit Windows (MinGW-w64, posix
# threads), built first if it is not there yet. Qt comes from Debian's source package of the
# host's Qt version, with Debian's security patches; the source is fetched through an APT
# configuration of its own, so the system's sources stay as they are. The install lands in
# a cache directory named after the Qt version, the configure line and the compiler's
# version, and is reused from there.
#
# AMBREL_QT_CACHE (default: ~/.cache/ambrel) holds the downloads and the installs;
# AMBREL_QT_JOBS (default: 8) is the number of compile jobs.
set -euo pipefail

cache=${AMBREL_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ambrel}
jobs=${AMBREL_QT_JOBS:-8}
triplet=x86_64-w64-mingw32

# The host's Qt runs moc, rcc and uic for the cross build: the same version is fetched, from
# the host's release.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
host_multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
# shellcheck source=/dev/null
release=$(. /etc/os-release && [ "$ID" = debian ] && echo "$VERSION_CODENAME") || {
    echo "qt_for_windows.sh: Qt's source comes from Debian's archive: this needs Debian" >&2
    exit 1
}
qt_version=${host_version%%+*}
mingw_version=$("$triplet-g++-posix" -dumpfullversion)

# Only what the calculator and its tests use: Core, Gui, Widgets and Test with the windows,
# offscreen and minimal platforms and the Windows styles, every third-party library bundled.
# Without Direct2D the DirectWrite 3 font database does not link; it is only an opt-in
# font engine. Tablet events would need the wintab headers, which Debian's tarball lacks.
configure_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$host_multiarch/cmake"
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)
toolchain="set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $triplet-gcc-posix)
set(CMAKE_CXX_COMPILER $triplet-g++-posix)
set(CMAKE_RC_COMPILER $triplet-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triplet)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
"
# Qt's programs record no path of this machine: Qt is configured for a prefix of no machine,
# installed to a staging directory and moved into the cache (its install is relocatable),
# and its sources' paths are mapped in what __FILE__ gives. Nor do they record when Qt was
# built: SOURCE_DATE_EPOCH, the date of the Debian source's changelog entry as Debian's own
# build takes it, stands for the time in the resources rcc writes (the files' times) and in
# any __DATE__ or CMake time stamp, so that two builds give the same bytes.
neutral=/ambrel-qt
key=$(printf '%s\n' "$host_version" "$mingw_version" "${configure_options[@]}" "$toolchain" \
    "prefix $neutral, paths mapped" "SOURCE_DATE_EPOCH of the changelog" | sha256sum |
    cut -c1-12)
prefix=$cache/qt-$qt_version-mingw-$mingw_version-$key
if [ -e "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/apt/sources.list.d"
cat >"$work/apt/sources.list" <<EOF
deb-src http://deb.debian.org/debian $release main
deb-src http://deb.debian.org/debian-security $release-security main
EOF
apt_options=(
    -o Dir::Etc::SourceList="$work/apt/sources.list"
    -o Dir::Etc::SourceParts="$work/apt/sources.list.d"
    -o Dir::State::Lists="$work/apt/lists"
    -o Dir::Cache="$work/apt"
    -o Debug::NoLocking=1
    # Downloads into the cache as the user who runs this (root need not hand them to _apt).
    -o APT::Sandbox::User="$(id -un)"
)
{
    echo "Building Qt $qt_version for Windows into $prefix"
    start=$SECONDS
    apt-get -qq "${apt_options[@]}" update
    (cd "$work" && apt-get -qq "${apt_options[@]}" --download-only source "qt6-base=$host_version")
    # apt-get has checked the files against the archive's signed index; dpkg-source's check
    # of the uploader's signature (a warning here) would need the debian-keyring package.
    # Debian's own patches are for its Linux build; the security ones are for every build.
    dpkg-source --skip-patches -x "$work"/qt6-base_*.dsc "$work/src"
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -S Timestamp)
    export SOURCE_DATE_EPOCH
    grep -E '^cve-' "$work/src/debian/patches/series" | while read -r patch; do
        patch -d "$work/src" -p1 --forward --quiet <"$work/src/debian/patches/$patch"
        echo "$patch" >>"$work/applied-patches"
    done
    # Qt's own toolchain file names this one, but it is used only with
    # QT_CHAINLOAD_TOOLCHAIN_FILE, which names the project's.
    printf '%s' "$toolchain" >"$work/toolchain.cmake"
    path_maps="-ffile-prefix-map=$work/src=$neutral-src -ffile-prefix-map=$work/build=$neutral-build"
    logged() {
        local log=$1
        shift
        "$@" >"$log" 2>&1 || { tail -n 40 "$log"; echo "failed: see $log"; exit 1; }
    }
    logged "$work/configure.log" cmake -S "$work/src" -B "$work/build" -G Ninja -Wno-dev \
        -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$neutral" \
        -DCMAKE_C_FLAGS="$path_maps" -DCMAKE_CXX_FLAGS="$path_maps" "${configure_options[@]}"
    logged "$work/build.log" cmake --build "$work/build" -j "$jobs"
    DESTDIR=$work/staging logged "$work/install.log" cmake --install "$work/build"
    mv "$work/staging$neutral" "$prefix"
    cp "$work/applied-patches" "$prefix/debian-patches-applied.txt"
    echo "qt6-base $host_version" >"$prefix/debian-source-version.txt"
    touch "$prefix/.complete"
    echo "Qt for Windows built in $((SECONDS - start)) s"
    rm -rf "$work"
} >&2
echo "$prefix"
