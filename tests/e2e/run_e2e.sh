#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Python end-to-end check (the arguments) against the real program on a desktop of its
# own: an Xvfb display, the openbox window manager, a private session bus and the
# accessibility bus. AMBREL and AMBREL_KEYS name the binaries. When a tool is missing, the
# check is skipped (exit status 77, which ctest reports as skipped), but under CI (CI=true)
# it fails; when any of these cannot start, the check fails and says why. It never passes
# without having looked.
set -euo pipefail

missing() {
    echo "e2e: $1 is missing (bash build.sh test installs it)" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 77
}

for tool in Xvfb openbox dbus-run-session dbus-send xdotool /usr/libexec/at-spi-bus-launcher \
    /usr/bin/python3; do
    command -v "$tool" >/dev/null || missing "$tool"
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    missing "python3-gi with gir1.2-atspi-2.0"

# A session bus of our own, for the accessibility bus and nothing else.
if [ -z "${AMBREL_E2E_SESSION:-}" ]; then
    exec dbus-run-session -- env AMBREL_E2E_SESSION=1 bash "$0" "$@"
fi

# shellcheck source=/dev/null
. "$(dirname "${BASH_SOURCE[0]}")/desktop.sh"

# shellcheck disable=SC2154 # desktop.sh makes work
start_desktop "$work"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
wait_for "the accessibility bus" "$work/bus.log" \
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
status=0
/usr/bin/python3 "$@" || status=$?
exit "$status"
