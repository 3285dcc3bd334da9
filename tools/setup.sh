#!/usr/bin/env bash
# Installs the Debian packages the build needs. Idempotent: runs apt-get only
# when something is missing, and `apt-get update` only then.
set -euo pipefail
PKGS=(
  cmake g++ make pkg-config ccache
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libimgui-dev libbox2d-dev
  nlohmann-json3-dev libsqlite3-dev libcpp-httplib-dev libssl-dev
  libtweeny-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wqy-microhei
  xvfb
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
