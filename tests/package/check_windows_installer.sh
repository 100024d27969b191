#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# check_windows_installer.sh BUILD_DIR: the Windows packages that `bash build.sh windows`
# made. The ZIP holds its five files, ambrel.exe a Windows GUI program with its icon and
# version that needs no DLL of MinGW's or Qt's (one C++ runtime, linked in); made
# again elsewhere, both packages come out the same bytes. Under Wine, in a fresh prefix of its
# own: a silent install (/S) puts the programs, the Start-menu entry and the uninstall entry
# in place, the installed ambrel.exe answers --version, and a silent uninstall leaves nothing
# behind: no file on the prefix's disk outside the users' and temporary folders that was not
# there before, and no uninstall entry in the registry. A Wine command that hangs is ended at a
# deadline and tried once more.
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
release_date=$(sed -n 's/^set(AMBREL_RELEASE_DATE \(.*\))$/\1/p' "$source_dir/CMakeLists.txt")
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
# The README is read in Notepad or a console of 80 columns: no line wider than 78 characters.
wide=$(tr -d '\r' <"$work/zip/ambrel-$version/README.txt" |
    LC_ALL=C.UTF-8 awk 'length($0) > 78 { print NR ": " $0 }')
[ -z "$wide" ] || fail "README.txt has lines wider than 78 characters: $wide"

# The same bytes again, from a directory of another name.
bash "$source_dir/packaging/windows/make_packages.sh" "$work/again" "$version" "$release_date" \
    "$source_dir" "$build/app/ambrel.exe" "$build/tools/ambrel-keys.exe" \
    "$build/docs/ambrel-keys.1"
for package in "$zip" "$setup"; do
    cmp -s "$package" "$work/again/$(basename "$package")" ||
        fail "$(basename "$package") is not the same when made again"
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

program_files=$WINEPREFIX/drive_c/Program\ Files/Ambrel
start_menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Ambrel.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Ambrel'
in_wine 180 "$wine" "$setup" /S || fail "the silent install ended with status $?"
for file in ambrel.exe ambrel-keys.exe LICENSE.txt README.txt ambrel-keys.txt uninstall.exe; do
    [ -f "$program_files/$file" ] || fail "not installed: Program Files/Ambrel/$file"
done
[ -f "$start_menu" ] || fail "no Start-menu entry"
entry=$(timeout 60 "$wine" reg query "$uninstall_key" /v DisplayVersion /reg:64 2>/dev/null || true)
[[ "$entry" == *"$version"* ]] || fail "no uninstall entry with the version: $entry"
answer=$(timeout 60 "$wine" "C:\\Program Files\\Ambrel\\ambrel.exe" --version | tr -d '\r' || true)
[ "$answer" = "ambrel $version" ] || fail "the installed ambrel.exe --version says '$answer'"

in_wine 180 "$wine" "C:\\Program Files\\Ambrel\\uninstall.exe" /S ||
    fail "the silent uninstall ended with status $?"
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
