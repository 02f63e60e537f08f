#!/bin/sh
# Installs what is missing, builds everything and runs the whole test suite twice: in the
# normal build and under AddressSanitizer and UndefinedBehaviorSanitizer. Then fuzzes the
# project file reader for a minute, starting from the seed corpus. After the normal run it
# also checks the desktop files and builds and checks the Debian package. Then it builds the
# command-line tool and the core for Windows (MinGW-w64), runs their tests under Wine and makes
# the tool's Windows zip and installer.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh

cmake --preset default
cmake --build --preset default
ctest --preset default
scripts/check-package.sh build/default

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

cmake --preset windows-cli
cmake --build --preset windows-cli
ctest --preset windows-cli
cpack --preset windows-cli

scripts/fuzz.sh 60
