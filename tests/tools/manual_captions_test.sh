#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every ASCII spelling that ambrel-keys(1) shows in its table of keys, formatted as man
# formats it for an ASCII, a Latin-1 and a UTF-8 terminal (with tty-char's fallbacks), is a
# key that ambrel-keys takes, in the C locale and in a UTF-8 one. The arguments: the page
# (docs/ambrel-keys.1 in the build directory) and the command that runs ambrel-keys.
set -euo pipefail
page=$1
shift
command -v groff >/dev/null || {
    echo "groff is missing (bash build.sh test installs groff-base)" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
}

failures=0
checked=0
for device in ascii latin1 utf8; do
    # The rows of the table: from its head to the first empty line; the columns stand two
    # spaces or more apart.
    captions=$(groff -t -mtty-char -man -T"$device" -P-cbou "$page" 2>/dev/null | LC_ALL=C awk '
        /^ +Name +Caption +Key *$/ { table = 1; next }
        table && /^ *$/ { exit }
        table { sub(/^ +/, ""); split($0, column, /  +/); print column[2] }')
    [ -n "$captions" ] || {
        echo "no table of keys in the page formatted for $device"
        failures=$((failures + 1))
        continue
    }
    while IFS= read -r cell; do
        # A range such as "0 ... 9" names keys shown elsewhere.
        [[ "$cell" == *...* ]] && continue
        spellings=${cell// or /$'\n'}
        while IFS= read -r spelling; do
            LC_ALL=C grep -q '^[[:print:]]*$' <<<"$spelling" || continue
            for locale in C C.UTF-8; do
                checked=$((checked + 1))
                if ! printf '%s\n' "$spelling" | LC_ALL=$locale "$@" >/dev/null 2>&1; then
                    echo "the $device page shows \"$spelling\", which ambrel-keys refuses" \
                        "under LC_ALL=$locale"
                    failures=$((failures + 1))
                fi
            done
        done <<<"$spellings"
    done <<<"$captions"
done
echo "$checked spellings checked"
exit $((failures > 0))
