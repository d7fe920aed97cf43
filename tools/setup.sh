#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the window need,
# when any is missing. Runs apt-get through sudo when not root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-translations-l10n qt6-l10n-tools qt6-tools-dev libx11-dev
  libpng-dev zlib1g-dev libfreetype-dev qt6-svg-dev poppler-utils librsvg2-bin nlohmann-json3-dev libcli11-dev
  libpodofo-dev
  fonts-wqy-microhei
  dpkg-dev desktop-file-utils appstream mandoc lintian file
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi
