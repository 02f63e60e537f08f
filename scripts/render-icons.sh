#!/bin/sh
# Renders the program's icon (src/app/icons/mirelle.svg) at the sizes the desktop's icon
# theme installs, and the Windows icon of the program and its installer from them (icotool,
# Debian's icoutils; the large sizes kept as PNG); run it whenever the emblem changes and
# commit the result.
set -eu
cd "$(dirname "$0")/.."
for size in 16 24 32 48 64 128 256 512; do
    rsvg-convert -w "$size" -h "$size" src/app/icons/mirelle.svg -o "data/icons/$size.png"
done
cd data/icons
icotool -c -o mirelle.ico 16.png 24.png 32.png 48.png 64.png -r 128.png -r 256.png
