#!/usr/bin/env bash
# Fuzzes with libFuzzer for FUZZ_SECONDS seconds each (default 300), one job
# at a time, starting from a working copy of each seed corpus:
#   reading  the saved-reading reader and line codec
#   batch    the batch CSV reader, its rows and both outputs
# FUZZ_TARGETS="batch" runs only the ones named. Exits non-zero when a fuzzer
# finds a crash or a broken property; the input that did it is left in
# fuzz/corpus-work/artifacts/.
#
# --smoke (CI): every fuzz target built, and each run for FUZZ_SECONDS
# (default 15) from the seeds alone, in a folder thrown away afterwards; the
# input that broke a property is printed in hex.
set -euo pipefail
cd "$(dirname "$0")/.."

smoke=false
if [ "${1:-}" = --smoke ]; then
  smoke=true
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--smoke]" >&2
  exit 2
fi

if $smoke; then
  seconds="${FUZZ_SECONDS:-15}"
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  corpora="$scratch"
else
  seconds="${FUZZ_SECONDS:-300}"
  corpora=fuzz/corpus-work
fi
targets="${FUZZ_TARGETS:-reading batch}"
build=build-fuzz
artifacts="$corpora/artifacts"

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAROVEL_FUZZ=ON -DTAROVEL_GUI=OFF >/dev/null
for target in $targets; do
  cmake --build "$build" -j "$(nproc)" --target "fuzz_$target"
done

mkdir -p "$artifacts"
for target in $targets; do
  # The working corpus keeps what earlier runs found; the seeds are added to it.
  work="$corpora/$target"
  mkdir -p "$work"
  cp -n "fuzz/corpus/$target"/* "$work"/
  echo "fuzzing $target for ${seconds}s"
  if ! "$build/fuzz/fuzz_$target" "$work" \
    -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$target-"; then
    for found in "$artifacts/$target"-*; do
      [ -f "$found" ] || continue
      echo "the input that did it, $found:"
      od -A d -t x1z -v "$found" | head -n 64
    done
    exit 1
  fi
done
