#!/usr/bin/env bash
# Installs the program into a temporary prefix, validates what was installed
# (desktop entry, AppStream metainfo, file type, icons, manual pages), builds
# the Debian package and lists it. Usage: scripts/check-install.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
id=com.tarovel_uvovaravi.RorudUvovaravi
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT  

cmake --install "$build" --prefix "$prefix/usr" >/dev/null
share=$prefix/usr/share
echo "installed into a temporary prefix:"
(cd "$prefix" && find . -type f | sort | sed 's/^\./  /')

for program in tarovel tarovel-cli; do
  test -x "$prefix/usr/bin/$program" || { echo "missing: bin/$program"; exit 1; }
done
"$prefix/usr/bin/tarovel" --version
"$prefix/usr/bin/tarovel-cli" --version

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml"
xmllint --noout "$share/mime/packages/$id.xml"
update-mime-database "$share/mime" >/dev/null 2>&1
grep -q "application/x-tarovel-reading:\*\.ved" "$share/mime/globs2" || { echo "the .ved glob did not register"; exit 1; }
for side in 16 22 24 32 48 64 128 256 512; do
  png=$share/icons/hicolor/${side}x${side}/apps/$id.png
  test "$(identify -format '%wx%h' "$png")" = "${side}x${side}" || { echo "wrong icon: $png"; exit 1; }
done
test -f "$share/icons/hicolor/scalable/apps/$id.svg"
for page in tarovel tarovel-cli; do
  man -l "$share/man/man1/$page.1.gz" >/dev/null 2>&1 || { echo "manual page $page does not render"; exit 1; }
done
echo "installed files validate"

# The Debian package, its dependencies and contents.
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/tarovel_*.deb | head -n 1)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends
# The libraries opened on their first call are not in the programs' NEEDED.
for needed in libswe libgeonames; do
  dpkg-deb --field "$deb" Depends | grep -q "\b$needed" || { echo "the package does not depend on $needed"; exit 1; }
done
dpkg-deb --contents "$deb" | awk '{print "  " $6}'
# As Debian expects it: no errors and no warnings.
lintian --fail-on error,warning "$deb"
echo "lintian: no errors, no warnings"

# The installed program, started on a saved reading under Xvfb, shows the
# result window of that reading and its planets from the ephemeris files
# (read through the accessibility tree), in English and then in Hindi.
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
python3 - "$work/asha.ved" <<'PY'
import sys
lines = ["Asha", "1", "1", "2000", "12", "0", "77", "13", "28", "37", "5", "30", "1", "1", "0"]
with open(sys.argv[1], "wb") as f:
    for line in lines:
        f.write(bytes(b + 85 for b in line.encode("latin-1")) + b"\r\n")
PY
cat > "$work/run.sh" <<RUN
/usr/libexec/at-spi-bus-launcher --launch-immediately &
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TAROVEL_SETTINGS_FILE=$work/settings.ini TAROVEL_LOCK_DIR=$work \
  TAROVEL_UNATTENDED=1 "$prefix/usr/bin/tarovel" "$work/asha.ved" &
program=\$!
status=0
/usr/bin/python3 "$PWD/scripts/sees-the-reading.py" Asha "13° 12' 18\" Pis" "16° 16' 52\" Sag" || status=1
kill \$program 2>/dev/null
wait \$program 2>/dev/null
# The same in Hindi, as the system's language chooses it.
LANG=hi_IN.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TAROVEL_SETTINGS_FILE=$work/settings-hi.ini \
  TAROVEL_LOCK_DIR=$work TAROVEL_UNATTENDED=1 "$prefix/usr/bin/tarovel" "$work/asha.ved" &
program=\$!
/usr/bin/python3 "$PWD/scripts/sees-the-reading.py" Asha "13° 12' 18\" मीन" "16° 16' 52\" धनु" "चंद्र और दशाएँ" "कुंडली" \
  || status=1
kill \$program 2>/dev/null
exit \$status
RUN
xvfb-run -a -s "-screen 0 1920x1080x24" dbus-run-session -- bash "$work/run.sh" 2>&1 | grep -v "^SpiRegistry"
test "${PIPESTATUS[0]}" -eq 0
