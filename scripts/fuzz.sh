#!/usr/bin/env bash
# Fuzzes the saved-reading reader and line codec with libFuzzer for
# FUZZ_SECONDS seconds (default 300), one job, starting from a working copy of
# the seed corpus. Exits non-zero when the fuzzer finds a crash or a broken
# property; the input that did it is left in fuzz/corpus-work/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-300}"
build=build-fuzz
seeds=fuzz/corpus/reading
work=fuzz/corpus-work/reading
artifacts=fuzz/corpus-work/artifacts

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAROVEL_FUZZ=ON -DTAROVEL_GUI=OFF >/dev/null
cmake --build "$build" -j 2 --target fuzz_reading

# The working corpus keeps what earlier runs found; the seeds are added to it.
mkdir -p "$work" "$artifacts"
cp -n "$seeds"/* "$work"/

echo "fuzzing the saved-reading reader for ${seconds}s"
"$build/fuzz/fuzz_reading" "$work" \
  -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$artifacts/"
