#!/usr/bin/env bash
# Installs whatever the build, the tests and the tools need and the machine lacks.
# Debian packages only; uses sudo when not run as root. Quiet when nothing is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libqt6svg6 qt6-l10n-tools
  libgeonames-dev libicu-dev tzdata
  libswe-dev swe-basic-data
  libcairo2-dev libpango1.0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-noto-core poppler-utils
  xvfb xauth imagemagick time python3 parallel
  dpkg-dev file desktop-file-utils appstream libxml2-utils shared-mime-info lintian
  at-spi2-core python3-pyatspi dbus
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
