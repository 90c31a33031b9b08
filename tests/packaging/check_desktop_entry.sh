#!/usr/bin/env bash
# The installed desktop entry is valid and names the program and icon that
# are installed beside it. Usage: check_desktop_entry.sh STAGING_ROOT APP_ID
set -euo pipefail
root=$1 id=$2
entry=$root/usr/share/applications/$id.desktop
fail() { echo "FAIL: $*" >&2; exit 1; }

test -f "$entry" || fail "no desktop entry at $entry"
desktop-file-validate "$entry"

key() { sed -n "s/^$1=//p" "$entry"; }
[[ $(key Exec) == nenrix ]] || fail "Exec is '$(key Exec)'"
test -x "$root/usr/bin/$(key Exec)" || fail "Exec names no installed program"
[[ $(key Icon) == "$id" ]] || fail "Icon is '$(key Icon)', not the application id"
test -f "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"
# The class of the program's windows (WM_CLASS "nenrix", "nenrix": Qt takes
# the application name); start_unpacked.sh checks it on the running window.
[[ $(key StartupWMClass) == nenrix ]] || fail "StartupWMClass is '$(key StartupWMClass)'"
[[ $(key 'Categories') == 'Utility;Calculator;Qt;' ]] || fail "Categories are '$(key Categories)'"
for word in 年齢 生年月日 和暦 西暦 学年; do
  key 'Keywords\[ja\]' | tr ';' '\n' | grep -qx "$word" || fail "Keywords[ja] lacks $word"
done
key 'GenericName\[ja\]' | grep -q . || fail "no Japanese GenericName"
key 'Comment\[ja\]' | grep -q . || fail "no Japanese Comment"
