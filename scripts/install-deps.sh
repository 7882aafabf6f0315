#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the tools need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  cmake g++ make pkg-config file python3 \
  libgtest-dev libgmock-dev libbenchmark-dev \
  qt6-base-dev qt6-base-dev-tools libgl-dev \
  xvfb xauth fonts-liberation2 valgrind \
  binutils-mingw-w64-x86-64 icoutils librsvg2-bin imagemagick desktop-file-utils dpkg-dev \
  clang-14 libfuzzer-14-dev libclang-rt-14-dev \
  > /dev/null
