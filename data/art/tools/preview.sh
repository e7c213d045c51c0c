#!/bin/bash
# Render every SVG of one folder with SDL2_image (the game's nanosvg path) and make a
# contact sheet: tools/preview.sh FOLDER [SCALE]  ->  /tmp/art-preview/FOLDER.png
# A folder of folders (items) gives one sheet per subfolder. Needs libsdl2-image-dev and imagemagick.
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=/tmp/art-preview
mkdir -p "$out"
[ -x "$out/nsvgcheck" ] || gcc -O2 "$here/nsvgcheck.c" -o "$out/nsvgcheck" $(pkg-config --cflags --libs sdl2 SDL2_image)
f=$1; scale=${2:-1}
# a folder of folders (items/): one sheet per subfolder
if ! ls "$here/../$f"/*.svg >/dev/null 2>&1; then
  [ -d "$here/../$f" ] || { echo "preview.sh: no folder data/art/$f" >&2; exit 1; }
  for sub in "$here/../$f"/*/; do
    [ -d "$sub" ] && "$0" "$f/$(basename "$sub")" "$scale"
  done
  exit 0
fi
rm -rf "$out/$f"; mkdir -p "$out/$f"
"$out/nsvgcheck" "$out/$f" "$scale" "$here/../$f"/*.svg | grep -v '^ok' || true
montage -label '%t' -pointsize 10 -fill '#ddd' -background '#3a3f4a' -geometry +6+6 -tile 8x "$out/$f"/*.png "$out/$f.png"
echo "$out/$f.png"
