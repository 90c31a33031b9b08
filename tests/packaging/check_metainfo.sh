#!/usr/bin/env bash
# The installed AppStream metainfo is valid and describes this version.
# Usage: check_metainfo.sh STAGING_ROOT APP_ID VERSION
set -euo pipefail
root=$1 id=$2 version=$3
file=$root/usr/share/metainfo/$id.metainfo.xml
fail() { echo "FAIL: $*" >&2; exit 1; }

test -f "$file" || fail "no metainfo at $file"
appstreamcli validate --no-net --pedantic "$file"
grep -q "<id>$id</id>" "$file" || fail "component id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$file" || fail "launchable"
grep -q "<release version=\"$version\"" "$file" || fail "no release $version"
grep -q '<summary xml:lang="ja">' "$file" || fail "no Japanese summary"
# Every program the package installs is one the component provides.
for program in "$root"/usr/bin/*; do
  grep -q "<binary>${program##*/}</binary>" "$file" || fail "does not provide ${program##*/}"
done
