#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to ctest: ./test.sh -R rummy
# PRESET=sanitize does the same under AddressSanitizer and UndefinedBehaviorSanitizer.

cd "$(dirname "$0")" && source tools/common.sh

install_packages

server=tests/platform/socket-server
[[ $server/node_modules/.package-lock.json -nt $server/package-lock.json ]] ||
    (cd $server && npm ci --ignore-scripts --no-audit --no-fund)

# Of the tests that failed in the log of a ctest run, names those whose program passed all its tests and then lost
# its leak check to the leak checker's own tracer, which stops every thread to read their memory and now and then
# crashes itself on a busy machine. Names none if any test failed in another way.
checker_crashes_only() {
    awk '
        / Testing: / { name = $3; crashed = 0; passed = 0 }
        /^Tracer caught signal/ { crashed = 1 }
        /^\[  PASSED  \]/ { passed = 1 }
        /^Test Failed/ { if (crashed && passed) names = names " " name; else other = 1 }
        END { if (!other) print names }
    ' "$1"
}

preset=${PRESET:-default}
build "$preset" all
if ! on_virtual_display ctest --preset "$preset" -j "$(nproc)" "$@"; then
    [[ $preset == sanitize ]] || exit 1
    crashed=$(checker_crashes_only build-sanitize/Testing/Temporary/LastTest.log)
    [[ $crashed ]] || exit 1
    echo "The leak checker crashed after these passed, so they run once more:$crashed"
    on_virtual_display ctest --preset "$preset" --rerun-failed
fi
