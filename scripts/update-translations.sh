#!/usr/bin/env bash
# Brings translation files in step with the code: lupdate over every folder
# that builds a part of the program (tests, benchmarks and fuzz targets aside),
# with the plain libraries' markers (TAROVEL_TR, i18n::Tr). Texts gone from the
# code are dropped. Without arguments: translations/*.ts.
#   scripts/update-translations.sh [FILE.ts]...
set -euo pipefail
files=()
for file in "$@"; do files+=("$(realpath -m "$file")"); done
cd "$(dirname "$0")/.."

lupdate=$(qmake6 -query QT_INSTALL_BINS 2>/dev/null || true)/lupdate
[ -x "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate

folders=()
for list in */CMakeLists.txt; do
  folder=${list%/CMakeLists.txt}
  case $folder in tests | bench | fuzz) continue ;; esac
  folders+=("$folder")
done

[ ${#files[@]} -gt 0 ] || files=(translations/*.ts)

"$lupdate" -silent -no-obsolete -locations none -source-language en -extensions cpp,h -I . \
  -tr-function-alias QT_TRANSLATE_NOOP+=TAROVEL_TR,translate+=Tr \
  "${folders[@]}" -ts "${files[@]}"
