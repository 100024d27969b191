#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# run_under_wine.sh WINE PREFIX PROGRAM [ARGUMENT...]: runs a Windows program under Wine,
# without a display, with Wine's own messages off and the Wine prefix PREFIX, which the first
# run creates (one run at a time, so that tests started in parallel share it).
set -euo pipefail
wine=$1
export WINEPREFIX=$2
shift 2
export WINEDEBUG=-all
# No Mono or Gecko to offer and no desktop menus to write: nothing that would wait for a user.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset DISPLAY WAYLAND_DISPLAY

if [ ! -e "$WINEPREFIX.ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    # Its messages go to a log, shown only when it fails: a test's output stays its own.
    # shellcheck disable=SC2016 # the inner shell's own variables
    if ! flock "$WINEPREFIX.lock" bash -c \
        '[ -e "$WINEPREFIX.ready" ] || { "$1" wineboot --init && touch "$WINEPREFIX.ready"; }' \
        - "$wine" >"$WINEPREFIX.log" 2>&1; then
        echo "run_under_wine.sh: cannot create the Wine prefix $WINEPREFIX:" >&2
        cat "$WINEPREFIX.log" >&2
        exit 1
    fi
fi
exec "$wine" "$@"
