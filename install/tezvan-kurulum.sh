#!/bin/sh
# Lays out the installation folder (TEZVAN_HOME, or ~/.local/share/Tezvan) from
# the installed template: the label program at its fixed place, its
# Settings.ini, resim/, hata.wav. Files already there are kept.
set -eu
here=$(dirname "$(readlink -f "$0")")
template=${TEZVAN_TEMPLATE:-$here/../share/tezvan/Tezvan}
home=${1:-${TEZVAN_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/Tezvan}}
mkdir -p "$home"
cp -R -P -n "$template"/. "$home"/
echo "Kurulum klasörü: $home"
if [ ! -e "$home/TezvanPro.gdb" ]; then
  echo "Mağaza veritabanı henüz yok; oluşturmak için:"
  echo "  tezvan-db create \"$home/TezvanPro.gdb\" --admin-user KULLANICI"
fi
