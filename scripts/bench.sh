#!/usr/bin/env bash
# Runs the engine, time-window, panchanga, transits, planets, result-window, batch and atlas benchmarks and times
# a million-row batch of the command-line tool, CSV and JSON out to a file.
# Usage: scripts/bench.sh [--smoke] [BUILD]   (BUILD defaults to build-bench)
# --smoke (CI): every benchmark for a moment and a thousand-row batch, to
# show that each still builds and runs; its figures mean nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
smoke=false
if [ "${1:-}" = --smoke ]; then
  smoke=true
  shift
fi
build=${1:-build-bench}
# the least time each benchmark is timed for, in seconds: the usual one, or a
# moment in a smoke run
min_time() { if $smoke; then echo 0.01; else echo "$1"; fi; }
rows=1000000
$smoke && rows=1000

"$build/bench/bench_engine" --benchmark_min_time="$(min_time 0.5)"
"$build/bench/bench_birthtime" --benchmark_min_time="$(min_time 0.5)"
"$build/bench/bench_panchanga" --benchmark_min_time="$(min_time 0.5)"
"$build/bench/bench_transits" --benchmark_min_time="$(min_time 0.5)"
"$build/bench/bench_planets" --benchmark_min_time="$(min_time 0.5)"
"$build/bench/bench_natal" --benchmark_min_time="$(min_time 0.5)"
if [ -x "$build/bench/bench_result_window" ]; then
  QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/gui/screen-1920x1080.json" \
    "$build/bench/bench_result_window" --benchmark_min_time="$(min_time 1)"
fi
"$build/bench/bench_batch" --benchmark_min_time="$(min_time 2)"
echo "the batch with the engine left out (reading, parsing, checks, output):"
"$build/bench/bench_batch_stubbed" --benchmark_min_time="$(min_time 2)"
if [ -x "$build/bench/bench_atlas" ]; then "$build/bench/bench_atlas" --benchmark_min_time="$(min_time 0.5)"; fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
python3 scripts/make-batch.py "$rows" > "$data/births.csv"
for form in csv json; do
  flag=""
  [ "$form" = json ] && flag="--json"
  echo "$rows-row batch, $form out to a file:"
  /usr/bin/time -f "  %e s elapsed, %U s user, %M KB peak resident" \
    "$build/cli/tarovel-cli" --batch "$data/births.csv" --today 2026-12-12 $flag > "$data/out.$form"
  wc -l < "$data/out.$form" | sed 's/^/  rows written: /'
done
