#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# ambrel-keys through its protocol: one output line per command, the error line, and an
# unknown command's message and exit status.
set -u
keys=$1
failures=0
T=$'\t'

# check NAME EXPECTED_STATUS EXPECTED_STDOUT < INPUT
check() {
    local name=$1 status=$2 expected=$3 out rc
    out=$("$keys" 2>"$stderr_file")
    rc=$?
    if [ "$rc" != "$status" ] || [ "$out" != "$expected" ]; then
        echo "FAIL: $name (exit $rc, expected $status)"
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$out")
        failures=$((failures + 1))
    fi
}
stderr_file=$(mktemp)
trap 'rm -f "$stderr_file"' EXIT

check "a chain, by names and by captions" 0 "3${T}
3${T}3 + 
4${T}3 + 
7${T}3 + 4 x 
5${T}3 + 4 x 
35${T}" <<'IN'
3
Plus
4
x
5
=
IN

check "typed lines, blanks kept, CR dropped" 0 "2+3i${T}
-5+12i${T}
-5+12i${T}a  b 
${T}a  b 
${T}a  b 
${T}" <<IN
entry 2+3i
a²
history a  b $(printf '\r')
entry
Sgn
history
IN

check "a floating-point error, then the engine goes on" 0 "1e200${T}
error${T}Floating point overflow
1e200${T}
1e-200${T}
error${T}Floating point division by zero
0${T}" <<'IN'
entry 1e200
a2
history
entry 1e-200
1/a
CA
IN

check "Undo takes back CA, Redo presses it again, nothing to redo changes nothing" 0 "3${T}
3${T}3 + 
0${T}
3${T}3 + 
0${T}
0${T}" <<'IN'
3
+
CA
Undo
Redo
Redo
IN

check "an unknown command stops the run with status 2" 2 "7${T}" <<'IN'
7
plus
8
IN
if ! grep -q "line 2" "$stderr_file" || ! grep -q "plus" "$stderr_file"; then
    echo "FAIL: the message names neither the line number nor the line: $(cat "$stderr_file")"
    failures=$((failures + 1))
fi

check "empty input" 0 "" < /dev/null
exit $((failures > 0))
