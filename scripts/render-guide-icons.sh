#!/usr/bin/env bash
# Renders the How-to Guide's name icons (scripts/guide-icons/*.svg) to the
# 64 px PNGs the guide shows before an interface name (ui/public/icons).
# Needs rsvg-convert (Debian: librsvg2-bin). Run again after editing an SVG.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../ui/public/icons"
mkdir -p "$out"
for svg in "$here"/guide-icons/*.svg; do
  rsvg-convert -w 64 -h 64 "$svg" -o "$out/$(basename "$svg" .svg).png"
done
