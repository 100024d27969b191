#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# ambrel's command line: --help and --version answer without a display wherever they stand,
# Qt's own options are left to Qt with their values, an unknown option or argument anywhere
# ends with the usage on standard error, status 2, and without a display the program says
# so in one line and ends with status 1. The arguments: the version, then the command that
# runs the program, the program last (after an emulator such as Wine for a cross build). A
# Windows program always has a display, and writes CRLF, read here as LF.
set -u
version=$1
shift
ambrel=("$@")
on_windows=false
[[ "${ambrel[-1]}" == *.exe ]] && on_windows=true
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# check NAME STATUS STDOUT_PATTERN STDERR_PATTERN COMMAND...; an empty pattern checks nothing.
check() {
    local name=$1 status=$2 stdout_pattern=$3 stderr_pattern=$4 rc
    shift 4
    timeout 60 "$@" >"$out" 2>"$err"
    rc=$?
    if [ "$on_windows" = true ]; then
        sed -i 's/\r$//' "$out" "$err"
    fi
    if [ "$rc" != "$status" ] || { [ -n "$stdout_pattern" ] && ! grep -q -- "$stdout_pattern" "$out"; } ||
        { [ -n "$stderr_pattern" ] && ! grep -q -- "$stderr_pattern" "$err"; }; then
        echo "FAIL: $name (exit $rc, expected $status)"
        echo "stdout: $(head -c 400 "$out")"
        echo "stderr: $(head -c 400 "$err")"
        failures=$((failures + 1))
    fi
}
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
check "--help without a display" 0 "Usage: ambrel \[options\]" "" "${no_display[@]}" "${ambrel[@]}" --help
check "-h" 0 "--version" "" "${no_display[@]}" "${ambrel[@]}" -h
check "--version without a display" 0 "^ambrel $version$" "" "${no_display[@]}" "${ambrel[@]}" --version
check "Qt's options before --version" 0 "^ambrel $version$" "" \
    "${ambrel[@]}" -platform offscreen -style fusion --version
check "an unknown option" 2 "" "Unknown option 'bogus'" \
    env QT_QPA_PLATFORM=offscreen "${ambrel[@]}" --bogus
check "a single-dash word is one option" 2 "" "^ambrel: Unknown option 'bogus'\." \
    env QT_QPA_PLATFORM=offscreen "${ambrel[@]}" -bogus
check "-version" 0 "^ambrel $version$" "" "${no_display[@]}" "${ambrel[@]}" -version
check "-help" 0 "Usage: ambrel \[options\]" "" "${no_display[@]}" "${ambrel[@]}" -help
check "the usage follows the message and names ambrel, not the path started" 2 "" \
    "^Usage: ambrel \[options\]" env QT_QPA_PLATFORM=offscreen "${ambrel[@]}" -x
check "an argument" 2 "" "Unexpected argument 'file.txt'" \
    env QT_QPA_PLATFORM=offscreen "${ambrel[@]}" file.txt
check "--help names --format and --angles" 0 "--format <format>.*engineering" "" \
    "${no_display[@]}" "${ambrel[@]}" --help
check "a format that is none" 2 "" \
    "^ambrel: Unknown value 'scientific' of --format: write fixed, engineering or polar\.$" \
    env QT_QPA_PLATFORM=offscreen "${ambrel[@]}" --format scientific
check "a unit that is none" 2 "" "^ambrel: Unknown value 'Degrees' of --angles: write degrees or radians\.$" \
    env QT_QPA_PLATFORM=offscreen "${ambrel[@]}" -angles Degrees

# Qt's options that hold an h or a v, with and without their values, and unknown options
# first and last: NAME STATUS ARGUMENTS... (offscreen, so a started window would not end:
# each row ends before the window).
offscreen=(env QT_QPA_PLATFORM=offscreen)
rows=(
    "-reverse is Qt's|0|-reverse --version"
    "-stylesheet takes a file|0|-stylesheet /dev/null --version"
    "-platformtheme, -qwindowtitle and -geometry take values|0|-platformtheme x -qwindowtitle -h -geometry 10x10 --version"
    "-style=fusion and --platform|0|-style=fusion --platform offscreen -v"
    "-widgetcount, -nograb, -sync|0|-widgetcount -nograb -sync --help"
    "-testability|0|-testability -version"
    "a Qt option's value that looks like --help|0|-name --help --version"
    "an unknown option before --help|2|--bogus --help"
    "an unknown option after --version|2|--version --bogus"
    "an argument before --help|2|file.txt --help"
    "a Qt option without its value|2|-platform"
    "--format and --angles with their values|0|--format engineering -angles radians --version"
    "--format polar after --help|0|--help --format polar"
    "--format without its value|2|--format"
    "a wrong --angles before --version|2|--angles grad --version"
)
for row in "${rows[@]}"; do
    IFS='|' read -r name status arguments <<<"$row"
    read -ra words <<<"$arguments"
    check "$name" "$status" "" "" "${offscreen[@]}" "${ambrel[@]}" "${words[@]}"
done
check "--version wins over no display" 0 "^ambrel $version$" "" \
    "${no_display[@]}" "${ambrel[@]}" -reverse --version
check "an unknown option without a display" 2 "" "Unknown option 'bogus'" \
    "${no_display[@]}" "${ambrel[@]}" --bogus

[ "$on_windows" = true ] && exit $((failures > 0))

# no_display_line NAME COMMAND...: status 1 and one line on standard error, no abort.
no_display_line() {
    local name=$1
    shift
    check "$name" 1 "" "^ambrel: cannot open a display: " "$@"
    if [ "$(wc -l <"$err")" != 1 ]; then
        echo "FAIL: $name: not one line: $(head -c 400 "$err")"
        failures=$((failures + 1))
    fi
}
no_display_line "no display" "${no_display[@]}" "${ambrel[@]}"
no_display_line "an unknown platform" "${no_display[@]}" "${ambrel[@]}" -platform bogus
# A Wayland session has its runtime directory; without one, the Wayland library would say so
# itself, on a line of its own.
runtime_dir=$(mktemp -d)
no_display_line "a Wayland session without a compositor" \
    "${no_display[@]}" XDG_RUNTIME_DIR="$runtime_dir" WAYLAND_DISPLAY=ambrel-test-none "${ambrel[@]}"
rmdir "$runtime_dir"
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland*" >/dev/null &&
    ! grep -q "qt6-wayland" "$err"; then
    echo "FAIL: a Wayland session without the Wayland plugin: $(head -c 400 "$err")"
    failures=$((failures + 1))
fi
exit $((failures > 0))
