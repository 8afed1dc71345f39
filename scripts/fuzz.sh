#!/usr/bin/env bash
# Fuzzes with libFuzzer for FUZZ_SECONDS seconds each (default 300), one job
# at a time, starting from a working copy of each seed corpus:
#   reading  the saved-reading reader and line codec
#   batch    the batch CSV reader, its rows and both outputs
# FUZZ_TARGETS="batch" runs only the ones named. Exits non-zero when a fuzzer
# finds a crash or a broken property; the input that did it is left in
# fuzz/corpus-work/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-300}"
targets="${FUZZ_TARGETS:-reading batch}"
build=build-fuzz
artifacts=fuzz/corpus-work/artifacts

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAROVEL_FUZZ=ON -DTAROVEL_GUI=OFF >/dev/null
for target in $targets; do
  cmake --build "$build" -j 2 --target "fuzz_$target"
done

mkdir -p "$artifacts"
for target in $targets; do
  # The working corpus keeps what earlier runs found; the seeds are added to it.
  work="fuzz/corpus-work/$target"
  mkdir -p "$work"
  cp -n "fuzz/corpus/$target"/* "$work"/
  echo "fuzzing $target for ${seconds}s"
  "$build/fuzz/fuzz_$target" "$work" \
    -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$target-"
done
