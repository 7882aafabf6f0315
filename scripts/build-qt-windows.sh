#!/usr/bin/env bash
# Builds qtbase 6.4.2 for 64-bit Windows (MinGW-w64, posix threads) from Debian 12's
# source package and installs it into PREFIX (default build/qt-windows): Core, Gui,
# Widgets, PrintSupport, Test and EntryPoint, the prefix of the prebuilt archive
# ../shared/windows/qt6.4.2-printsupport-mingw-w64-x86_64.tar.gz. moc, rcc and uic stay
# Debian's host Qt of the same version. About 67 CPU-minutes.
# Usage: scripts/build-qt-windows.sh [PREFIX]; JOBS sets the parallel build jobs (2).
#
# It changes the system only where apt-get source needs it, and says so first: without
# deb-src entries it writes /etc/apt/sources.list.d/debian-src.sources (the binary
# entries of debian.sources as deb-src) and runs apt-get update, as root only. It
# removes only folders it made: its work folder, and PREFIX when an earlier run made it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=$(realpath -m "${1:-$root/build/qt-windows}")
version=6.4.2+dfsg-10
# Left in every prefix this script installs, so that a later run knows it for its own.
mark=.made-by-build-qt-windows

if [ -e "$prefix" ] && [ ! -e "$prefix/$mark" ]; then
  echo "$prefix exists and was not made by this script; name another PREFIX or remove it yourself" >&2
  exit 1
fi

host_qt=$(dpkg-query -W -f '${Version}' qt6-base-dev-tools)
if [ "$host_qt" != "$version" ]; then
  echo "host Qt tools are $host_qt; the Windows Qt must be built with $version" >&2
  exit 1
fi

# apt-get source needs deb-src entries: mirror the binary ones of this machine.
if ! apt-get source --print-uris "qt6-base=$version" > /dev/null 2>&1; then
  sources=/etc/apt/sources.list.d/debian-src.sources
  if [ "$(id -u)" -ne 0 ]; then
    echo "apt-get source finds no qt6-base $version: run as root once to add deb-src entries" \
      "($sources) and run apt-get update" >&2
    exit 1
  fi
  echo "Writing $sources (the deb-src twins of /etc/apt/sources.list.d/debian.sources) and running apt-get update"
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$sources"
  apt-get update -qq
fi

mkdir -p "$(dirname "$prefix")"
work=$(mktemp -d "$prefix.work.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get source -qq "qt6-base=$version")
src=$(echo "$work"/qt6-base-*/)

# With OpenGL and Direct2D off, 6.4.2 still calls into both, and Print Support into
# the DirectWrite font engine, which QtGui has only with Direct2D.
# guard FILE ADDRESS FEATURE NEEDED COUNT: within the sed ADDRESS of FILE (under src/),
# each '#if QT_CONFIG(FEATURE)' also asks for NEEDED; there must be COUNT of them.
guard() {
  local file=$src/src/$1 new="#if QT_CONFIG($3) \&\& QT_CONFIG($4)"
  sed -i "$2 s/^#if QT_CONFIG($3)\$/$new/" "$file"
  [ "$(grep -cxF "${new//\\/}" "$file")" -eq "$5" ] || { echo "$file: not $5 guards of $3" >&2; exit 1; }
}
guard plugins/platforms/windows/qwindowswindow.cpp '/^static inline bool isSoftwareGl()/,/^}/' \
  dynamicgl opengl 1
guard plugins/platforms/windows/qwindowsintegration.cpp \
  '/^QPlatformFontDatabase \*QWindowsIntegration::fontDatabase() const/,/^}/' directwrite3 direct2d 1
guard printsupport/platform/windows/qprintengine_win.cpp '' directwrite direct2d 3

off=(sql network dbus concurrent xml opengl vulkan tabletevent direct2d icu
     freetype fontconfig jpeg gif imageformatplugin sql_sqlite openssl system_zlib
     system_pcre2 system_harfbuzz system_png system_doubleconversion zstd glib brotli)
features=()
for f in "${off[@]}"; do features+=("-DFEATURE_$f=OFF"); done
cmake -S "$src" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64-compilers.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
  -DFEATURE_printsupport=ON "${features[@]}" -DINPUT_openssl=no
cmake --build "$work/build" -j "${JOBS:-2}"
rm -rf "$prefix"
cmake --install "$work/build"
touch "$prefix/$mark"
echo "Qt for Windows installed in $prefix"
