#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that `bash build.sh package` made in the build directory (the
# argument, default: build): lintian finds no error or warning, every file is where a desktop
# and man expect it with Debian's modes, the desktop entry and the AppStream data validate,
# the man pages format cleanly in any locale as man and lintian format them, and the unpacked
# programs run. With AMBREL_DEBIAN13_ROOT naming the chroot that .ci/debian13.sh leaves, the
# AppStream data and the man pages are checked with Debian 13's tools as well; under CI
# (CI=true) that chroot is required.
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

# Debian's modes, whatever the builder's umask: 0755 for directories and programs, 0644 for
# the other files.
modes=$(dpkg-deb -c "$deb" | awk '
    $1 ~ /^d/ && $1 != "drwxr-xr-x" { print }
    $1 ~ /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print }
    $1 ~ /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print }')
if [ -n "$modes" ]; then
    echo "files with modes other than Debian's:"
    echo "$modes"
    failures=$((failures + 1))
fi

desktop-file-validate "$root/usr/share/applications/org.ambrel.Ambrel.desktop" ||
    failures=$((failures + 1))
metainfo=usr/share/metainfo/org.ambrel.Ambrel.metainfo.xml
appstreamcli validate --pedantic --no-net "$root/$metainfo" || failures=$((failures + 1))

# man_warnings PAGE ARGUMENTS...: what man writes on standard error as it formats the page,
# with this system's man or, with in_root set, the chroot's.
man_warnings() {
    local page=$1
    shift
    { "${in_root[@]}" env LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings "$@" -l "$page" >/dev/null; } 2>&1
}

# check_man_pages [CHROOT]: the man pages of the unpacked package, formatted with this
# system's man or the chroot's. As lintian does, man runs only the preprocessors that a page
# asks for in its first line (MANROFFSEQ empty), so a page with a table must ask for tbl;
# then it formats the page as lintian does and as man shows it for an ASCII, a Latin-1 and a
# UTF-8 terminal. Any warning fails: a glyph that the character set lacks and that has no
# fallback, or a table that tbl did not lay out, is a hole in the page.
check_man_pages() {
    local page_root=$root page warnings encoding found
    in_root=()
    if [ $# = 1 ]; then
        in_root=(chroot "$1")
        page_root=/tmp/ambrel-check-package
        rm -rf "${1:?}$page_root"
        mkdir -p "$1$page_root"
        cp -r "$root/usr" "$1$page_root/"
    fi
    for page in "$root"/usr/share/man/man1/*.1.gz; do
        page=${page#"$root"}
        warnings=$(man_warnings "$page_root$page" -E UTF-8 -Tutf8 -Z)
        for encoding in ASCII ISO-8859-1 UTF-8; do
            found=$(man_warnings "$page_root$page" -E "$encoding")
            warnings+=${found:+$'\n'$encoding: $found}
        done
        if [ -n "$warnings" ]; then
            echo "$(basename "$page")${1:+ in $1}: $warnings"
            failures=$((failures + 1))
        fi
    done
    [ $# = 0 ] || rm -rf "${1:?}$page_root"
}
check_man_pages
for page in "$root"/usr/share/man/man1/*.1.gz; do
    if zgrep -q '^\.TS' "$page" && [ "$(zcat "$page" | head -n 1)" != "'\\\" t" ]; then
        echo "$(basename "$page") has a table but does not begin with '\\\" t"
        failures=$((failures + 1))
    fi
    mandoc -T lint -W warning "$page" || failures=$((failures + 1))
done

# Debian 13's tools: AppStream 1.0's validator, which a store's linter runs, and groff 1.23.
# Without a homepage (the project has no public address yet) the validator warns
# url-homepage-missing; that alone is let pass and named, anything else fails.
debian13=${AMBREL_DEBIAN13_ROOT:-}
if [ -n "$debian13" ]; then
    check_man_pages "$debian13"
    mkdir -p "$debian13/tmp/ambrel-metainfo"
    cp "$root/$metainfo" "$debian13/tmp/ambrel-metainfo/"
    report=$(chroot "$debian13" appstreamcli validate --pedantic --no-net \
        "/tmp/ambrel-metainfo/$(basename "$metainfo")" 2>&1) || true
    rm -rf "$debian13/tmp/ambrel-metainfo"
    issues=$(grep -E '^[EWI]: ' <<<"$report" | grep -v ': url-homepage-missing$' || true)
    if [ -n "$issues" ] || ! grep -q 'Validation' <<<"$report"; then
        echo "AppStream $(chroot "$debian13" appstreamcli --version | grep -o '[0-9.]*$'):"
        echo "$report"
        failures=$((failures + 1))
    elif grep -q ': url-homepage-missing$' <<<"$report"; then
        echo "AppStream 1.0: the metainfo lacks only the homepage, <url type=\"homepage\">," \
            "which waits for the project's public address (see docs/BUILDING.md on packaging)"
    fi
elif [ "${CI:-}" = true ]; then
    echo "no Debian 13 chroot for its tools: AMBREL_DEBIAN13_ROOT is empty"
    failures=$((failures + 1))
fi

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
# What changed, where a user reads it: the changelog's newest entry and the metainfo's newest
# release are this version's, and the release says what changed.
newest_entry=$(zcat "$root/usr/share/doc/ambrel/changelog.Debian.gz" | head -n 1)
[[ "$newest_entry" == "ambrel ($version) "* ]] || {
    echo "the changelog's newest entry is not $version: $newest_entry"
    failures=$((failures + 1))
}
newest_release=$(sed -n '/<release /,/<\/release>/p' "$root/$metainfo" | sed '/<\/release>/q')
if [[ "$newest_release" != *"<release version=\"${version%-*}\""* ]] ||
    [[ "$newest_release" != *"<li>"* ]]; then
    echo "the metainfo's newest release is not ${version%-*} with a description: $newest_release"
    failures=$((failures + 1))
fi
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
