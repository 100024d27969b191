#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that the Debian package is reproducible: builds it again with `bash build.sh package`
# from a copy of the sources in another directory, into another build directory, and compares
# it byte for byte with the one already made in the build directory (the argument, default:
# build). A difference is shown by diffoscope where it is installed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build_dir=${1:-build}

first=$(ls "$build_dir"/ambrel_*.deb)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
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

if cmp -s "$first" "$second"; then
    echo "package $(basename "$first"): the same from two directories, sha256" \
        "$(sha256sum <"$first" | cut -d' ' -f1)"
    exit 0
fi
echo "the package differs when it is built in another directory:"
if command -v diffoscope >/dev/null; then
    diffoscope "$first" "$second" || true
else
    cmp "$first" "$second" || true
fi
exit 1
