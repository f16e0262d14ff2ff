# Shared by run.sh, test.sh, bench.sh and .ci/run, which source it from the repository's root.

set -euo pipefail

# Qt reads file names and the console as UTF-8, and warns on any other locale.
[[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    fi

    local package program missing=()
    while read -r package program; do
        [[ $program ]] && command -v "$program" >/dev/null && continue
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done < <(grep -vE '^(#|$)' packages.txt)
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}"
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=300)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" --target "${@:2}"
}

# Runs a command on a display of its own, drawn by Mesa.
on_virtual_display() {
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1920x1440x24 -noreset' "$@"
}

throwaway_token() {
    od -An -N16 -tx1 /dev/urandom | tr -d ' \n'
}

# Starts build/bin/practice-server on throw-away tokens and points the client at it. Arguments go to the server.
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
