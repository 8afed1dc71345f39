#!/usr/bin/env bash
# Every window as a user sees it, light and dark, at 100 % and 200 %, on a
# 1920 x 1080 screen: scripts/screenshots.sh [BUILD] [OUTDIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-$build/screenshots}
mkdir -p "$out"
screen="offscreen:configfile=$PWD/tests/gui/screen-1920x1080.json"
for scale in 1 2; do
  for look in "" --dark; do
    QT_QPA_PLATFORM=$screen QT_SCALE_FACTOR=$scale "$build/tests/gui/tarovel-window-shots" "$out/$scale" $look
  done
done
# The Moon and Periods tab; the Chart tab with each layout, light and dark, at
# 100 % and 200 %; and the report printed to PDF.
for look in "" --dark; do
  QT_QPA_PLATFORM=$screen "$build/tests/gui/tarovel-window-shots" "$out/moon" $look --tab 7
done
for scale in 1 2; do
  for layout in "" --north; do
    for look in "" --dark; do
      QT_QPA_PLATFORM=$screen QT_SCALE_FACTOR=$scale "$build/tests/gui/tarovel-window-shots" \
        "$out/chart${layout}-$scale" $look $layout --tab 8
    done
  done
done
# Two hours later Aries rises: its reading on the Human Nature tab.
QT_QPA_PLATFORM=$screen "$build/tests/gui/tarovel-window-shots" "$out/aries" --hour 14 --tab 2
QT_QPA_PLATFORM=$screen "$build/tests/gui/tarovel-window-shots" "$out/pdf" --pdf "$out/report-sample.pdf"
