#!/usr/bin/env bash
# Runs the end-to-end suite against the built executable on a private X
# display, so the tests never need (or disturb) a real desktop.
set -euo pipefail
binary=$(realpath "$1")
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here/e2e"
export QM_E2E_BINARY="$binary"
exec xvfb-run --auto-servernum --server-args="-screen 0 1920x1200x24" \
  dbus-run-session -- node --test --test-concurrency=1 tests/
