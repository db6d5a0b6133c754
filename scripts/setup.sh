#!/usr/bin/env bash
# Installs what the build needs on a Debian 12 machine, once; a re-run that
# finds everything in place does nothing but check.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcurl4-openssl-dev libpugixml-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-zenhei xvfb xauth
  clang libclang-rt-14-dev
  gnuplot-nox
)
# npm may come from elsewhere than Debian (a newer Node.js); take Debian's only if none is there.
if ! command -v npm >/dev/null 2>&1; then packages+=(nodejs npm); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "setup: installing Debian packages: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The database codec's source, pinned by the lock file; its install scripts
# would fetch a prebuilt Node addon we do not use, so they are skipped.
codec="$root/third_party/sqlite3mc"
stamp="$codec/node_modules/.lock-stamp"
if [ ! -f "$stamp" ] || ! cmp -s "$codec/package-lock.json" "$stamp"; then
  echo "setup: fetching the pinned SQLite3 Multiple Ciphers source (npm ci)"
  (cd "$codec" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
  cp "$codec/package-lock.json" "$stamp"
fi

# The game draws its text with "chinesefont.ttf"; a CJK font from Debian stands in.
font="$root/assets/fonts/chinesefont.ttf"
if [ ! -e "$font" ]; then
  mkdir -p "$root/assets/fonts"
  ln -sf /usr/share/fonts/truetype/wqy/wqy-zenhei.ttc "$font"
fi
