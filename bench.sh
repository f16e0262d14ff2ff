#!/usr/bin/env bash
# Builds and runs the benchmarks. Arguments go to Google Benchmark: ./bench.sh --benchmark_filter=Start

cd "$(dirname "$0")" && source tools/common.sh

install_packages
build default gamehall-bench gamehall empty-window
on_virtual_display build/bin/gamehall-bench "$@"
