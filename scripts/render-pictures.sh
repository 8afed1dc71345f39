#!/usr/bin/env bash
# Renders every picture of the program onto one PNG sheet for a look at the
# artwork as a whole: scripts/render-pictures.sh [OUT.png] [BUILD] [large]
# ("large": the signs alone, at twice their size).
# scripts/render-pictures.sh --banner redraws assets/banners/ (the banner in each
# language, at its size and twice) and icon.argb from banner.svg and icon.svg
# (run it after changing either, or the banner's words in a translation).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--banner" ]; then
  build=${2:-build}
  [ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja >/dev/null
  cmake --build "$build" --target tarovel-render-pictures >/dev/null
  QT_QPA_PLATFORM=offscreen "$build/assets/tarovel-render-pictures" --banner assets
  exit 0
fi
out=${1:-build/pictures.png}
build=${2:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target tarovel-render-pictures >/dev/null
QT_QPA_PLATFORM=offscreen "$build/assets/tarovel-render-pictures" "$out" ${3:+"$3"}
echo "$out"
