#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# wine_window_test.sh RUN_UNDER_WINE WINE PREFIX AMBREL_EXE KEYS_EXE: the real ambrel.exe,
# with Qt's windows platform, under Wine on a desktop of its own (Xvfb and openbox) with a
# German keyboard layout: keys typed with xdotool (AltGr+Q, which types @ and so presses √a;
# a complex chain; Alt+H then A, which opens About and leaves the entry as it was, A being
# arg a's key; a function key; an overflow whose error box is answered with Return; a key
# after it), each result copied with Ctrl+C, read back from the X clipboard with xclip and
# compared with what ambrel-keys.exe answers to the same keys; then Alt+F4
# ends the program with status 0. The program runs in a Wine prefix of its own,
# PREFIX-desktop, made by the first run. AMBREL_SCREENSHOT_DIR, when set, receives
# windows-wine.png, the window after the chain. A missing tool skips the test (status 77),
# under CI (CI=true) it fails; a session in which Wine hangs is ended and tried once more.
set -euo pipefail
run_under_wine=$1 wine=$2 prefix=$3 ambrel_exe=$4 keys_exe=$5

missing() {
    echo "wine_window_test: $1 is missing (bash build.sh windows installs it)" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
}
for tool in Xvfb openbox xdotool xclip import setxkbmap; do
    command -v "$tool" >/dev/null || missing "$tool"
done

# shellcheck source=/dev/null
. "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

# wait_until SECONDS COMMAND...: whether the command succeeds within that time.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}

# shellcheck disable=SC2154 # desktop.sh makes work
start_desktop "$work"
# A German keyboard, which Wine takes over as it starts: xdotool types each key below by its
# character, and AltGr+Q types @.
setxkbmap -layout de

# What ambrel-keys.exe shows in the entry line after these commands, one per argument.
keys_entry() {
    printf '%s\n' "$@" | "$run_under_wine" "$wine" "$prefix" "$keys_exe" | tail -n 1 | cut -f 1
}

ambrel_windows() { xdotool search --onlyvisible --name '^Ambrel$'; }
about_shown() { xdotool search --onlyvisible --name '^About "Ambrel"$' >/dev/null; }
about_gone() { ! about_shown; }
windows_shown() { [ "$(ambrel_windows | wc -l)" = "$1" ]; }
clipboard_is() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$1" ]; }

failures=0
# copied_entry_is WHAT EXPECTED: Ctrl+C puts the entry line on the X clipboard.
copied_entry_is() {
    xdotool key ctrl+c
    if ! wait_until 5 clipboard_is "$2"; then
        echo "FAIL: $1: the clipboard holds '$(xclip -o -selection clipboard 2>&1 | head -c 200)'," \
            "ambrel-keys shows '$2'"
        failures=$((failures + 1))
    fi
}

# One session: 0 when it ran to its end (failures counts what failed), 2 when Wine hung.
session() {
    AMBREL_WINE_DISPLAY=$DISPLAY "$run_under_wine" "$wine" "$prefix-desktop" "$ambrel_exe" \
        >"$work/ambrel.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    # The first run makes the Wine prefix too.
    if ! wait_until 120 windows_shown 1; then
        echo "the window did not appear: $(cat "$work/ambrel.log")"
        kill "$pid" 2>/dev/null
        return 2
    fi
    local window
    window=$(ambrel_windows)
    xdotool windowactivate --sync "$window"
    # Out of the way, so that no button is drawn hovered.
    xdotool mousemove 0 0

    # AltGr+Q types @, √a's key; Wine takes AltGr held only once the keys before it are in.
    # Under Wine the key code of a letter typed with AltGr and then alone can stay that of the
    # other: the character decides.
    xdotool key --delay 50 3 i 4
    sleep 0.5
    xdotool key ISO_Level3_Shift+q
    copied_entry_is "AltGr+Q (@, √a) on a German keyboard" "$(keys_entry 3 +i 4 sqrt)"

    local chain=(3 +i 4 x 2 "=")
    xdotool key --delay 50 Escape 3 i 4 asterisk 2 Return
    local expected
    expected=$(keys_entry "${chain[@]}")
    [ "$expected" = 6+8i ] || { echo "FAIL: ambrel-keys gives '$expected' for 3 +i 4 x 2 ="; failures=$((failures + 1)); }
    copied_entry_is "the chain 3 +i 4 x 2 =" "$expected"
    if [ -n "${AMBREL_SCREENSHOT_DIR:-}" ]; then
        mkdir -p "$AMBREL_SCREENSHOT_DIR"
        import -window "$window" -frame "$AMBREL_SCREENSHOT_DIR/windows-wine.png"
    fi

    # In the open Help menu, A is About's letter, not arg a.
    xdotool key alt+h
    sleep 1
    xdotool key a
    if wait_until 20 about_shown; then
        xdotool key Return
        if ! wait_until 20 about_gone; then
            echo "FAIL: Return did not close the About box"
            failures=$((failures + 1))
        fi
    else
        echo "FAIL: Alt+H then A did not open About"
        failures=$((failures + 1))
    fi
    xdotool windowactivate --sync "$window"
    copied_entry_is "the entry after Alt+H, A" "$expected"

    xdotool key q
    copied_entry_is "a² (Q) on the result" "$(keys_entry "${chain[@]}" a2)"

    # 10^100 cubed twice overflows: the error box comes up beside the window.
    local zeros=()
    for _ in $(seq 100); do zeros+=(0); done
    xdotool key Escape 1
    xdotool key --delay 5 "${zeros[@]}"
    xdotool key numbersign numbersign
    if ! wait_until 20 windows_shown 2; then
        echo "FAIL: no error box after an overflow"
        failures=$((failures + 1))
    fi
    xdotool key Return
    if ! wait_until 20 windows_shown 1; then
        echo "FAIL: Return did not close the error box"
        failures=$((failures + 1))
    fi
    xdotool windowactivate --sync "$window"
    xdotool key 2
    copied_entry_is "a key after the error box" \
        "$(keys_entry "${chain[@]}" a2 CA 1 "${zeros[@]}" a3 a3 2)"

    xdotool key alt+F4
    local deadline=$((SECONDS + 30)) status=0
    while kill -0 "$pid" 2>/dev/null; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "Alt+F4 did not end the program"
            kill "$pid" 2>/dev/null
            return 2
        fi
        sleep 0.2
    done
    wait "$pid" || status=$?
    if [ "$status" != 0 ]; then
        echo "FAIL: the program ended with status $status: $(cat "$work/ambrel.log")"
        failures=$((failures + 1))
    fi
}

session_status=0
session || session_status=$?
if [ "$session_status" = 2 ]; then
    echo "Wine hung; once more"
    failures=0
    session_status=0
    session || session_status=$?
fi
[ "$session_status" = 0 ] && [ "$failures" = 0 ]
