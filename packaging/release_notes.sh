#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# release_notes.sh debian|rpm|appstream VERSION DATE MAINTAINER: the notes of every release
# in packaging/releases/, newest first, as the Debian changelog, the RPM's %changelog or the
# metainfo's <release> elements. A release's file, VERSION.txt, says "released YYYY-MM-DD"
# and lists what changed: an item a line that begins with "- ", continued on lines that
# begin with two blanks, at most 76 characters each. The newest must be the release that
# CMakeLists.txt names, VERSION of DATE.
set -euo pipefail
format=$1 version=$2 date=$3 maintainer=$4
releases=$(dirname "${BASH_SOURCE[0]}")/releases

fail() {
    echo "release_notes.sh: $*" >&2
    exit 1
}
# (A here-string, not a process substitution: a build root without /proc has no /dev/fd.)
mapfile -t versions <<<"$(cd "$releases" && for f in *.txt; do echo "${f%.txt}"; done | sort -V -r)"
[ "${versions[0]:-}" = "$version" ] ||
    fail "no notes for $version: packaging/releases/$version.txt (newest: ${versions[0]:-none})"

# check FILE: each line a comment, the date, an item or its continuation, none too long.
check() {
    LC_ALL=C awk -v file="$1" '
        /^#/ || /^released / { next }
        {
            if (/^- / || (/^  [^ ]/ && items)) items++
            else bad = "neither an item (\"- \") nor its continuation (\"  \")"
            # Characters, not bytes: the continuation bytes of UTF-8 do not count.
            copy = $0
            if (length($0) - gsub(/[\200-\277]/, "", copy) > 76) bad = "longer than 76 characters"
        }
        bad { print file ":" NR ": " bad >"/dev/stderr"; exit 1 }
        END { if (!items) { print file ": lists nothing" >"/dev/stderr"; exit 1 } }
    ' "$1"
}
# list FILE: the items and their continuations.
list() { grep -E '^(- |  [^ ])' "$1"; }

first=1
for release in "${versions[@]}"; do
    file=$releases/$release.txt
    released=$(sed -n 's/^released \([0-9-]*\)$/\1/p' "$file")
    [[ "$released" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || fail "$file: no line \"released YYYY-MM-DD\""
    [ "$release" != "$version" ] || [ "$released" = "$date" ] ||
        fail "$file says released $released, CMakeLists.txt $date"
    check "$file"
    case "$format" in
    debian)
        [ "$first" = 1 ] || echo
        printf 'ambrel (%s-1) unstable; urgency=medium\n\n' "$release"
        # Each item a "  * " line, continued with four blanks.
        list "$file" | sed -e 's/^  /    /' -e 's/^- /  * /'
        printf '\n -- %s  %s\n' "$maintainer" \
            "$(LC_ALL=C date -u -d "$released 12:00" '+%a, %d %b %Y %H:%M:%S +0000')"
        ;;
    rpm)
        [ "$first" = 1 ] || echo
        printf '* %s %s - %s-1\n' "$(LC_ALL=C date -u -d "$released" '+%a %b %d %Y')" \
            "$maintainer" "$release"
        # rpm expands macros in the changelog: a percent sign is written twice.
        list "$file" | sed -e 's/%/%%/g'
        ;;
    appstream)
        printf '    <release version="%s" date="%s">\n      <description>\n        <ul>\n' \
            "$release" "$released"
        list "$file" | sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' |
            awk '/^- / { if (item != "") print "          <li>" item "</li>"; item = substr($0, 3); next }
                 { item = item " " substr($0, 3) }
                 END { print "          <li>" item "</li>" }'
        printf '        </ul>\n      </description>\n    </release>\n'
        ;;
    *) fail "unknown format $format" ;;
    esac
    first=0
done
