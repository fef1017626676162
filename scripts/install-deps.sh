#!/usr/bin/env bash
# Installs what Lievitora needs to build, run and test on Debian 12. Safe to run again.
# Usage: scripts/install-deps.sh [sanitizers]
#   sanitizers: also clang with its sanitizer and libFuzzer runtimes (scripts/test-sanitizers.sh)
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libqt6svg6
  qt6-image-formats-plugins qt6-translations-l10n libgl-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  fonts-liberation fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra fontconfig
  poppler-utils
  xvfb xauth x11-utils imagemagick xdotool
  zip unzip  # Info-ZIP: bench_backup measures the backup and the restore beside them
  libbenchmark-dev
  libquazip1-qt6-dev
  libsqlite3-dev
  libreoffice-calc-nogui
)

sanitizer_packages=(
  clang libclang-rt-14-dev llvm
)

for group in "$@"; do
  case $group in
    sanitizers) packages+=("${sanitizer_packages[@]}") ;;
    *) echo "unknown package group: $group" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
