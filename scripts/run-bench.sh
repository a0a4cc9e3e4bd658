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
