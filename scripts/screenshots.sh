#!/usr/bin/env bash
# Every window as a user sees it, light and dark, at 100 % and 200 %, on a
# 1920 x 1080 screen: scripts/screenshots.sh [BUILD] [OUTDIR] [--docs]
# With --docs, the pictures the README shows and the sample report are then
# copied under their own names into docs/screenshots/ and docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-$build/screenshots}
docs=${3:-}
mkdir -p "$out"
screen="offscreen:configfile=$PWD/tests/gui/screen-1920x1080.json"
shots() { QT_QPA_PLATFORM=$screen "$build/tests/gui/tarovel-window-shots" "$@"; }
for scale in 1 2; do
  for look in "" --dark; do
    QT_SCALE_FACTOR=$scale shots "$out/$scale" $look
    # The Moon and Periods tab, scrolled to the period table; the Panchanga,
    # Transits and Birth Time tabs.
    QT_SCALE_FACTOR=$scale shots "$out/moon-$scale" $look --tab 7 --show tvwPeriods
    QT_SCALE_FACTOR=$scale shots "$out/panchanga-$scale" $look --tab 9
    QT_SCALE_FACTOR=$scale shots "$out/transits-$scale" $look --tab 10
    QT_SCALE_FACTOR=$scale shots "$out/birthtime-$scale" $look --tab 11
    # The Chart tab with each layout.
    for layout in "" --north; do
      QT_SCALE_FACTOR=$scale shots "$out/chart${layout}-$scale" $look $layout --tab 8
    done
  done
done
# Two hours later Aries rises: its reading on the Human Nature tab.
shots "$out/aries" --hour 14 --tab 2
# In Hindi: the main window, the reading, the Moon and its periods, the chart,
# the report at its period table.
shots "$out/hi" --lang hi --tab 2
shots "$out/hi-moon" --lang hi --tab 7 --show tvwPeriods
shots "$out/hi-chart" --lang hi --tab 8
shots "$out/hi-panchanga" --lang hi --tab 9
shots "$out/hi-transits" --lang hi --tab 10
shots "$out/hi-report" --lang hi --report-at "विंशोत्तरी दशाएँ"
# The report at its period table, and printed to PDF.
shots "$out/report-periods" --report-at "Vimshottari Periods"
shots "$out/pdf" --pdf "$out/report-sample.pdf"

if [ "$docs" = --docs ]; then
  d=docs/screenshots
  cp "$out/1/main.png" "$d/main-window.png"
  cp "$out/1/main-dark.png" "$d/main-window-dark.png"
  cp "$out/1/main-atlas.png" "$d/main-window-atlas.png"
  cp "$out/1/result.png" "$d/result-pisces.png"
  cp "$out/2/result.png" "$d/result-200.png"
  cp "$out/aries/result.png" "$d/result-aries.png"
  cp "$out/1/exit.png" "$d/exit-window.png"
  cp "$out/1/report.png" "$d/report-window.png"
  cp "$out/report-periods/report.png" "$d/report-window-periods.png"
  for scale in 1 2; do
    at=""
    [ $scale = 2 ] && at=-200
    for look in "" -dark; do
      cp "$out/moon-$scale/result$look.png" "$d/result-moon$look$at.png"
      cp "$out/panchanga-$scale/result$look.png" "$d/result-panchanga$look$at.png"
      cp "$out/birthtime-$scale/result$look.png" "$d/result-birthtime$look$at.png"
      for layout in south north; do
        from=chart-$scale
        [ $layout = north ] && from=chart--north-$scale
        cp "$out/$from/result$look.png" "$d/result-chart-$layout$look$at.png"
      done
    done
  done
  cp "$out/hi/main-filled.png" "$d/hi-main-window.png"
  cp "$out/hi/result.png" "$d/hi-result-reading.png"
  cp "$out/hi-moon/result.png" "$d/hi-result-moon.png"
  cp "$out/hi-chart/result.png" "$d/hi-result-chart.png"
  cp "$out/hi-panchanga/result.png" "$d/hi-result-panchanga.png"
  cp "$out/hi-report/report.png" "$d/hi-report-window.png"
  cp "$out/report-sample.pdf" docs/report-sample.pdf
fi
