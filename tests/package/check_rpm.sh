#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the RPM with CPack in a build directory of the default configuration (the argument,
# default: build) and checks it: its name, licence, summary and description, that it owns
# no directory but its own, that the Debian package's own files stay out, and rpmlint.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build_dir=${1:-build}

rm -f "$build_dir"/ambrel-*.rpm
(cd "$build_dir" && cpack -G RPM >/dev/null)
version=$(sed -n 's/^project(ambrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
rpm_file="$build_dir/ambrel-$version-1.x86_64.rpm"
failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}
[ -f "$rpm_file" ] || { echo "no $rpm_file: $(ls "$build_dir"/*.rpm)"; exit 1; }

field() { rpm -qp --qf "%{$1}" "$rpm_file"; }
[ "$(field LICENSE)" = GPL-3.0-or-later ] || fail "licence: $(field LICENSE)"
[ "$(field SUMMARY)" = "Calculator for complex numbers" ] || fail "summary: $(field SUMMARY)"
[[ "$(field DESCRIPTION)" == "Ambrel is a small desktop calculator"*ambrel-keys* ]] ||
    fail "description: $(field DESCRIPTION)"

files=$(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$rpm_file")
directories=$(grep '^d' <<<"$files" | cut -d' ' -f2)
[ "$directories" = /usr/share/licenses/ambrel ] || fail "directories owned: $directories"
for debian_only in /usr/share/lintian /usr/share/doc; do
    if grep -q " $debian_only/" <<<"$files"; then
        fail "a Debian package's file: $(grep " $debian_only/" <<<"$files")"
    fi
done
[ "$(rpm -qp --licensefiles "$rpm_file")" = /usr/share/licenses/ambrel/LICENSE ] ||
    fail "licence file: $(rpm -qp --licensefiles "$rpm_file")"

rpmlint -c tests/package/rpmlint.toml "$rpm_file" || failures=$((failures + 1))

[ "$failures" = 0 ] && echo "package $(basename "$rpm_file"): as a packager wants it"
exit $((failures > 0))
