#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make_packages.sh OUT VERSION RELEASE_DATE SOURCE_DIR AMBREL_EXE KEYS_EXE KEYS_MAN_PAGE:
# what a Windows user downloads, in OUT: ambrel-VERSION-windows-x86_64.zip (a folder with
# both programs, stripped, the licence, README.txt and ambrel-keys' manual as text, with
# CRLF line ends) and ambrel-VERSION-setup.exe, the NSIS installer of the same files. Both
# are dated SOURCE_DATE_EPOCH (default: the release date, 12:00 UTC), so two builds give the
# same bytes.
set -euo pipefail
out=$1 version=$2 release_date=$3 source_dir=$4 ambrel_exe=$5 keys_exe=$6 keys_man_page=$7
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(date -u -d "$release_date 12:00" +%s)}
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
# README.md's section on the keyboard as plain text of at most 78 columns (a width counted in
# characters, not in UTF-8 bytes): the code marks dropped, the paragraphs filled again, each
# table in aligned columns; a table too wide for that has each row's last cell wrapped on
# the lines below the others.
keyboard=$(LC_ALL=C awk '
    function chars(text,    copy) { copy = text; return length(text) - gsub(/[\200-\277]/, "", copy) }
    function wrap(text, indent,    words, n, i, line, out) {
        n = split(text, words, " ")
        for (i = 1; i <= n; i++) {
            if (line != "" && chars(indent line " " words[i]) > 78) {
                out = out indent line "\n"
                line = words[i]
            } else line = (line == "" ? words[i] : line " " words[i])
        }
        return out indent line
    }
    function aligned(r, last,    c, line) {
        line = "    "
        for (c = 1; c <= last; c++) {
            line = line cell[r, c]
            if (c < last) line = line sprintf("%*s", widest[c] + 2 - chars(cell[r, c]), "")
        }
        sub(/ +$/, "", line)
        return line
    }
    function flush(    r, c, total) {
        total = 2
        for (c = 1; c <= columns[1]; c++) total += widest[c] + 2
        for (r = 1; r <= rows; r++) {
            if (total <= 78) print aligned(r, columns[r])
            else {
                print aligned(r, columns[r] - 1)
                print wrap(cell[r, columns[r]], "        ")
            }
        }
        rows = 0
        split("", widest)
    }
    function end_paragraph() { if (paragraph != "") print wrap(paragraph, ""); paragraph = "" }
    /^## / { if (inside) exit; inside = ($0 == "## Keyboard"); next }
    !inside { next }
    /^\| ---/ { next }
    /^\|/ {
        end_paragraph()
        line = $0
        gsub(/\\\|/, "\001", line)
        gsub(/`/, "", line)
        line = substr(line, 2, length(line) - 2)
        rows++
        columns[rows] = split(line, parts, "|")
        for (c = 1; c <= columns[rows]; c++) {
            text = parts[c]
            gsub(/^ +| +$/, "", text)
            gsub(/\001/, "|", text)
            cell[rows, c] = text
            if (chars(text) > widest[c]) widest[c] = chars(text)
        }
        next
    }
    {
        if (rows) flush()
        gsub(/`/, "")
        if ($0 == "") { end_paragraph(); print; next }
        paragraph = (paragraph == "" ? $0 : paragraph " " $0)
    }
    END { if (rows) flush(); end_paragraph() }
' "$source_dir/README.md")
if [ -z "$keyboard" ]; then
    echo "make_packages.sh: no section on the keyboard in README.md" >&2
    exit 1
fi
awk -v version="$version" -v keyboard="$keyboard" \
    '{ gsub(/@PROJECT_VERSION@/, version); if ($0 == "@AMBREL_KEYBOARD@") print keyboard; else print }' \
    "$source_dir/packaging/windows/README.txt.in" | crlf >"$files/README.txt"
groff -t -man -Tutf8 -P-cbou -rLL=78n -Wall "$keys_man_page" | crlf >"$files/ambrel-keys.txt"
find "$stage" -exec touch -h -d "@$epoch" {} +

rm -f "$out/$name-windows-x86_64.zip" "$out/$name-setup.exe"
# In the order of their names, not of the disk; -X: no owner, no access or change time.
mapfile -t entries < <(cd "$stage" && find "$name" -type f | LC_ALL=C sort)
(cd "$stage" && TZ=UTC zip -q -X -9 "$out/$name-windows-x86_64.zip" "${entries[@]}")
makensis -V2 -DVERSION="$version" -DFILES="$files" -DOUTFILE="$out/$name-setup.exe" \
    -DICON="$source_dir/app/icons/ambrel.ico" "$source_dir/packaging/windows/ambrel.nsi"
