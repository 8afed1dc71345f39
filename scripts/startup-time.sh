#!/usr/bin/env bash
# Start-up time: from process start to the main window shown, for the program
# and for an empty Qt window, each the median of RUNS runs under one Xvfb server.
# Usage: scripts/startup-time.sh [BUILD] [RUNS] [LANGUAGE]
# LANGUAGE is a code the Language menu offers ("hi"), stored as the choice in
# the settings the program starts with; without it the program speaks English.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
runs=${2:-21}
lang=${3:-}
[ -x "$build/app/tarovel" ] && [ -x "$build/bench/empty-window" ] || { echo "build $build first (make bench)"; exit 1; }
case $lang in
  ''|[a-z][a-z]) ;;
  *) echo "LANGUAGE is a two-letter code, such as hi"; exit 1 ;;
esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -z "$lang" ] || printf '[General]\nLanguage=%s\n' "$lang" >"$work/settings.ini"
export LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=
export TAROVEL_SETTINGS_FILE="$work/settings.ini" TAROVEL_LOCK_DIR="$work" TAROVEL_UNATTENDED=1 TAROVEL_EXIT_WHEN_SHOWN=1
xvfb-run -a bash -c '
  median() { sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
  ms() { s=$(date +%s%N); "$@" >/dev/null 2>&1; e=$(date +%s%N); e=$(( (e - s) / 100000 )); echo "$((e / 10)).$((e % 10))"; }
  # Warm the caches once, then take the two in turn so that anything else the
  # machine does falls on both alike.
  ms '"$build"'/app/tarovel >/dev/null; ms '"$build"'/bench/empty-window >/dev/null
  for i in $(seq '"$runs"'); do
    ms '"$build"'/app/tarovel >>'"$work"'/program
    ms '"$build"'/bench/empty-window >>'"$work"'/empty
  done
  program=$(median <'"$work"'/program)
  empty=$(median <'"$work"'/empty)
  echo "start-up to main window shown'"${lang:+ in $lang}"' (median of '"$runs"' runs, ms): tarovel $program, empty Qt window $empty"
  awk -v p="$program" -v e="$empty" "BEGIN {printf \"ratio %.2f\n\", p / e}"
'
