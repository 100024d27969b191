#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# check_windows_installer.sh BUILD_DIR: the Windows packages that `bash build.sh windows`
# made. The ZIP holds its five files, ambrel.exe a Windows GUI program with its icon and
# version that needs no DLL of MinGW's or Qt's (one C++ runtime, linked in), README.txt
# within 78 columns; built again later from a copy of the sources elsewhere, both programs and
# both packages come out the same bytes. Under Wine, in a fresh prefix of its own: a silent
# install (/S) puts the programs, the Start-menu entry and the uninstall entry with the
# installed size in place, and the installed ambrel.exe answers --version; while ambrel.exe
# runs, an upgrade and an uninstall wait for it, changing nothing, and go on once it has
# ended; the uninstall leaves nothing behind: no file on the prefix's disk outside the users'
# and temporary folders that was not there before, and no uninstall entry in the registry. A
# Wine command that hangs is ended at a deadline and tried once more.
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$build/ambrel-$version-windows-x86_64.zip
setup=$build/ambrel-$version-setup.exe
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The ZIP's files, and ambrel.exe's PE header: subsystem 2 (Windows GUI), an icon resource.
expected_files="ambrel-$version/LICENSE.txt
ambrel-$version/README.txt
ambrel-$version/ambrel-keys.exe
ambrel-$version/ambrel-keys.txt
ambrel-$version/ambrel.exe"
files=$(unzip -Z1 "$zip")
[ "$files" = "$expected_files" ] || fail "the ZIP holds: $files"
unzip -q "$zip" -d "$work/zip"
exe=$work/zip/ambrel-$version/ambrel.exe
headers=$(x86_64-w64-mingw32-objdump -p "$exe")
grep -q '^Subsystem[[:space:]]*00000002' <<<"$headers" || fail "ambrel.exe is no Windows GUI program"
# The resource directory's first level names the types: 3 RT_ICON, 14 RT_GROUP_ICON and
# 16 RT_VERSION.
resource_types=$(sed -n '/The .rsrc Resource Directory section/,$s/^0[0-9a-f][0-9a-f]   Entry: ID: //p' \
    <<<"$headers" | cut -d, -f1 | tr '\n' ' ')
# One C++ runtime, linked in like Qt: no DLL but Windows' own.
bundled_dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$headers" |
    grep -i -E '^(lib|qt|Qt6)' || true)
[ -z "$bundled_dlls" ] || fail "ambrel.exe needs DLLs beside it: $bundled_dlls"
for type in 0x000003 0x00000e 0x000010; do
    [[ "$resource_types" == *$type* ]] || fail "ambrel.exe lacks resource type $type: $resource_types"
done
for text in README.txt LICENSE.txt ambrel-keys.txt; do
    lines=$(wc -l <"$work/zip/ambrel-$version/$text")
    crlf=$(grep -c $'\r$' "$work/zip/ambrel-$version/$text" || true)
    if [ "$lines" = 0 ] || [ "$lines" != "$crlf" ]; then
        fail "$text: $crlf of $lines lines end in CRLF"
    fi
done
# The README is read in Notepad or a console of 80 columns: no line wider than 78 characters,
# counted as characters, not as UTF-8 bytes (the bytes after a character's first do not count).
wide=$(tr -d '\r' <"$work/zip/ambrel-$version/README.txt" |
    LC_ALL=C awk '{ copy = $0 } length($0) - gsub(/[\200-\277]/, "", copy) > 78 { print NR ": " $0 }')
[ -z "$wide" ] || fail "README.txt has lines wider than 78 characters: $wide"

# The same bytes again: the programs and both packages built a second time, later, from a
# copy of the sources in another directory into another build directory, with the same Qt
# and configuration (the tests are configured, not built).
mkdir "$work/sources"
(cd "$source_dir" && tar --exclude=./.git --exclude-tag-all=CMakeCache.txt -cf - .) |
    tar -xf - -C "$work/sources"
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
# shellcheck disable=SC2086 # CMAKE_ARGS is a list of options
if ! cmake -S "$work/sources" -B "$work/again" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$(cached CMAKE_TOOLCHAIN_FILE)" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$work/sources/cmake/mingw-w64-x86_64.cmake" \
    -DAMBREL_BUILD_TESTS="$(cached AMBREL_BUILD_TESTS)" -DAMBREL_BUILD_BENCHMARKS=OFF \
    -DAMBREL_GTEST_SOURCE_DIR="$(cached AMBREL_GTEST_SOURCE_DIR)" ${CMAKE_ARGS:-} \
    >"$work/again.log" 2>&1 ||
    ! cmake --build "$work/again" --target windows_packages >>"$work/again.log" 2>&1; then
    cat "$work/again.log"
    fail "the second build failed"
fi
for built in app/ambrel.exe tools/ambrel-keys.exe "$(basename "$zip")" "$(basename "$setup")"; do
    cmp -s "$build/$built" "$work/again/$built" ||
        fail "$built is not the same when built again elsewhere"
done

export WINEPREFIX=$build/wine-prefix-installer WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
# in_wine SECONDS COMMAND...: the command in the prefix, then every process it started has
# ended; ended by its process ID at the deadline and started once more.
in_wine() {
    local seconds=$1 attempt status
    shift
    for attempt in 1 2; do
        status=0
        timeout "$seconds" "$@" && timeout "$seconds" "$wineserver" -w || status=$?
        [ "$status" != 124 ] && return "$status"
        echo "Wine hung (attempt $attempt): $*"
    done
    return 1
}
rm -rf "$WINEPREFIX"
in_wine 180 "$wine" wineboot --init >"$work/wineboot.log" 2>&1 || {
    cat "$work/wineboot.log"
    exit 1
}
# The prefix's disk, but for the users' folders and the temporary files (Wine's own).
snapshot() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./users -prune -o -path ./windows/temp -prune -o \
        -print | LC_ALL=C sort)
}
snapshot >"$work/before"
# Wine's display driver that needs no display: ambrel.exe runs with its window unseen.
timeout 60 "$wine" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null

program_files=$WINEPREFIX/drive_c/Program\ Files/Ambrel
start_menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Ambrel.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ambrel'
installed_files=(ambrel.exe ambrel-keys.exe LICENSE.txt README.txt ambrel-keys.txt uninstall.exe)
in_wine 180 "$wine" "$setup" /S || fail "the silent install ended with status $?"
for file in "${installed_files[@]}"; do
    [ -f "$program_files/$file" ] || fail "not installed: Program Files/Ambrel/$file"
done
[ -f "$start_menu" ] || fail "no Start-menu entry"
entry=$(timeout 60 "$wine" reg query "$uninstall_key" /v DisplayVersion /reg:64 2>/dev/null || true)
[[ "$entry" == *"$version"* ]] || fail "no uninstall entry with the version: $entry"
# The size Settings > Apps shows, in KiB: the installed files'.
size=$(timeout 60 "$wine" reg query "$uninstall_key" /v EstimatedSize /reg:64 2>/dev/null |
    sed -n 's/.*REG_DWORD[[:space:]]*0x\([0-9a-fA-F]*\).*/\1/p' || true)
used=$(du -sk "$program_files" | cut -f1)
if [ -z "$size" ] || [ $((16#$size * 10)) -lt $((used * 9)) ] || [ $((16#$size)) -gt "$used" ]; then
    fail "the uninstall entry's EstimatedSize is '$size' (hexadecimal KiB) for $used KiB"
fi
answer=$(timeout 60 "$wine" "C:\\Program Files\\Ambrel\\ambrel.exe" --version | tr -d '\r' || true)
[ "$answer" = "ambrel $version" ] || fail "the installed ambrel.exe --version says '$answer'"

# start_ambrel: the installed ambrel.exe in the background, once its file is mapped, as a
# running program's is; its PID in ambrel_pid. end_ambrel: ended by that PID.
start_ambrel() {
    "$wine" "C:\\Program Files\\Ambrel\\ambrel.exe" >>"$work/ambrel.log" 2>&1 &
    ambrel_pid=$!
    for _ in $(seq 300); do
        grep -q 'Ambrel/ambrel.exe' "/proc/$ambrel_pid/maps" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "ambrel.exe did not start: $(cat "$work/ambrel.log")"
}
end_ambrel() {
    kill "$ambrel_pid" 2>/dev/null || true
    wait "$ambrel_pid" 2>/dev/null || true
}
# An upgrade while Ambrel runs waits for it, replacing nothing meanwhile, then installs.
start_ambrel
written=$(stat -c %Y "$program_files/ambrel.exe")
timeout 180 "$wine" "$setup" /S &
setup_pid=$!
sleep 3
kill -0 "$setup_pid" 2>/dev/null || fail "the upgrade did not wait for the running ambrel.exe"
[ "$(stat -c %Y "$program_files/ambrel.exe")" = "$written" ] ||
    fail "the upgrade wrote ambrel.exe while it ran"
end_ambrel
status=0
wait "$setup_pid" || status=$?
[ "$status" = 0 ] || fail "the upgrade ended with status $status once ambrel.exe had ended"
timeout 60 "$wineserver" -w || true

# An uninstall while Ambrel runs waits for it, removing nothing meanwhile, then removes all.
start_ambrel
timeout 60 "$wine" "C:\\Program Files\\Ambrel\\uninstall.exe" /S ||
    fail "the silent uninstall ended with status $?"
sleep 3
for file in "${installed_files[@]}"; do
    [ -f "$program_files/$file" ] || fail "removed while ambrel.exe runs: $file"
done
end_ambrel
# The uninstaller runs on from a copy of itself in the temporary folder.
in_wine 180 true || fail "the uninstall did not end once ambrel.exe had ended"
[ ! -e "$program_files" ] || fail "left behind: $(cd "$program_files" && ls)"
[ ! -e "$start_menu" ] || fail "left behind: the Start-menu entry"
# The one registry key the installer writes.
if timeout 60 "$wine" reg query "$uninstall_key" /reg:64 >/dev/null 2>&1; then
    fail "left behind: the uninstall entry"
fi
snapshot >"$work/after"
diff "$work/before" "$work/after" >"$work/left" || fail "left behind: $(cat "$work/left")"
timeout 60 "$wineserver" -w || true
exit $((failures > 0))
