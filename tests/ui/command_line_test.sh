#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# ambrel's command line: --help and --version answer without a display, Qt's own options are
# taken, and an unknown option or argument ends with the usage on standard error, status 2.
set -u
ambrel=$1
version=$2
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# check NAME STATUS STDOUT_PATTERN STDERR_PATTERN COMMAND...; an empty pattern checks nothing.
check() {
    local name=$1 status=$2 stdout_pattern=$3 stderr_pattern=$4 rc
    shift 4
    timeout 20 "$@" >"$out" 2>"$err"
    rc=$?
    if [ "$rc" != "$status" ] || { [ -n "$stdout_pattern" ] && ! grep -q -- "$stdout_pattern" "$out"; } ||
        { [ -n "$stderr_pattern" ] && ! grep -q -- "$stderr_pattern" "$err"; }; then
        echo "FAIL: $name (exit $rc, expected $status)"
        echo "stdout: $(head -c 400 "$out")"
        echo "stderr: $(head -c 400 "$err")"
        failures=$((failures + 1))
    fi
}
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
check "--help without a display" 0 "Usage: ambrel \[options\]" "" "${no_display[@]}" "$ambrel" --help
check "-h" 0 "--version" "" "${no_display[@]}" "$ambrel" -h
check "--version without a display" 0 "^ambrel $version$" "" "${no_display[@]}" "$ambrel" --version
check "Qt's options before --version" 0 "^ambrel $version$" "" \
    "$ambrel" -platform offscreen -style fusion --version
check "an unknown option" 2 "" "Unknown option 'bogus'" \
    env QT_QPA_PLATFORM=offscreen "$ambrel" --bogus
check "the usage follows the message and names ambrel, not the path started" 2 "" \
    "^Usage: ambrel \[options\]" env QT_QPA_PLATFORM=offscreen "$ambrel" -x
check "an argument" 2 "" "Unexpected argument 'file.txt'" \
    env QT_QPA_PLATFORM=offscreen "$ambrel" file.txt
exit $((failures > 0))
