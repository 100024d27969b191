#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# check_reproducible.sh [BUILD [USED_BUILD]]: checks that the Debian package is reproducible.
# Builds it again with `bash build.sh package` from a copy of the sources in another
# directory, into another build directory, and compares it byte for byte with the one already
# made in BUILD (default: build). With USED_BUILD, a build directory where other modes of
# build.sh ran before (as the README has `run` and `test` run in `build`), the package made
# there as well must be the same. A difference is shown by diffoscope where it is installed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build_dir=${1:-build}
used_build_dir=${2:-}

first=$(ls "$build_dir"/ambrel_*.deb)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# compare FIRST SECOND WHERE: the two packages are the same bytes, or the difference is shown.
compare() {
    if cmp -s "$1" "$2"; then
        echo "package $(basename "$1"): the same $3, sha256 $(sha256sum <"$1" | cut -d' ' -f1)"
        return 0
    fi
    echo "the package differs when it is built $3:"
    if command -v diffoscope >/dev/null; then
        diffoscope "$1" "$2" || true
    else
        cmp "$1" "$2" || true
    fi
    return 1
}

# The sources without the repository and without any build directory.
mkdir "$scratch/sources"
tar --exclude=./.git --exclude-tag-all=CMakeCache.txt -cf - . | tar -xf - -C "$scratch/sources"
if ! BUILD_DIR="$scratch/other-build" bash "$scratch/sources/build.sh" package \
    >"$scratch/build.log" 2>&1; then
    cat "$scratch/build.log"
    echo "the second build of the package failed"
    exit 1
fi
second=$(ls "$scratch"/other-build/ambrel_*.deb)
failures=0
compare "$first" "$second" "from two directories" || failures=$((failures + 1))

if [ -n "$used_build_dir" ]; then
    if ! BUILD_DIR=$used_build_dir bash build.sh package >"$scratch/used-build.log" 2>&1; then
        cat "$scratch/used-build.log"
        echo "the package could not be made in $used_build_dir"
        exit 1
    fi
    compare "$first" "$(ls "$used_build_dir"/ambrel_*.deb)" \
        "in a build directory used by other modes before" || failures=$((failures + 1))
fi
exit $((failures > 0))
