# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts. Sourcing makes `work`, a new directory, and `pids`, an
# array for the PIDs of what the script starts: when the script exits, each is ended and the
# directory removed. start_desktop WORK: an Xvfb display of its own and the openbox window
# manager on it, their logs in WORK, their PIDs added to pids, DISPLAY exported. When either
# does not come up within 10 s, it prints the display, Xvfb's log and openbox's, and tries
# once more on a new display (the first Xvfb, still running, keeps its own taken); when that
# fails too, it exits 1.

work=$(mktemp -d)
pids=()
# shellcheck disable=SC2317 # called by the trap
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# wait_for WHAT LOG COMMAND...: retries the command for up to 10 s; then fails with the log.
wait_for() {
    local what=$1 log=$2
    shift 2
    waits_for "$@" && return 0
    echo "e2e: $what did not start: $(cat "$log")" >&2
    exit 1
}

# waits_for COMMAND...: whether the command succeeds within 10 s, tried every 0.1 s.
waits_for() {
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# desktop_once DIR: Xvfb and openbox, their logs in DIR; where either does not come up, fails
# with the reason in desktop_failure.
desktop_once() {
    local dir=$1
    mkdir -p "$dir"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
    pids+=($!)
    if ! waits_for test -s "$dir/display"; then
        desktop_failure="Xvfb gave no display number"
        return 1
    fi
    DISPLAY=":$(cat "$dir/display")"
    export DISPLAY
    openbox >"$dir/openbox.log" 2>&1 &
    pids+=($!)
    # openbox sets the desktop count once it manages the screen.
    if ! waits_for xdotool get_num_desktops; then
        desktop_failure="openbox did not manage display $DISPLAY"
        return 1
    fi
}

start_desktop() {
    local work=$1 attempt dir
    for attempt in 1 2; do
        dir=$work/desktop-$attempt
        desktop_once "$dir" && return 0
        {
            echo "e2e: the desktop did not start (attempt $attempt of 2): $desktop_failure"
            echo "display: :$(cat "$dir/display" 2>/dev/null || true)"
            echo "Xvfb's log:"
            cat "$dir/xvfb.log"
            echo "openbox's log:"
            cat "$dir/openbox.log" 2>/dev/null || echo "(openbox was not started)"
        } >&2
    done
    exit 1
}
