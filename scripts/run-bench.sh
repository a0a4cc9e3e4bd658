#!/usr/bin/env bash
# Runs every benchmark and prints its figures; nothing here fails a build on
# a slow figure. The real-window benchmarks (e2e/bench/*.mjs) start the built
# executable on a private X display with its own session bus, one file after
# another so that none measures another's load.
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
for b in "$here/$build"/bin/bench_*; do "$b"; done
if [ -f "$here/ui/package.json" ] && grep -q '"bench"' "$here/ui/package.json"; then
  (cd "$here/ui" && npm run --silent bench)
fi

export QM_E2E_BINARY
QM_E2E_BINARY=$(realpath "$here/$build/bin/quillmere")
export QM_BENCH_TOOLS="$here/$build/bin"
display=$((3000 + ($$ % 2000) * 4))
cd "$here/e2e"
for file in bench/*.bench.mjs; do
  echo "== $(basename "$file" .bench.mjs) (real window)"
  xvfb-run --server-num=$display --server-args="-screen 0 1920x1200x24" \
    dbus-run-session -- node "$file" || echo "   (this benchmark stopped early: exit $?)"
done
