#!/usr/bin/env bash
# Installs what Tezvan needs to build, run and test on Debian 12.
# Usage: install-deps.sh [--server]   (--server adds the Firebird server for the multi-till tests)
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-serialport-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libx11-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  libxlsxwriter-dev
  python3-openpyxl
  libzint-dev zint libzxing-dev poppler-utils socat
  xvfb xdotool # the crash test drives the store program on an X server of its own
  openbox # the layout test shows the sales windows framed by a window manager
  fonts-dejavu-core fonts-liberation2 fonts-liberation
  qt6-translations-l10n
  dpkg-dev
  clang-format clang-tidy
  clang libclang-rt-14-dev
)
if [[ ${1:-} == --server ]]; then
  packages+=(firebird3.0-server)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo=sudo
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  if [[ " ${missing[*]} " == *" firebird3.0-server "* ]]; then
    # The package asks for a SYSDBA password; the test server sets its own later.
    echo "firebird3.0-server shared/firebird/sysdba_password/first_install password masterkey" |
      $sudo debconf-set-selections
  fi
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
