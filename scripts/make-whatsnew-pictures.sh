#!/usr/bin/env bash
# Remakes What's New's pictures in ui/public/whatsnew from the built
# executable (e2e/tools/whatsnew-pictures.mjs), on a private X display and
# session bus. Run after a feature with a picture changes how it looks.
set -euo pipefail
binary=$(realpath "${1:-build/bin/quillmere}")
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here/e2e"
QM_E2E_BINARY="$binary" xvfb-run --auto-servernum --server-args="-screen 0 1920x1200x24" \
  dbus-run-session -- node tools/whatsnew-pictures.mjs "$here/ui/public/whatsnew"
