#!/bin/sh
# Installs what is missing, builds the editor and starts it; arguments go to the editor.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target mirelle
exec build/default/src/mirelle "$@"
