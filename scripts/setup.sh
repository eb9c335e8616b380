#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing.
# Clang and its runtime (libFuzzer, sanitizers) serve the fuzz targets,
# clang-format the format check; GCC's sanitizer runtimes come with
# build-essential. poppler-utils (pdftotext, pdfinfo) reads back the PDFs
# the tests write.
# Runs as root or through sudo; does nothing when everything is there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libqt6svgwidgets6 libgl-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core fonts-liberation qt6-translations-l10n
  clang libclang-rt-dev clang-format
  poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
