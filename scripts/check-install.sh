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
  man -l "$share/man/man1/$page.1" >/dev/null 2>&1 || { echo "manual page $page does not render"; exit 1; }
done
echo "installed files validate"

# The Debian package, its dependencies and contents.
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/tarovel_*.deb | head -n 1)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Depends
dpkg-deb --contents "$deb" | awk '{print "  " $6}'
