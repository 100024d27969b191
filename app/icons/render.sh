#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon's PNGs from ambrel.svg (needs rsvg-convert, from librsvg2-bin).
# The PNGs are committed; run this after changing the SVG.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
for size in 256 128 64 48 32 16; do
    rsvg-convert -w "$size" -h "$size" ambrel.svg -o "ambrel-$size.png"
done
