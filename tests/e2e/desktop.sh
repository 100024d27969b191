# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts. Sourcing makes `work`, a new directory, and `pids`, an
# array for the PIDs of what the script starts: when the script exits, each is ended and the
# directory removed. start_desktop WORK: an Xvfb display of its own and the openbox window
# manager on it, their logs in WORK, their PIDs added to pids, DISPLAY exported. When either
# does not start within 10 s, it says why and exits 1.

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
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "e2e: $what did not start: $(cat "$log")" >&2
    exit 1
}

start_desktop() {
    local work=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_for Xvfb "$work/xvfb.log" test -s "$work/display"
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    # openbox sets the desktop count once it manages the screen.
    wait_for openbox "$work/openbox.log" xdotool get_num_desktops
}
