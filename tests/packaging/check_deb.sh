#!/usr/bin/env bash
# The package's control fields and its files, beyond what lintian checks.
# Usage: check_deb.sh DEB VERSION
set -euo pipefail
deb=$1 version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
field() { dpkg-deb -f "$deb" "$1"; }

[[ $(field Package) == nenrix ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)'"
[[ $(field Section) == utils ]] || fail "Section is '$(field Section)'"
depends=$(field Depends)
# The library scan must have run (Qt Widgets) and the plugins the scan misses added.
for dep in libqt6widgets6 libc6 qt6-qpa-plugins; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
recommends=$(field Recommends)
for rec in fonts-ipafont-gothic qt6-translations-l10n; do
  grep -q "$rec" <<<"$recommends" || fail "Recommends lacks $rec: $recommends"
done
# A long description of more than one line follows the synopsis.
(( $(field Description | wc -l) > 3 )) || fail "no long description"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/nenrix ./usr/share/doc/nenrix/copyright ./usr/share/doc/nenrix/changelog.gz \
         ./usr/share/man/man1/nenrix.1.gz; do
  grep -qx "$f" <<<"$files" || fail "package lacks $f"
done

# Nothing but the program and its desktop files: no headers or libraries of the build.
unexpected=$(grep -v '/$' <<<"$files" | grep -Ev '^\./usr/(bin/nenrix|share/(applications|metainfo|icons/hicolor|man/man1|doc/nenrix)/)' || true)
[[ -z $unexpected ]] || fail "unexpected files in the package: $unexpected"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
file -b "$work/usr/bin/nenrix" | grep -q ', stripped' || fail "program not stripped"
zcat "$work/usr/share/doc/nenrix/changelog.gz" | head -1 | grep -q "^nenrix ($version) " \
  || fail "changelog does not start with version $version"
grep -q '^License: Expat' "$work/usr/share/doc/nenrix/copyright" || fail "copyright license"
