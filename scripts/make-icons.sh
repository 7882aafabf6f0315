#!/usr/bin/env bash
# Renders the application icon from its drawing into the hicolor theme sizes
# and packs the Windows icon. The outputs are committed, so only a change of
# the drawing needs this script (tools: librsvg2-bin, icoutils).
set -euo pipefail
cd "$(dirname "$0")/../res"

svg=icons/hicolor/scalable/apps/quorvanel.svg
png() { echo "icons/hicolor/$1x$1/apps/quorvanel.png"; }

for size in 16 24 32 48 256; do
  mkdir -p "$(dirname "$(png "$size")")"
  rsvg-convert --width "$size" --height "$size" --output "$(png "$size")" "$svg"
done

# The small sizes become 32-bit bitmaps; 256 px goes in as the PNG itself.
icotool --create --bit-depth=32 --output=quorvanel.ico \
  "$(png 16)" "$(png 24)" "$(png 32)" "$(png 48)" --raw="$(png 256)"
