#!/usr/bin/env bash
# Installs what the build and the tests need, on Debian 12 (bookworm):
# - Debian packages through apt-get (only those missing, so a second run is
#   quick), as root or through sudo;
# - the pinned Node.js and npm of scripts/toolchain.env into <build>/tools,
#   fetched as npm registry packages and checked against their SHA-512 (a
#   machine without npm first gets Debian's npm to fetch them with);
# - the interface's and the end-to-end tests' npm packages from the committed
#   locks, installed again whenever the lock, the Node version or the platform
#   changes.
# Usage: scripts/setup-deps.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=$(realpath -m "${1:-build}")
tools="$build/tools"

debian_packages=(
  build-essential cmake pkg-config ninja-build clang-format
  libgtk-3-dev libwebkit2gtk-4.1-dev webkit2gtk-driver
  nlohmann-json3-dev libsodium-dev libwebp-dev libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev
  libxtst-dev xvfb xauth xdotool x11-apps dbus-x11 poppler-utils webp libxml2-utils librsvg2-bin
  desktop-file-utils shared-mime-info epubcheck
  fonts-dejavu-core fonts-noto-color-emoji libreoffice-writer-nogui chromium
  hunspell hunspell-en-gb hunspell-en-us
  pngcheck libimage-exiftool-perl python3-uno
)

apt_updated=
apt_install() {
  local sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  if [ -z "$apt_updated" ]; then
    "${sudo_cmd[@]}" apt-get update -qq
    apt_updated=1
  fi
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "$@"
}

missing=()
for p in "${debian_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "setup: installing Debian packages: ${missing[*]}"
  apt_install "${missing[@]}"
fi

# --- Node.js and npm, pinned --------------------------------------------------
# shellcheck source=toolchain.env
. "$here/scripts/toolchain.env"
case "$(uname -m)" in
  x86_64) arch=x64 ;;
  aarch64 | arm64) arch=arm64 ;;
  *)
    echo "setup: there is no Node.js $NODE_VERSION package for $(uname -m)" >&2
    exit 1
    ;;
esac
node_sha_var="NODE_SHA512_$arch"
node_sha=${!node_sha_var}

tools_ready() {
  [ -x "$tools/bin/node" ] && [ -x "$tools/bin/npm" ] &&
    [ "$("$tools/bin/node" --version 2>/dev/null)" = "v$NODE_VERSION" ] &&
    [ "$("$tools/bin/npm" --version 2>/dev/null)" = "$NPM_VERSION" ]
}

check_sha512() { # file expected
  local got
  got=$(sha512sum "$1" | cut -d' ' -f1)
  if [ "$got" != "$2" ]; then
    echo "setup: $(basename "$1") does not have the SHA-512 in scripts/toolchain.env; not using it" >&2
    exit 1
  fi
}

if ! tools_ready; then
  if ! command -v npm >/dev/null 2>&1; then
    echo "setup: installing Debian's npm, to fetch Node.js $NODE_VERSION with"
    apt_install npm
  fi
  echo "setup: fetching Node.js $NODE_VERSION and npm $NPM_VERSION into $tools"
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  (cd "$tmp" && npm pack --silent "node-linux-$arch@$NODE_VERSION" "npm@$NPM_VERSION" >/dev/null)
  check_sha512 "$tmp/node-linux-$arch-$NODE_VERSION.tgz" "$node_sha"
  check_sha512 "$tmp/npm-$NPM_VERSION.tgz" "$NPM_SHA512"
  staging="$tmp/tools"
  mkdir -p "$staging/node" "$staging/npm" "$staging/bin"
  tar -xzf "$tmp/node-linux-$arch-$NODE_VERSION.tgz" -C "$staging/node" --strip-components=1
  tar -xzf "$tmp/npm-$NPM_VERSION.tgz" -C "$staging/npm" --strip-components=1
  ln -s ../node/bin/node "$staging/bin/node"
  for tool in npm npx; do
    cat >"$staging/bin/$tool" <<WRAPPER
#!/bin/sh
# $tool on the pinned Node.js beside it.
bin=\$(dirname "\$(readlink -f "\$0")")
exec "\$bin/node" "\$bin/../npm/bin/$tool-cli.js" "\$@"
WRAPPER
    chmod +x "$staging/bin/$tool"
  done
  mkdir -p "$build"
  rm -rf "$tools"
  mv "$staging" "$tools"
  if ! tools_ready; then
    echo "setup: Node.js $NODE_VERSION with npm $NPM_VERSION did not start from $tools" >&2
    exit 1
  fi
fi
export PATH="$tools/bin:$PATH"

# --- npm packages from the locks ----------------------------------------------
install_locked() { # folder
  cd "$here/$1"
  local stamp=node_modules/.quillmere-setup want
  want="$(sha256sum package-lock.json | cut -d' ' -f1) node-$NODE_VERSION $(uname -s)-$arch"
  if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$want" ]; then
    echo "setup: installing npm packages (npm ci) in $1/"
    rm -rf node_modules
    npm ci --no-audit --no-fund
    echo "$want" >"$stamp"
  fi
}
install_locked ui
if [ -f "$here/e2e/package-lock.json" ]; then install_locked e2e; fi
