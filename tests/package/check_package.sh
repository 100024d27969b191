#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in BUILD_DIR (default: build), unpacks it into a scratch root and
# checks that every file is where a desktop expects it, that the desktop entry and the
# AppStream data validate, and that the unpacked programs run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build_dir=${1:-build}

rm -f "$build_dir"/ambrel_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
deb=$(ls "$build_dir"/ambrel_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

failures=0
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
for size in 16 32 48 64 128 256; do
    expect "usr/share/icons/hicolor/${size}x${size}/apps/org.ambrel.Ambrel.png"
done

desktop-file-validate "$root/usr/share/applications/org.ambrel.Ambrel.desktop" ||
    failures=$((failures + 1))
appstreamcli validate --no-net "$root/usr/share/metainfo/org.ambrel.Ambrel.metainfo.xml" ||
    failures=$((failures + 1))

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libstdc++6 libc6; do
    if [[ "$depends" != *"$library"* ]]; then
        echo "the package does not depend on $library: $depends"
        failures=$((failures + 1))
    fi
done

if [ "$(printf '2\n+\n3\n=\n' | "$root/usr/bin/ambrel-keys" | tail -n 1)" != $'5\t' ]; then
    echo "the unpacked ambrel-keys does not calculate"
    failures=$((failures + 1))
fi
if ldd "$root/usr/bin/ambrel" | grep -q "not found"; then
    echo "the unpacked ambrel misses libraries"
    failures=$((failures + 1))
fi

[ "$failures" = 0 ] && echo "package $(basename "$deb"): all files in place"
exit $((failures > 0))
