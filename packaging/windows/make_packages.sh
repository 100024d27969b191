#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make_packages.sh OUT VERSION RELEASE_DATE SOURCE_DIR AMBREL_EXE KEYS_EXE KEYS_MAN_PAGE:
# what a Windows user downloads, in OUT: ambrel-VERSION-windows-x86_64.zip (a folder with
# both programs, stripped, the licence, README.txt and ambrel-keys' manual as text, with
# CRLF line ends) and ambrel-VERSION-setup.exe, the NSIS installer of the same files. Both
# are dated SOURCE_DATE_EPOCH (default: the release date), so two builds give the same bytes.
set -euo pipefail
out=$1 version=$2 release_date=$3 source_dir=$4 ambrel_exe=$5 keys_exe=$6 keys_man_page=$7
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(date -u -d "$release_date" +%s)}
epoch=$SOURCE_DATE_EPOCH
name=ambrel-$version
stage=$out/windows-package
files=$stage/$name
rm -rf "$stage"
mkdir -p "$files"

crlf() { sed 's/$/\r/'; }

x86_64-w64-mingw32-strip -o "$files/ambrel.exe" "$ambrel_exe"
x86_64-w64-mingw32-strip -o "$files/ambrel-keys.exe" "$keys_exe"
crlf <"$source_dir/LICENSE" >"$files/LICENSE.txt"
# The keyboard table of README.md (the one table in its list of features, indented), as plain
# text in aligned columns: button, keys, button, keys ...
keyboard_table=$(sed -n 's/^  |\(.*\)|$/\1/p' "$source_dir/README.md" | grep -v -- '---' |
    tr -d '`' | LC_ALL=C awk -F'|' '{
        line = "    "
        for (i = 1; i <= NF; i++) {
            cell = $i
            gsub(/^ +| +$/, "", cell)
            # Bytes 0x80 to 0xbf continue a UTF-8 character: they take no column.
            shown = cell
            width = length(cell) - gsub(/[\200-\277]/, "", shown)
            line = line cell sprintf("%*s", (i % 2 ? 7 : 23) - width, "")
        }
        sub(/ +$/, "", line)
        print line
    }')
if [ -z "$keyboard_table" ]; then
    echo "make_packages.sh: no keyboard table in README.md" >&2
    exit 1
fi
awk -v version="$version" -v table="$keyboard_table" \
    '{ gsub(/@PROJECT_VERSION@/, version); if ($0 == "@AMBREL_KEYBOARD_TABLE@") print table; else print }' \
    "$source_dir/packaging/windows/README.txt.in" | crlf >"$files/README.txt"
groff -t -man -Tutf8 -P-cbou -rLL=78n -Wall "$keys_man_page" | crlf >"$files/ambrel-keys.txt"
find "$stage" -exec touch -h -d "@$epoch" {} +

rm -f "$out/$name-windows-x86_64.zip" "$out/$name-setup.exe"
# In the order of their names, not of the disk; -X: no owner, no access or change time.
mapfile -t entries < <(cd "$stage" && find "$name" -type f | LC_ALL=C sort)
(cd "$stage" && TZ=UTC zip -q -X -9 "$out/$name-windows-x86_64.zip" "${entries[@]}")
makensis -V2 -DVERSION="$version" -DFILES="$files" -DOUTFILE="$out/$name-setup.exe" \
    -DICON="$source_dir/app/icons/ambrel.ico" "$source_dir/packaging/windows/ambrel.nsi"
