#!/usr/bin/env bash
# The manual's recipes for a batch spread over many machines with GNU
# parallel, run on this one (the login ":" is this machine): a stream cut
# into pieces of rows, a file cut into parts, each piece read with the
# header; their output must be one run's, byte for byte.
# Usage: parallel_recipe_test.sh TAROVEL_CLI MAKE_BATCH_PY
set -euo pipefail
tool=$1
make_batch=$2
if ! command -v parallel > /dev/null; then
  echo "skipped: GNU parallel is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# births, and refused rows among them
python3 "$make_batch" 3000 > good.csv
awk 'NR > 1 && NR % 450 == 0 { print "Bad " NR ",2000,13,1,12,0,5,30,0,77,13,1,28,37,1" } { print }' good.csv \
  > births.csv
today=(--today 2026-12-12)
# the first header only: each piece begins with its own
first_header() { awk 'NR == 1 || $0 != header; NR == 1 { header = $0 }'; }
fail() { echo "FAILED: $*"; exit 1; }

status=0
"$tool" --batch births.csv "${today[@]}" > one.csv 2>> messages.txt || status=$?
[ "$status" -eq 1 ] || fail "one run: status $status, not 1"

# parallel's status counts the pieces that held a refused row
pieces() {  # NAME PARALLEL-OPTIONS...
  local name=$1 status=0
  shift
  parallel "$@" > "$name.raw" 2>> messages.txt || status=$?
  [ "$status" -ge 1 ] || fail "$name: parallel's status $status"
  first_header < "$name.raw" > "$name.csv"
  cmp one.csv "$name.csv" || fail "$name differs from one run"
}
pieces piped --pipe --keep-order --header : -N 700 "$tool" --batch - "${today[@]}" < births.csv
pieces parts --pipepart -a births.csv --block -3 --keep-order --header : "$tool" --batch - "${today[@]}"
pieces logins --pipepart -a births.csv --block -2 --keep-order --header : --sshlogin 2/: \
  "$tool" --batch - --jobs 1 "${today[@]}"

# JSON has no header; without refused rows every piece ends well
"$tool" --batch good.csv --json --planets "${today[@]}" > one.jsonl 2>> messages.txt
parallel --pipepart -a good.csv --block -3 --keep-order --header : "$tool" --batch - --json --planets \
  "${today[@]}" > parts.jsonl 2>> messages.txt || fail "JSON pieces: parallel's status $?"
cmp one.jsonl parts.jsonl || fail "JSON --pipepart differs from one run"
echo "the pieces put together are one run, byte for byte"
