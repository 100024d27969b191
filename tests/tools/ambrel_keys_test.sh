#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# ambrel-keys through its protocol: one output line per command, the error and refused
# lines, escaped control bytes, the line length limit, bounded memory, a script's byte order
# mark, and an unknown command's message and exit status. The arguments are the command that runs it, the
# program last (after an emulator such as Wine for a cross build). With
# AMBREL_ADDRESS_SPACE_LIMITED=OFF the memory test is skipped.
set -u
keys=("$@")
address_space_limited=${AMBREL_ADDRESS_SPACE_LIMITED:-ON}
failures=0
T=$'\t'

# check NAME EXPECTED_STATUS EXPECTED_STDOUT < INPUT
check() {
    local name=$1 status=$2 expected=$3 out rc
    out=$("${keys[@]}" 2>"$stderr_file")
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

check "numbers in polar, j and Python's notation, read by the next key and written as typed" 0 "1∠90${T}
i${T}
5<36.86989765${T}
4+3i${T}
2+3j${T}
2+3i${T}
6.123233995736766e-17-1j${T}
-i${T}
2e250${T}
2e250${T}
5∠30${T}
4.330127+2.5i${T}5∠30 + 
0${T}5∠30 + 
4.330127+2.5i${T}
5∠30${T}
5∠3${T}
4.9931477+0.2616798i${T}5∠3 + 
5∠${T}5∠3 + 
refused${T}The entry is no number: an angle is missing: write it after ∠, as in 5∠30
4.9931477+0.2616798i${T}5∠3 + 
5∠3${T}" <<'IN'
entry 1∠90
=
entry 5<36.86989765
=
entry 2+3j
=
entry 6.123233995736766e-17-1j
=
entry 2e250
=
entry 5∠30
+
0
=
entry 5∠30
C1
+
entry 5∠
=
Undo
Undo
IN

check "a key that needs the value refuses a text that is no number, and the chain goes on" 0 "6${T}
6${T}6 x 
2+3k${T}6 x 
refused${T}The entry is no number: write i or j
3${T}6 x 
18${T}
6 x 3 = 18" <<'IN'
6
x
entry 2+3k
=
entry 3
=
Tape
IN

check "an operator after an operator replaces the history's last three characters whole" 0 "1${T}
1${T}1 + 
1${T}1 + 😀
1${T}1  - " <<'IN'
1
+
history 1 + 😀
-
IN

check "a number in another notation is written on the history line and the tape as typed" 0 "50∠-30°${T}
43.3012702-25i${T}50∠-30° + 
40i${T}50∠-30° + 
43.3012702+15i${T}
50∠-30° + 40i = 43.3012702+15i" <<'IN'
entry 50∠-30°
+
entry 40i
=
Tape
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

check "Tape writes each finished calculation and an empty line; Undo takes none off" 0 "6${T}
6${T}6 + 
0${T}
6${T}6 + 
3${T}6 + 
9${T}
3+4i${T}
-7+24i${T}
0${T}
Error: Can't divide by 0${T}
0${T}
Error: Can't divide by 0${T}
6 + 3 = 9
sqr(3+4i) = -7+24i
1/(0) = Error: Can't divide by 0
1/(0) = Error: Can't divide by 0

7${T}" <<'IN'
6
+
CA
Undo
3
=
entry 3+4i
a2
CE
1/a
Undo
Redo
Tape
7
IN

check "a number put into the entry is an operand, also when the entry showed it" 0 "6${T}
6${T}6 x 
3${T}6 x 
18${T}6 x 3 : 
2${T}6 x 3 : 
9${T}
6${T}
6${T}6 x 
6${T}6 x 
36${T}6 x 6 + 
1${T}6 x 6 + 
37${T}
6 x 3 : 2 = 9
6 x 6 + 1 = 37" <<'IN'
6
x
entry 3
:
2
=
6
x
entry 6
+
1
=
Tape
IN

# Each kind of key after a text put into the entry: it goes on as from the keys' own entry.
check "keys go on from a put entry as from one they built" 0 "35${T}
355${T}
3+4i${T}
3+45i${T}
3+45.i${T}
2.5${T}
2.5${T}
2.55${T}
1e3${T}
-1e3${T}
-1e${T}
3.50${T}
3.5${T}3.50 x 
2${T}3.50 x 
7${T}
3.50 x 2 = 7" <<'IN'
entry 35
5
entry 3+4i
5
.
entry 2.5
.
5
entry 1e3
+/-
<-
entry 3.50
x
2
=
Tape
IN

check "undo takes back the text put into either line as its own step; redo puts it back" 0 "6${T}
6${T}6 x 
3${T}6 x 
6${T}6 x 
3${T}6 x 
3${T}ab
3${T}6 x 
3${T}ab
18${T}
6 x 3 = 18" <<'IN'
6
x
entry 3
Undo
Redo
history ab
Undo
Redo
=
Tape
IN

check "keys never split a character: valid UTF-8 in, valid UTF-8 out" 0 "é${T}
5${T}
3+4é${T}
3+4é.${T}
é+i${T}
é+5i${T}
é+5.i${T}
é+5.i${T}
é+5i${T}" <<'IN'
entry é
5
entry 3+4é
.
entry é+i
5
.
.
<-
IN

check "the function keys without buttons, by name and by second name, and their tape" 0 "-4${T}
2i${T}
3+4i${T}
5${T}
-1${T}
180${T}
3+4i${T}
2+i${T}
sqrt(-4) = 2i
abs(3+4i) = 5
arg(-1) = 180
sqrt(3+4i) = 2+i" <<'IN'
entry -4
Sqrt
entry 3+4i
Abs
entry -1
Arg
entry 3+4i
sqrt
Tape
IN

check "control bytes and the backslash escaped, UTF-8 as it is" 0 "a\\tb\\\\c${T}
a\\tb\\\\c${T}x\\ry\\x01\\x7f\\x1b
1\\x002${T}x\\ry\\x01\\x7f\\x1b
5é${T}x\\ry\\x01\\x7f\\x1b
5${T}x\\ry\\x01\\x7f\\x1b" < <(printf 'entry a\tb\\c\nhistory x\ry\001\177\033\nentry 1\0002\nentry 5\303\251\n<-\n')

# The entry line holds 100000 bytes: a key that would make it longer is refused and
# changes nothing, typed text is cut there.
ones=$(printf '1%.0s' {1..99999})
check "the line length limit at its edge" 0 "${ones}${T}
${ones}.${T}
refused${T}The entry line is full: it holds at most 100000 characters
${ones}${T}
-${ones}${T}
${ones}${T}
${ones}1${T}" < <(printf 'entry %s\n.\n+/-\n<-\n+/-\nUndo\nentry %s12\n' "$ones" "$ones")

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

# What Windows writes: a UTF-8 byte order mark is skipped, once, before the first line only;
# a UTF-16 script (either byte order, CRLF) is refused before it presses anything.
check "a UTF-8 byte order mark with CRLF lines" 0 "3${T}
3${T}3 + 
4${T}3 + 
7${T}" < <(printf '\xef\xbb\xbf3\r\n+\r\n4\r\n=\r\n')
check "a byte order mark on a later line is no command" 2 "3${T}" < <(printf '3\n\xef\xbb\xbf4\n')
check "a second byte order mark is no command" 2 "" < <(printf '\xef\xbb\xbf\xef\xbb\xbf3\n')
for row in "little-endian|\xff\xfe3\x00\r\x00\n\x00" "big-endian|\xfe\xff\x003\x00\r\x00\n"; do
    IFS='|' read -r order bytes <<<"$row"
    # shellcheck disable=SC2059 # the row holds the escapes
    check "UTF-16, $order" 2 "" < <(printf "$bytes")
    if [ "$(cat "$stderr_file")" != "ambrel-keys: UTF-16 is not supported: save the script as UTF-8" ]; then
        echo "FAIL: UTF-16, $order: $(head -c 300 "$stderr_file")"
        failures=$((failures + 1))
    fi
done

# expect_failure NAME STATUS MESSAGE COMMAND...: the command's status and the message it
# writes on standard error.
expect_failure() {
    local name=$1 status=$2 message=$3 rc
    shift 3
    "$@" 2>"$stderr_file" >/dev/null
    rc=$?
    if [ "$rc" != "$status" ] || ! grep -qF -- "$message" "$stderr_file"; then
        echo "FAIL: $name (exit $rc, expected $status): $(head -c 300 "$stderr_file")"
        failures=$((failures + 1))
    fi
}
expect_failure "a directory as standard input" 1 "standard input is a directory" \
    "${keys[@]}" </
# shellcheck disable=SC2016 # the script's own $@, not this one's
expect_failure "a full disk" 1 "cannot write standard output" \
    bash -c 'printf "1\n" | "$@" >/dev/full' - "${keys[@]}"
# shellcheck disable=SC2016
expect_failure "a closed pipe" 1 "cannot write standard output" \
    bash -c 'yes 1 | "$@" | head -n 1 >/dev/null; exit "${PIPESTATUS[1]}"' - "${keys[@]}"
expect_failure "an unknown option" 2 "unknown option: --bogus" "${keys[@]}" --bogus
long_line="$(printf 'x\033[2J%.0s' {1..100})"
# shellcheck disable=SC2016
expect_failure "a bad line is quoted short, its control bytes escaped" 2 \
    "unknown command: x\x1b[2Jx\x1b[2J" \
    bash -c 'printf "%s\n" "$1" | "${@:2}"' - "$long_line" "${keys[@]}"
if [ "$(wc -c <"$stderr_file")" -gt 200 ]; then
    echo "FAIL: the message for a long line is $(wc -c <"$stderr_file") bytes"
    failures=$((failures + 1))
fi
expect_failure "an unknown option before --help" 2 "unknown option: --bogus" \
    "${keys[@]}" --bogus --help
expect_failure "an unknown option after --version" 2 "unknown option: -x" "${keys[@]}" --version -x

# 10^5 chained keys in a fraction of the memory that copies of the history in every undo
# record took: an abort (status 134) or any message fails.
if [ "$address_space_limited" = ON ]; then
    bash -c 'ulimit -v 100000 && yes "$(printf "1\nPlus")" | head -n 200000 | "$@" >/dev/null' \
        - "${keys[@]}" 2>"$stderr_file"
    rc=$?
    if [ "$rc" != 0 ] || [ -s "$stderr_file" ]; then
        echo "FAIL: 10^5 chained keys in 100 MB (exit $rc): $(head -c 300 "$stderr_file")"
        failures=$((failures + 1))
    fi
fi
# Typed text that each key takes away again: undo and redo keep at most 16 MiB of it, and a
# line is read in bounded memory however long it is.
if [ "$address_space_limited" = ON ]; then
    # shellcheck disable=SC2016
    bash -c 'ulimit -v 60000 && line="entry $(head -c 100000 /dev/zero | tr "\0" 7)" &&
        for _ in $(seq 1000); do printf "%s\nCA\n" "$line"; done | "$@" >/dev/null' \
        - "${keys[@]}" 2>"$stderr_file"
    rc=$?
    if [ "$rc" != 0 ] || [ -s "$stderr_file" ]; then
        echo "FAIL: 1000 full lines typed and cleared in 60 MB (exit $rc): $(head -c 300 "$stderr_file")"
        failures=$((failures + 1))
    fi
    # A line without end: still reading (ended by timeout, 124) in 64 MiB, never aborted.
    # shellcheck disable=SC2016
    bash -c 'ulimit -v 65536 && timeout 5 "$@" </dev/zero >/dev/null' - "${keys[@]}" \
        2>"$stderr_file"
    rc=$?
    if [ "$rc" != 124 ] || [ -s "$stderr_file" ]; then
        echo "FAIL: /dev/zero in 64 MiB (exit $rc): $(head -c 300 "$stderr_file")"
        failures=$((failures + 1))
    fi
fi
for option in --help --version; do
    answer=$("${keys[@]}" "$option" </dev/null)
    if [[ "$answer" != *ambrel-keys* || "$answer" == *$'\r'* ]]; then
        echo "FAIL: $option: $answer"
        failures=$((failures + 1))
    fi
done
exit $((failures > 0))
