#!/usr/bin/env bash
# Runs every benchmark and prints its figures; nothing here fails a build.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
for b in "$here/$build"/bin/bench_*; do "$b"; done
if [ -f "$here/ui/package.json" ] && grep -q '"bench"' "$here/ui/package.json"; then
  (cd "$here/ui" && npm run --silent bench)
fi
# The benchmarks that drive the real window, each on a private X display and
# session bus as the end-to-end tests are; one that stops early is reported
# and the others still run.
binary="$here/$build/bin/quillmere"
if [ -x "$binary" ]; then
  for script in "$here"/e2e/bench/*.mjs; do
    (cd "$here/e2e" && QM_E2E_BINARY="$binary" xvfb-run --auto-servernum --server-args="-screen 0 1920x1200x24" \
      dbus-run-session -- node "$script") || echo "$(basename "$script") did not finish" >&2
  done
fi
