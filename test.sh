#!/usr/bin/env bash
# Builds everything and runs the tests. Arguments go to ctest: ./test.sh -R rummy
# PRESET=sanitize does the same under AddressSanitizer and UndefinedBehaviorSanitizer.

cd "$(dirname "$0")" && source tools/common.sh

install_packages

server=tests/platform/socket-server
[[ $server/node_modules/.package-lock.json -nt $server/package-lock.json ]] ||
    (cd $server && npm ci --ignore-scripts --no-audit --no-fund)

build "${PRESET:-default}" all
on_virtual_display ctest --preset "${PRESET:-default}" -j "$(nproc)" "$@"
