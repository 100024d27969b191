#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon's PNGs (needs rsvg-convert, from librsvg2-bin): the large sizes
# from ambrel.svg, 16 and 32 pixels from the drawings made for them, which keep their edges on
# the pixel grid, and the Windows icon from the PNGs. The images are committed; run this after
# changing an SVG.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
for size in 256 128 64 48; do
    rsvg-convert -w "$size" -h "$size" ambrel.svg -o "ambrel-$size.png"
done
for size in 32 16; do
    rsvg-convert -w "$size" -h "$size" "ambrel-$size.svg" -o "ambrel-$size.png"
done
# The Windows icon, the same six images in one file (needs convert, from imagemagick).
convert ambrel-16.png ambrel-32.png ambrel-48.png ambrel-64.png ambrel-128.png ambrel-256.png \
    ambrel.ico
