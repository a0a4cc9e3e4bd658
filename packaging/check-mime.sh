#!/usr/bin/env bash
# Builds a MIME database from the package's type alone and checks that a
# ".qlmr" file is a Quillmere project there (globs match any letter case).
set -euo pipefail
xml=$(realpath "$1")
db=$(mktemp -d)
trap 'rm -rf "$db"' EXIT
mkdir -p "$db/packages"
cp "$xml" "$db/packages/"
# The tool warns about a folder outside the desktop's search path; only a failure counts.
XDG_DATA_DIRS="$(dirname "$db")" update-mime-database "$db" >/dev/null 2>"$db/errors" || {
  cat "$db/errors" >&2
  exit 1
}
grep -qx '50:application/x-quillmere-project:\*\.qlmr' "$db/globs2" || {
  echo "no glob for *.qlmr in the built database:" >&2
  cat "$db/globs2" >&2
  exit 1
}
grep -q '^application/x-quillmere-project application/json$' "$db/subclasses" || {
  echo "the project type is not a kind of JSON" >&2
  exit 1
}
