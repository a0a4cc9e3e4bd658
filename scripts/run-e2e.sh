#!/usr/bin/env bash
# Runs the end-to-end suite against the built executable on private X
# displays, so the tests never need (or disturb) a real desktop. Each test
# file gets a display and a session bus of its own: what one file's copies
# leave behind in the X server or on the bus cannot reach the next file.
set -uo pipefail
binary=$(realpath "$1")
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here/e2e"
export QM_E2E_BINARY="$binary"
# Whatever a test keeps (screenshots) goes to the build folder, never the source tree.
export QM_E2E_ARTIFACTS="${QM_E2E_ARTIFACTS:-$(dirname "$(dirname "$binary")")/e2e-artifacts}"
failed=()
for file in tests/*.test.mjs; do
  if ! xvfb-run --auto-servernum --server-args="-screen 0 1920x1200x24" \
    dbus-run-session -- node --test --test-concurrency=1 "$file"; then
    failed+=("$file")
  fi
done
if ((${#failed[@]} > 0)); then
  echo "end-to-end files that failed: ${failed[*]}" >&2
  exit 1
fi
