#!/usr/bin/env bash
# Runs the engine and atlas benchmarks and times a million-row batch of the command-line tool.
set -euo pipefail
build=${1:-build-bench}
"$build/bench/bench_engine" --benchmark_min_time=0.5
if [ -x "$build/bench/bench_atlas" ]; then "$build/bench/bench_atlas" --benchmark_min_time=0.5; fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
python3 scripts/make-batch.py 1000000 > "$data/births.csv"
echo "million-row batch, CSV out to a file:"
/usr/bin/time -f "  %e s elapsed, %M KB peak resident" "$build/cli/tarovel-cli" --batch "$data/births.csv" --today 2026-12-12 > "$data/out.csv"
wc -l < "$data/out.csv" | sed 's/^/  rows written (with header): /'
