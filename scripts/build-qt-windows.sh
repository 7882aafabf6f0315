#!/usr/bin/env bash
# Builds qtbase 6.4.2 for 64-bit Windows (MinGW-w64, posix threads) from Debian 12's
# source package and installs it into PREFIX (default build/qt-windows). moc, rcc and
# uic stay Debian's host Qt of the same version. Each run starts from fresh sources.
# Usage: scripts/build-qt-windows.sh [PREFIX]; JOBS sets the parallel build jobs (2).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(realpath -m "${1:-$root/build/qt-windows}")
work=$prefix.work
version=6.4.2+dfsg-10

host_qt=$(dpkg-query -W -f '${Version}' qt6-base-dev-tools)
if [ "$host_qt" != "$version" ]; then
  echo "host Qt tools are $host_qt; the Windows Qt must be built with $version" >&2
  exit 1
fi

# apt-get source needs deb-src entries: mirror the binary ones of this machine.
if ! apt-get source --print-uris "qt6-base=$version" > /dev/null 2>&1; then
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    > /etc/apt/sources.list.d/debian-src.sources
  apt-get update -qq
fi

rm -rf "$work" "$prefix"
mkdir -p "$work"
(cd "$work" && apt-get source -qq "qt6-base=$version")
src=$(echo "$work"/qt6-base-*/)

# With OpenGL and Direct2D off, 6.4.2 still calls into both in one function each.
# guard FILE FUNCTION FEATURE NEEDED: that function's '#if QT_CONFIG(FEATURE)' also asks for NEEDED.
guard() {
  local file=$src/src/plugins/platforms/windows/$1 new="#if QT_CONFIG($3) \&\& QT_CONFIG($4)"
  sed -i "/^$2/,/^}/ s/^#if QT_CONFIG($3)\$/$new/" "$file"
  [ "$(grep -cxF "${new//\\/}" "$file")" -eq 1 ] || { echo "$file: $2 not guarded" >&2; exit 1; }
}
guard qwindowswindow.cpp 'static inline bool isSoftwareGl()' dynamicgl opengl
guard qwindowsintegration.cpp 'QPlatformFontDatabase \*QWindowsIntegration::fontDatabase() const' \
  directwrite3 direct2d

off=(sql network dbus concurrent xml printsupport opengl vulkan tabletevent direct2d icu
     freetype fontconfig jpeg gif imageformatplugin sql_sqlite openssl system_zlib
     system_pcre2 system_harfbuzz system_png system_doubleconversion zstd glib brotli)
features=()
for f in "${off[@]}"; do features+=("-DFEATURE_$f=OFF"); done
cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64-compilers.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  "${features[@]}" -DINPUT_openssl=no
cmake --build "$work/build" -j "${JOBS:-2}"
cmake --install "$work/build"
echo "Qt for Windows installed in $prefix"
