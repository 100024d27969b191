#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that `bash build.sh package` made in the build directory (the
# argument, default: build): lintian finds no error or warning, every file is where a desktop
# and man expect it, the desktop entry and the AppStream data validate, the man pages format
# cleanly in any locale, and the unpacked programs run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build_dir=${1:-build}

deb=$(ls "$build_dir"/ambrel_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

failures=0
lintian --fail-on error,warning --info "$deb" || failures=$((failures + 1))

expect() {
    if [ ! -f "$root/$1" ]; then
        echo "missing from the package: /$1"
        failures=$((failures + 1))
    fi
}
expect usr/bin/ambrel
expect usr/bin/ambrel-keys
expect usr/share/applications/org.ambrel.Ambrel.desktop
expect usr/share/metainfo/org.ambrel.Ambrel.metainfo.xml
expect usr/share/icons/hicolor/scalable/apps/org.ambrel.Ambrel.svg
expect usr/share/doc/ambrel/copyright
expect usr/share/doc/ambrel/changelog.Debian.gz
expect usr/share/man/man1/ambrel.1.gz
expect usr/share/man/man1/ambrel-keys.1.gz
for size in 16 32 48 64 128 256; do
    expect "usr/share/icons/hicolor/${size}x${size}/apps/org.ambrel.Ambrel.png"
done

desktop-file-validate "$root/usr/share/applications/org.ambrel.Ambrel.desktop" ||
    failures=$((failures + 1))
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/org.ambrel.Ambrel.metainfo.xml" ||
    failures=$((failures + 1))

# man-db formats a page with nroff for the locale's character set: a glyph that the set lacks
# and that has no fallback is a warning, and a hole in the page.
for page in "$root"/usr/share/man/man1/*.1.gz; do
    for device in ascii latin1 utf8; do
        warnings=$(zcat "$page" | nroff -t -man -T"$device" -ww 2>&1 >/dev/null)
        if [ -n "$warnings" ]; then
            echo "$(basename "$page") in $device: $warnings"
            failures=$((failures + 1))
        fi
    done
    mandoc -T lint -W warning "$page" || failures=$((failures + 1))
done

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libstdc++6 libc6; do
    if [[ "$depends" != *"$library"* ]]; then
        echo "the package does not depend on $library: $depends"
        failures=$((failures + 1))
    fi
done

if [[ "$(dpkg-deb -f "$deb" Recommends)" != *qt6-wayland* ]]; then
    echo "the package does not recommend qt6-wayland"
    failures=$((failures + 1))
fi

if [ "$(printf '2\n+\n3\n=\n' | "$root/usr/bin/ambrel-keys" | tail -n 1)" != $'5\t' ]; then
    echo "the unpacked ambrel-keys does not calculate"
    failures=$((failures + 1))
fi
version=$(dpkg-deb -f "$deb" Version)
if [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/ambrel" --version)" != "ambrel ${version%-*}" ]; then
    echo "the unpacked ambrel does not answer --version without a display"
    failures=$((failures + 1))
fi
if ldd "$root/usr/bin/ambrel" | grep -q "not found"; then
    echo "the unpacked ambrel misses libraries"
    failures=$((failures + 1))
fi

[ "$failures" = 0 ] && echo "package $(basename "$deb"): all files in place"
exit $((failures > 0))
