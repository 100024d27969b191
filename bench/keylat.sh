#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Key latency of the calculator's entry line against a bare QLineEdit in the same place: the
# time from an XTest key press to the first repaint inside the line, measured by keylat (the
# start-up tool's keylat.c, built here) on a private Xvfb, the two programs in turn.
#
#   bash bench/keylat.sh [--keylat PATH/keylat.c] [--rounds N] [--repeats N] BUILD_DIR
#
# BUILD_DIR holds app/ambrel, bench/ambrel_with_a_tape and bench/bare_line_edit. Each of the
# N rounds (default 5) starts the calculator, then the bare line, and presses the key list
# (KEYS, X keysym names) N times (default 10) in each. Prints every key's median in both and
# the ratio of the two medians; quote the ratios, as the two programs share the machine's
# drift. AMBREL_SETUP_KEYS, if set, are pressed in the calculator first, unmeasured (a chain
# to go on from, or "ctrl+t" to open the tape window, after which the calculator gets the
# focus back):
#   AMBREL_SETUP_KEYS="$(printf '1 KP_Add %.0s' {1..40})" KEYS="1 KP_Add" bash bench/keylat.sh build
# AMBREL_TAPE_LINES, if set, starts the calculator with that many lines on its tape
# (bench/ambrel_with_a_tape presses a² so often before the setup keys; 10,000 setup keys
# would take a minute a round):
#   AMBREL_TAPE_LINES=10000 AMBREL_SETUP_KEYS=ctrl+t KEYS=q bash bench/keylat.sh build
# AMBREL_ARGS, if set, are the calculator's command-line arguments (words split at blanks), to
# time the keys in another format or unit:
#   AMBREL_ARGS="--format polar --angles radians" bash bench/keylat.sh build
# AMBREL_LINE=history times the calculator's history line, 32 pixels above its entry line,
# instead of the entry line (the bare line stays the same): a key paints its result first and
# the chain right after.
set -euo pipefail

keylat_source=$(dirname "$0")/../../shared/bench/keylat.c
rounds=5
repeats=10
while [ $# -gt 1 ]; do
    case "$1" in
    --keylat) keylat_source=$2 ;;
    --rounds) rounds=$2 ;;
    --repeats) repeats=$2 ;;
    *) break ;;
    esac
    shift 2
done
[ $# -eq 1 ] || {
    sed -n '8p' "$0" >&2
    exit 2
}
build=$1
# Digits, the point, the operators, =, a², 1/x, +i and backspace, as a user types them.
read -r -a ambrel_args <<<"${AMBREL_ARGS:-}"
read -r -a keys <<<"${KEYS:-1 period 5 KP_Add 2 equal q x 3 equal r minus 4 i equal slash 2 equal BackSpace}"

for tool in Xvfb xdotool cc; do
    command -v "$tool" >/dev/null || {
        echo "keylat.sh: $tool is missing" >&2
        exit 2
    }
done
[ -f "$keylat_source" ] || {
    echo "keylat.sh: no $keylat_source (give --keylat PATH)" >&2
    exit 2
}

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/keylat" "$keylat_source" -lX11 -lXtst -lXdamage -lXfixes

Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$work/display" \
    2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work

# measure NAME RECTANGLE COMMAND...: one round of one program; appends "NAME key ms" lines.
measure() {
    local name=$1 rectangle=$2
    shift 2
    "$@" >"$work/$name.out" 2>/dev/null &
    local pid=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n1) || true
    [ -n "$window" ] || {
        echo "keylat.sh: $name showed no window within 20 s" >&2
        exit 1
    }
    sleep 0.5
    if [ "$name" = ambrel ] && [ -n "${AMBREL_SETUP_KEYS:-}" ]; then
        # shellcheck disable=SC2086  # a list of keys
        xdotool key --delay 1 $AMBREL_SETUP_KEYS
        # The keys queue faster than the calculator takes them: wait until it has, at 2 ms a
        # key, before measuring.
        local setup
        read -r -a setup <<<"$AMBREL_SETUP_KEYS"
        sleep $((1 + ${#setup[@]} / 500))
        xdotool windowfocus --sync "$window"
        sleep 0.5
    fi
    # shellcheck disable=SC2086  # the rectangle is four numbers
    "$work/keylat" "$window" $rectangle "$repeats" 30 "${keys[@]}" |
        sed "s/^/$name /" >>"$work/latencies"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# The bare line tells where it is; the calculator's entry line has the same place.
rectangle=
for round in $(seq "$rounds"); do
    if [ -z "$rectangle" ]; then
        "$build/bench/bare_line_edit" >"$work/place" 2>/dev/null &
        pid=$!
        for _ in $(seq 100); do
            [ -s "$work/place" ] && break
            sleep 0.1
        done
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        rectangle=$(cat "$work/place")
        echo "entry line at x y width height: $rectangle (window coordinates)"
        read -r x y width height <<<"$rectangle"
        [ "${AMBREL_LINE:-entry}" = history ] && y=$((y - 32))
        ambrel_rectangle="$x $y $width $height"
    fi
    if [ -n "${AMBREL_TAPE_LINES:-}" ]; then
        measure ambrel "$ambrel_rectangle" "$build/bench/ambrel_with_a_tape" "${ambrel_args[@]}"
    else
        measure ambrel "$ambrel_rectangle" "$build/app/ambrel" "${ambrel_args[@]}"
    fi
    measure bare "$rectangle" "$build/bench/bare_line_edit"
    echo "round $round of $rounds done" >&2
done

# Medians per key and program (timeouts, -1, left out and counted), then their ratio.
printf "%-10s %12s %12s %7s\n" key "ambrel ms" "bare ms" ratio
awk '
    $3 < 0 { lost[$1 " " $2]++; next }
    {
        n = ++count[$1 " " $2]; value[$1 " " $2, n] = $3; seen[$2] = 1
        n = ++count[$1 " (all)"]; value[$1 " (all)", n] = $3; seen["(all)"] = 1
    }
    function median(k,    n, i, j, t, v) {
        n = count[k]
        for (i = 1; i <= n; i++) v[i] = value[k, i]
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    END {
        for (key in seen) {
            a = median("ambrel " key); b = median("bare " key)
            printf "%-10s %12.3f %12.3f %6.2fx", key, a, b, a / b
            if (lost["ambrel " key] + lost["bare " key] > 0)
                printf "  (%d and %d timed out)", lost["ambrel " key], lost["bare " key]
            printf "\n"
        }
    }' "$work/latencies" | sort
