#!/usr/bin/env bash
# Installs what the build and the tests need: Debian packages through apt-get
# (only those missing, so a second run is quick) and the interface's npm
# packages from the committed lock.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

debian_packages=(
  build-essential cmake pkg-config ninja-build
  libgtk-3-dev libwebkit2gtk-4.1-dev webkit2gtk-driver
  nlohmann-json3-dev libsodium-dev libwebp-dev libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev
  xvfb xauth xdotool x11-apps dbus-x11 poppler-utils webp libxml2-utils
  fonts-dejavu-core libreoffice-writer-nogui
)

missing=()
for p in "${debian_packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "setup: installing Debian packages: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm packages: reinstall only when the lock changed since the last install.
cd "$here/ui"
stamp=node_modules/.quillmere-lock.sha
want=$(sha256sum package-lock.json | cut -d' ' -f1)
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$want" ]; then
  echo "setup: installing npm packages (npm ci) in ui/"
  npm ci --no-audit --no-fund --loglevel=error
  echo "$want" >"$stamp"
fi
if [ -f "$here/e2e/package-lock.json" ]; then
  cd "$here/e2e"
  stamp=node_modules/.quillmere-lock.sha
  want=$(sha256sum package-lock.json | cut -d' ' -f1)
  if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$want" ]; then
    echo "setup: installing npm packages (npm ci) in e2e/"
    npm ci --no-audit --no-fund --loglevel=error
    echo "$want" >"$stamp"
  fi
fi
