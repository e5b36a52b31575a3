#!/usr/bin/env bash
# Installs, with apt-get, the Debian 12 packages that the build, the programs and the tests need,
# and only those that are missing. When everything is there it does nothing: no network, no sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git lld
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev qt6-charts-dev libqt6opengl6-dev
  libgl-dev libsqlite3-dev libsodium-dev libfreexl-dev
  libgtest-dev libgmock-dev
  poppler-utils fonts-dejavu-core fonts-liberation2 qt6-translations-l10n
  xvfb libxtst-dev  # the tests on a real X server, and their real keys and pointer
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

install=(apt-get install -y -qq --no-install-recommends "${missing[@]}")
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1 || ! sudo -n true 2>/dev/null; then
    echo "Mancano dei pacchetti: ${missing[*]}" >&2
    echo "Installarli come amministratore con:" >&2
    echo "  sudo apt-get update && sudo ${install[*]}" >&2
    exit 1
  fi
  sudo_cmd=(sudo -n)
else
  sudo_cmd=()
fi
echo "Installazione pacchetti mancanti: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" "${install[@]}"
