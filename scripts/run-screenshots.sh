#!/usr/bin/env bash
# Makes the pictures in docs/screenshots from the built executable: each
# script in e2e/screenshots drives the real window the way the end-to-end
# tests do, on a private X display and session bus of its own.
set -uo pipefail
binary=$(realpath "$1")
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here/e2e"
export QM_E2E_BINARY="$binary"
export QM_SCREENSHOTS_DIR="$here/docs/screenshots"
failed=()
for script in screenshots/*.mjs; do
  if ! xvfb-run --auto-servernum --server-args="-screen 0 1920x1200x24" \
    dbus-run-session -- node "$script"; then
    failed+=("$script")
  fi
done
if ((${#failed[@]} > 0)); then
  echo "screenshot scripts that failed: ${failed[*]}" >&2
  exit 1
fi
