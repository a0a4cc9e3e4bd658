#!/usr/bin/env bash
# Renders the product's mark (ui/public/quillmere-logo.svg) to the two PNGs
# the interface shows: quillmere-logo.png for light grounds and
# quillmere-logo-dark.png for dark ones, whose inks come from the dark look;
# and the project-file icon (qlmr-icon.svg) as the 64 px qlmr-icon.png.
# Needs rsvg-convert (Debian: librsvg2-bin). Run again after editing the SVG.
set -euo pipefail
public="$(cd "$(dirname "$0")/../ui/public" && pwd)"
size=128
rsvg-convert -w "$size" -h "$size" "$public/quillmere-logo.svg" -o "$public/quillmere-logo.png"
sed -e 's/#3d5a80/#8fb0da/; s/#2b2824/#eceae6/; s/#0ea5e9/#38bdf8/' "$public/quillmere-logo.svg" |
  rsvg-convert -w "$size" -h "$size" -o "$public/quillmere-logo-dark.png"
rsvg-convert -w 64 -h 64 "$public/qlmr-icon.svg" -o "$public/qlmr-icon.png"
