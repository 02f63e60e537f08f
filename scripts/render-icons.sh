#!/bin/sh
# Renders the program's icon (src/app/icons/mirelle.svg) at the sizes the desktop's icon
# theme installs; run it whenever the emblem changes and commit the result.
set -eu
cd "$(dirname "$0")/.."
for size in 16 24 32 48 64 128 256 512; do
    rsvg-convert -w "$size" -h "$size" src/app/icons/mirelle.svg -o "data/icons/$size.png"
done
