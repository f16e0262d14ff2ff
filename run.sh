#!/usr/bin/env bash
# Builds Gamehall and opens it beside a practice server; with GAMEHALL_API_URL set, on that server instead.
# Without a display it plays a tour and leaves screenshots. Arguments go to the practice server: --seed 7

cd "$(dirname "$0")" && source tools/common.sh

has_display() {
    [[ ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]
}

throwaway_token() {
    od -An -N16 -tx1 /dev/urandom | tr -d ' \n'
}

start_practice_server() {
    GAMEHALL_ACCESS_TOKEN=$(throwaway_token)
    GAMEHALL_AVIATOR_TOKEN=$(throwaway_token)
    # Kept, so that the practice player is still logged in at the next run.
    [[ -s build/practice-token ]] || (umask 077 && throwaway_token >build/practice-token)
    GAMEHALL_PRACTICE_TOKEN=$(<build/practice-token)
    export GAMEHALL_ACCESS_TOKEN GAMEHALL_AVIATOR_TOKEN GAMEHALL_PRACTICE_TOKEN
    # The lobby's own table watches the game as the practice player.
    export GAMEHALL_ACTIVE_GAME_USER_ID=1042 GAMEHALL_ACTIVE_GAME_TOKEN=$GAMEHALL_PRACTICE_TOKEN
    # Apart from the data of a real account.
    export GAMEHALL_DATA_DIR=${GAMEHALL_DATA_DIR:-$PWD/build/practice-data}

    local console greeting
    exec {console}< <(exec build/bin/practice-server "$@")
    server=$!
    trap 'kill "$server" 2>/dev/null' EXIT
    read -r -u "$console" greeting || exit 1
    echo "$greeting"
    cat <&"$console" & # the practice login, and one-time passwords as they are asked for

    export GAMEHALL_API_URL=${greeting##* } GAMEHALL_SOCKET_URL=${greeting##* }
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
