#!/usr/bin/env bash
# Builds Gamehall and opens it beside a practice server; with GAMEHALL_API_URL set, on that server instead.
# Without a display it plays a tour and leaves screenshots. Arguments go to the practice server: --seed 7

cd "$(dirname "$0")" && source tools/common.sh

has_display() {
    [[ ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]
}

play_tour() {
    echo "There is no display, so here is a tour instead."
    rm -rf build/tour && mkdir build/tour
    (cd build/tour && on_virtual_display ../bin/drive ../../tools/drive/tour.drive)
    echo "The screenshots are in $PWD/build/tour:"
    ls build/tour
}

install_packages
build default gamehall practice-server drive

if [[ ${GAMEHALL_API_URL:-} ]]; then
    has_display || { echo "The client needs a display; build/bin/drive plays scripts without one." >&2; exit 1; }
    exec build/bin/gamehall
elif has_display; then
    start_practice_server "$@"
    build/bin/gamehall
    # New accounts and all wallets last only as long as the server does.
    while [[ -t 0 ]] && read -r -p "Enter opens the client again; Ctrl-D stops the practice server. "; do
        build/bin/gamehall
    done
else
    play_tour
fi
