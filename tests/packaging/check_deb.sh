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
# The library scan must have run (Qt Widgets) and the plugins the scan misses
# added: the platform plugins, the SVG plugins; and a Japanese font.
for dep in libqt6widgets6 libc6 qt6-qpa-plugins libqt6svg6 \
           'fonts-ipafont-gothic \| fonts-japanese-gothic'; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done
recommends=$(field Recommends)
for rec in qt6-translations-l10n bash-completion; do
  grep -q "$rec" <<<"$recommends" || fail "Recommends lacks $rec: $recommends"
done
# A long description of more than one line follows the synopsis.
(( $(field Description | wc -l) > 3 )) || fail "no long description"

files=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/nenrix ./usr/share/doc/nenrix/copyright ./usr/share/doc/nenrix/changelog.gz \
         ./usr/share/doc/nenrix/README.md ./usr/share/man/man1/nenrix.1.gz ./usr/bin/nenrix-cli ./usr/share/man/man1/nenrix-cli.1.gz \
         ./usr/share/man/ja/man1/nenrix.1.gz ./usr/share/man/ja/man1/nenrix-cli.1.gz \
         ./usr/share/bash-completion/completions/nenrix-cli; do
  grep -qx "$f" <<<"$files" || fail "package lacks $f"
done

# Nothing but the program and its desktop files: no headers or libraries of the build.
unexpected=$(grep -v '/$' <<<"$files" | grep -Ev '^\./usr/(bin/nenrix(-cli)?$|share/(applications|metainfo|icons/hicolor|man/man1|man/ja/man1|doc/nenrix|bash-completion/completions)/)' || true)
[[ -z $unexpected ]] || fail "unexpected files in the package: $unexpected"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
file -b "$work/usr/bin/nenrix" | grep -q ', stripped' || fail "program not stripped"
file -b "$work/usr/bin/nenrix-cli" | grep -q ', stripped' || fail "nenrix-cli not stripped"
# The command-line program runs from the package without Qt.
answer=$("$work/usr/bin/nenrix-cli" age 1980/5/3 --today 2012-11-17) || fail "nenrix-cli failed"
[[ $answer == '1980年05月03日(土) 生まれの方は、現在32歳6ヶ月です。' ]] || fail "nenrix-cli said '$answer'"
if objdump -p "$work/usr/bin/nenrix-cli" | grep -q 'NEEDED.*libQt'; then fail "nenrix-cli links Qt"; fi
zcat "$work/usr/share/doc/nenrix/changelog.gz" | head -1 | grep -q "^nenrix ($version) " \
  || fail "changelog does not start with version $version"
grep -q '^License: Expat' "$work/usr/share/doc/nenrix/copyright" || fail "copyright license"
[[ $(head -1 "$work/usr/share/doc/nenrix/README.md") == '# Nenrix' ]] || fail "README.md is not the Readme"
# Every picture the installed Readme shows is installed beside it.
while read -r picture; do
  [[ -f $work/usr/share/doc/nenrix/$picture ]] || fail "the installed README shows $picture, which is not installed"
done < <(grep -oE '\]\([^)]+\.png\)' "$work/usr/share/doc/nenrix/README.md" | sed -E 's/^\]\(//; s/\)$//' | sort -u)
zcat "$work/usr/share/man/ja/man1/nenrix.1.gz" | grep -q '^\.SH 名前' || fail "the Japanese manual page of nenrix is not Japanese"
# The packaged program answers --version without a display.
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/usr/bin/nenrix" --version) || fail "nenrix --version failed"
[[ $shown == "nenrix $version" ]] || fail "nenrix --version said '$shown'"
