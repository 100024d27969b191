#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs Ambrel on Debian 12 or Ubuntu.
#
#   bash build.sh run     install what is missing, build, start the calculator
#   bash build.sh test    install what is missing, build, run every test
#
# BUILD_DIR (default: build) chooses the build directory; CMAKE_ARGS adds configure options.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

mode=${1:-}
case "$mode" in
    run | test) ;;
    *) echo "usage: bash build.sh run|test" >&2; exit 2 ;;
esac

packages=(cmake ninja-build g++ qt6-base-dev libgtest-dev libbenchmark-dev)
[ "$mode" = test ] && packages+=(locales)

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi
# One test checks that numbers ignore a comma-decimal locale.
if [ "$mode" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    as_root localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi

build_dir=${BUILD_DIR:-build}
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -G Ninja ${CMAKE_ARGS:-}
cmake --build "$build_dir"

if [ "$mode" = test ]; then
    ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
else
    exec "$build_dir/app/ambrel"
fi
