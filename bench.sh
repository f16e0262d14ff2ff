#!/usr/bin/env bash
# Builds and runs the benchmarks. Arguments go to Google Benchmark: ./bench.sh --benchmark_filter=Start

cd "$(dirname "$0")" && source tools/common.sh

install_packages
build default gamehall-bench gamehall empty-window drive practice-server
# The client's peak memory is measured beside a server of its own, as on a phone.
start_practice_server >/dev/null
on_virtual_display build/bin/gamehall-bench "$@"
