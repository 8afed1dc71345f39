#!/usr/bin/env bash
# Runs the engine, time-window, panchanga, transits, planets, result-window, batch and atlas benchmarks, times
# a million-row batch of the command-line tool, CSV and JSON out to a file, and the batch at one job and on
# every core.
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
  echo "$rows-row batch, $form out to a file, one job:"
  /usr/bin/time -f "  %e s elapsed, %U s user, %M KB peak resident" \
    "$build/cli/tarovel-cli" --batch "$data/births.csv" --today 2026-12-12 --jobs 1 $flag > "$data/out.$form"
  wc -l < "$data/out.$form" | sed 's/^/  rows written: /'
done

# The batch on every core: rows a second at one job and at one a core (the
# plain CSV batch, and JSON with --planets --transits), each the best of
# three runs, and the peak resident memory at 1 and N jobs for 10,000 and
# 100,000 rows (the million rows time the plain batch to a hundredth); with
# the machine's load, which a shared machine's figures must be read with.
cores=$(nproc)
runs=3
plain=(10000 100000 1000000)
dear=1000
if $smoke; then
  runs=1
  plain=(1000)
  dear=20
fi
# ROWS JOBS OPTION...: the best of the runs, as "elapsed user peak-KB"
best() {
  local rows=$1 jobs=$2
  shift 2
  head -n $((rows + 1)) "$data/births.csv" > "$data/in.csv"
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%e %U %M" -o "$data/time" \
      "$build/cli/tarovel-cli" --batch "$data/in.csv" --today 2026-12-12 --jobs "$jobs" "$@" > /dev/null || exit
    cat "$data/time"
  done | sort -n | head -n 1
}
# WHAT ROWS OPTION...: one line for 1 job and one for every core, with the speed-up
compare() {
  local what=$1 rows=$2 one many
  shift 2
  one=$(best "$rows" 1 "$@")
  many=$(best "$rows" "$cores" "$@")
  awk -v what="$what" -v rows="$rows" -v cores="$cores" -v one="$one" -v many="$many" 'BEGIN {
    split(one, a, " "); split(many, b, " ")
    if (a[1] < 0.01) a[1] = 0.01  # /usr/bin/time gives hundredths
    if (b[1] < 0.01) b[1] = 0.01
    printf "%s, %d rows:\n", what, rows
    printf "  --jobs 1: %.2f s elapsed, %.0f rows/s, %.2f s user, %.1f MB peak\n", a[1], rows / a[1], a[2], a[3] / 1024
    printf "  --jobs %d: %.2f s elapsed, %.0f rows/s, %.2f s user, %.1f MB peak; %.2f times one job\n", cores, b[1],
           rows / b[1], b[2], b[3] / 1024, a[1] / b[1]
  }'
}
echo "the batch on every core ($cores cores; $(uptime | sed 's/.*load/load/'))"
for n in "${plain[@]}"; do compare "CSV" "$n"; done
compare "JSON with --planets --transits" "$dear" --json --planets --transits
echo "  (load afterwards: $(uptime | sed 's/.*load average: //'))"
