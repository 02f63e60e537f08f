#!/bin/sh
# Runs a Windows program under Wine, without a display and without Wine's own messages: the
# Windows build's tests run through it, in the Wine folder that WINEPREFIX names.
#   wine-run.sh PROGRAM [ARGUMENTS...]
#   wine-run.sh --start   makes a fresh WINEPREFIX and starts Wine in it for the programs
#   wine-run.sh --end     stops that Wine and removes its folder
set -eu
export WINEDEBUG=-all
unset DISPLAY WAYLAND_DISPLAY

wine=$(command -v wine64 || true)
[ -n "$wine" ] || wine=/usr/lib/wine/wine64
server=$(command -v wineserver || true)
[ -n "$server" ] || server=/usr/lib/wine/wineserver64

# Only a folder this script made is ever removed.
mark=.made-by-wine-run
removePrefix() {
    if [ -e "$WINEPREFIX" ] && [ ! -e "$WINEPREFIX/$mark" ]; then
        echo "wine-run.sh: $WINEPREFIX was not made by this script; not removing it" >&2
        exit 1
    fi
    "$server" -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}

case "${1:-}" in
--start)
    : "${WINEPREFIX:?WINEPREFIX names the folder to make}"
    # Without its preloader, Wine maps the addresses every Windows process needs only after
    # the system has placed the program at random ones: now and then they are taken, and
    # CreateProcess fails ("failed to map the shared user data").
    if [ ! -e "$(dirname "$(readlink -f "$wine")")/wine64-preloader" ]; then
        echo "wine-run.sh: Wine's preloader is missing (Debian's wine64-preloader); without it programs fail to start now and then" >&2
        exit 1
    fi
    removePrefix
    mkdir -p "$WINEPREFIX"
    touch "$WINEPREFIX/$mark"
    # The server and Wine's services outlive this script and every program run after it, so
    # that each starts quickly; they must not hold the caller's output open, as ctest waits
    # for it to close. Without a display Wine cannot offer Mono or Gecko; nothing needs them.
    "$server" --persistent </dev/null >/dev/null 2>&1
    if ! WINEDLLOVERRIDES="mscoree,mshtml=" "$wine" wineboot --init \
        </dev/null >"$WINEPREFIX/wineboot.log" 2>&1; then
        cat "$WINEPREFIX/wineboot.log" >&2
        exit 1
    fi
    ;;
--end)
    : "${WINEPREFIX:?WINEPREFIX names the folder to remove}"
    removePrefix
    ;;
*)
    exec "$wine" "$@"
    ;;
esac
