#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang in build-fuzz and runs each for SECONDS (default 60),
# starting from the seed corpus in fuzz/corpus (which it leaves as it is). CMAKE_ARGS adds
# configure options.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-60}

# shellcheck disable=SC2086
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DAMBREL_FUZZ=ON -DAMBREL_BUILD_GUI=OFF -DAMBREL_BUILD_TESTS=OFF -DAMBREL_BUILD_BENCHMARKS=OFF \
    ${CMAKE_ARGS:-}
cmake --build build-fuzz

log=$(mktemp)
trap 'rm -f "$log"' EXIT
for target in number_text_fuzz engine_fuzz; do
    corpus=$(mktemp -d)
    seeds=fuzz/corpus/text
    [ "$target" = engine_fuzz ] && seeds=fuzz/corpus/engine
    echo "== $target for $seconds s"
    status=0
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "$seeds" \
        >"$log" 2>&1 || status=$?
    rm -rf "$corpus"
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|Done)" "$log" || true
    if [ "$status" != 0 ]; then
        tail -n 60 "$log"
        echo "$target found a fault"
        exit 1
    fi
done
