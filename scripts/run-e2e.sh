#!/usr/bin/env bash
# Runs the end-to-end suite against the built executable on private X
# displays, so the tests never need (or disturb) a real desktop. Each test
# file gets a display and a session bus of its own: what one file's copies
# leave behind in the X server or on the bus cannot reach the next file. That
# is also what lets the files run side by side: QM_E2E_JOBS at once (default
# 2), each file's output printed whole when it ends.
set -uo pipefail
binary=$(realpath "$1")
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here/e2e"
export QM_E2E_BINARY="$binary"
# Whatever a test keeps (screenshots) goes to the build folder, never the source tree.
export QM_E2E_ARTIFACTS="${QM_E2E_ARTIFACTS:-$(dirname "$(dirname "$binary")")/e2e-artifacts}"
jobs=${QM_E2E_JOBS:-2}
logs="$QM_E2E_ARTIFACTS/logs"
mkdir -p "$logs"

# Display numbers of this run: apart from other runs on the machine, one per file.
display_base=$((1000 + ($$ % 2000) * 16))

run_file() { # index file
  local name log
  name=$(basename "$2" .test.mjs)
  log="$logs/$name.log"
  if xvfb-run --server-num=$((display_base + $1)) --server-args="-screen 0 1920x1200x24" \
    dbus-run-session -- node --test --test-concurrency=1 "$2" >"$log" 2>&1; then
    echo "ok" >"$log.status"
  else
    echo "failed" >"$log.status"
  fi
  cat "$log"
}

# The files of real pointer drags (xdotool) run on their own, after the
# others: beside another file on a busy machine, the marker drag has lost its
# WebDriver session mid-drag (cause not found).
alone=(tests/dragdrop.test.mjs tests/markers.test.mjs)
files=(tests/*.test.mjs)
i=0
for file in "${files[@]}"; do
  [[ " ${alone[*]} " == *" $file "* ]] && continue
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n; done
  run_file "$i" "$file" &
  i=$((i + 1))
done
wait
for file in "${alone[@]}"; do
  [ -f "$file" ] || continue
  run_file "$i" "$file"
  i=$((i + 1))
done

failed=()
for file in "${files[@]}"; do
  status=$(cat "$logs/$(basename "$file" .test.mjs).log.status" 2>/dev/null || echo failed)
  [ "$status" = ok ] || failed+=("$file")
done
if ((${#failed[@]} > 0)); then
  # The failing cases again, at the end where a truncated log still shows them.
  for file in "${failed[@]}"; do
    echo "--- what failed in $file" >&2
    grep -E -A 25 "^ *✖ " "$logs/$(basename "$file" .test.mjs).log" | head -n 80 >&2
  done
  echo "end-to-end files that failed: ${failed[*]}" >&2
  exit 1
fi
echo "end-to-end: ${#files[@]} files passed"
