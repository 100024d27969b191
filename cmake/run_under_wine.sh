#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# run_under_wine.sh WINE PREFIX PROGRAM [ARGUMENT...]: runs a Windows program under Wine,
# without a display (unless AMBREL_WINE_DISPLAY names one), with Wine's own messages off and
# the Wine prefix PREFIX, which the first run creates (one run at a time, so that tests
# started in parallel share it), with Wine's Tahoma, the font Qt's windows platform asks for.
# Wine hands no QT_* variable on to the program, only WINEQT_*, as QT_*: each QT_* variable
# is passed on so. The offscreen platform on Windows finds fonts only in QT_QPA_FONTDIR,
# which names the DejaVu fonts unless it is set.
set -euo pipefail
wine=$1
export WINEPREFIX=$2
shift 2
export WINEDEBUG=-all
# No Mono or Gecko to offer and no desktop menus to write: nothing that would wait for a user.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
unset WAYLAND_DISPLAY
if [ -n "${AMBREL_WINE_DISPLAY:-}" ]; then
    export DISPLAY=$AMBREL_WINE_DISPLAY
else
    unset DISPLAY
fi
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-Z:/usr/share/fonts/truetype/dejavu}
# Qt Test writes to the debugger's channel unless told otherwise.
export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}
while IFS= read -r variable; do
    export "WINE$variable=${!variable}"
done < <(compgen -e | grep '^QT_')

if [ ! -e "$WINEPREFIX.ready" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    # Its messages go to a log, shown only when it fails: a test's output stays its own.
    # shellcheck disable=SC2016 # the inner shell's own variables
    if ! flock "$WINEPREFIX.lock" bash -c \
        'fonts=$WINEPREFIX/drive_c/windows/Fonts
        [ -e "$WINEPREFIX.ready" ] || { "$1" wineboot --init && mkdir -p "$fonts" &&
            cp /usr/share/wine/fonts/tahoma*.ttf "$fonts" && touch "$WINEPREFIX.ready"; }' \
        - "$wine" >"$WINEPREFIX.log" 2>&1; then
        echo "run_under_wine.sh: cannot create the Wine prefix $WINEPREFIX:" >&2
        cat "$WINEPREFIX.log" >&2
        exit 1
    fi
fi
if [ -n "${AMBREL_WINE_DISPLAY:-}" ]; then
    exec "$wine" "$@"
fi
# On a busy machine Wine can take too long to start its desktop; a Qt program then has no
# window for its event loop's timers, says so at once, and waits for timers that never come.
# Such a run, when it fails, says nothing of the program: it runs once more.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
for attempt in 1 2; do
    status=0
    "$wine" "$@" 2> >(tee "$errors" >&2) || status=$?
    wait $!
    if [ "$status" = 0 ] || [ "$attempt" = 2 ] || ! grep -q 'internal window failed' "$errors"; then
        exit "$status"
    fi
    echo "run_under_wine.sh: Wine gave the program no window for its timers; running it again" >&2
done
