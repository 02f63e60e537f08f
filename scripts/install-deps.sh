#!/bin/sh
# Installs the Debian packages Mirelle needs to build, test and benchmark.
# A fast no-op when every package is already there.
set -eu

PACKAGES="cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev \
qt6-svg-dev qt6-multimedia-dev libgstreamer1.0-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libcli11-dev libstb-dev clang \
libclang-rt-14-dev hyperfine xvfb xauth \
desktop-file-utils appstream libxml2-utils shared-mime-info dpkg-dev file help2man lintian \
cmark-gfm git \
g++-mingw-w64-x86-64-posix googletest wine64 wine64-preloader nsis"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
