#!/usr/bin/env bash
# Installs the Debian packages one use of the project needs, only those that
# are missing: on a machine that has them all it needs no root and runs no
# apt-get at all.
#   scripts/install-deps.sh [run|test|windows|fuzz|all]...   (default: all)
#     run      build the programs and start them (scripts/run.sh)
#     test     run + every test of the ci preset (scripts/test.sh)
#     windows  the cross build and its tests under Wine (scripts/test-windows.sh)
#     fuzz     the libFuzzer targets (scripts/fuzz.sh)
#     all      all of these, the benchmarks and the tool scripts (CI)
set -euo pipefail

run=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # .xlsx and .ods: their zip container, through QtGui's private QZipReader and QZipWriter.
  qt6-base-private-dev
  # The dev preset builds the tests too.
  libgtest-dev libgmock-dev
  fonts-liberation2
)
test=(
  "${run[@]}"
  python3 file binutils-mingw-w64-x86-64 icoutils desktop-file-utils dpkg-dev
  at-spi2-core python3-gi gir1.2-atspi-2.0 dbus-x11 xvfb xauth poppler-utils nsis
  qt6-translations-l10n
  # The workbook fixtures' generator and the reading back of an exported .xlsx.
  python3-openpyxl python3-odf
)
windows=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build cmake make libgtest-dev
  qt6-base-dev qt6-base-dev-tools
  wine wine64 xvfb xauth x11-utils imagemagick unzip nsis qt6-translations-l10n icoutils python3 poppler-utils
  python3-openpyxl
  libxrender1 libxrandr2 libxi6 libxcursor1 libxcomposite1 libxinerama1 libxfixes3
  at-spi2-core python3-gi gir1.2-atspi-2.0 dbus-x11
)
fuzz=(cmake make clang-14 libfuzzer-14-dev libclang-rt-14-dev qt6-base-dev qt6-base-private-dev libgl-dev libgtest-dev libgmock-dev)
# Benchmarks, the screenshot and the icons.
tools=(libbenchmark-dev valgrind xvfb xauth imagemagick librsvg2-bin icoutils)

uses=("$@")
[ ${#uses[@]} -gt 0 ] || uses=(all)
packages=()
for use in "${uses[@]}"; do
  case "$use" in
    run) packages+=("${run[@]}") ;;
    test) packages+=("${test[@]}") ;;
    windows) packages+=("${windows[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    all) packages+=("${test[@]}" "${windows[@]}" "${fuzz[@]}" "${tools[@]}") ;;
    *)
      echo "install-deps: unknown use '$use' (run, test, windows, fuzz or all)" >&2
      exit 2
      ;;
  esac
done

missing=()
for package in $(printf '%s\n' "${packages[@]}" | sort -u); do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    echo "install-deps: missing packages, and no root to install them: ${missing[*]}" >&2
    exit 1
  fi
  SUDO="sudo"
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null
