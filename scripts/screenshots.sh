#!/bin/sh
# Remakes the manual's screenshots in docs/screenshots/ from the demo projects in
# tools/screenshots/, drawing the real windows under Qt's offscreen platform. Names given as
# arguments (e.g. about.png) remake only those pictures.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target mirelle-screenshots
exec build/default/tools/mirelle-screenshots tools/screenshots docs/screenshots "$@"
