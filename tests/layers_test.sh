#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The folders are layers, each including only from those below it: engine/ (standard C++,
# no Qt) <- ui/keys, ui/words and ui/shared (the parts every window shares) <- the windows
# ui/calculator, ui/help and ui/tape, none including another's <- app/. Prints each include
# that breaks this and fails; SOURCE_DIR is the checkout.
set -euo pipefail
cd "${1:?usage: layers_test.sh SOURCE_DIR}"

parts='keys|words|shared'
windows='calculator|help|tape'
broken=0

# check FOLDER ALLOWED: every project include of FOLDER's files matches ALLOWED.
check() {
    local folder=$1 allowed=$2 file line included
    while IFS= read -r -d '' file; do
        while IFS= read -r line; do
            included=${line#*\"}
            included=${included%\"*}
            [[ $included == */* ]] || continue  # the build's own headers, version.h
            if ! [[ $included =~ ^($allowed)/ ]]; then
                echo "$file includes $included"
                broken=1
            fi
        done < <(grep -E '^#include "' "$file" || true)
    done < <(find "$folder" -name '*.h' -print0 -o -name '*.cpp' -print0)
}

check engine 'engine'
for part in keys words shared; do
    check "ui/$part" "engine|ui/($parts)"
done
for window in calculator help tape; do
    check "ui/$window" "engine|ui/($parts)|ui/$window"
done
check app "engine|ui/($parts|$windows)|app"

if grep -rlE '^#include <Q' engine; then
    echo "the engine includes Qt"
    broken=1
fi
[ "$broken" = 0 ] && echo "every folder includes only from the layers below it"
exit "$broken"
