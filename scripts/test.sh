#!/bin/sh
# Installs what is missing, builds everything and runs the whole test suite twice: in the
# normal build and under AddressSanitizer and UndefinedBehaviorSanitizer. Then fuzzes the
# project file reader for a minute, starting from the seed corpus.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake --preset default
cmake --build --preset default
ctest --preset default

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

scripts/fuzz.sh 60
