#!/usr/bin/env bash
# Starts the desktop program when it is built, else shows the command-line
# tool on the first worked example (New Delhi, 1 January 2000, noon).
set -euo pipefail
build=${1:-build}
if [ -x "$build/app/tarovel" ]; then
  exec "$build/app/tarovel"
fi
exec "$build/cli/tarovel-cli" --name "Example" --date 2000-01-01 --time 12:00 \
  --zone 5:30 --lon 77:13E --lat 28:37N
