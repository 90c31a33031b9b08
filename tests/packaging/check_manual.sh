#!/usr/bin/env bash
# The Japanese manual of the desktop program describes every page of the main
# window, by the title its navigation button shows, and the keys that choose
# them (Ctrl+0 for the tenth).
# Usage: check_manual.sh MANUAL PAGE_COUNT (the program that prints the captions)
set -euo pipefail
manual=$1 rows=$2
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
failures=0
mapfile -t titles < <("$rows" --captions)
((${#titles[@]} > 0)) || { echo "FAIL: no page titles from $rows" >&2; exit 1; }
text=$(MANWIDTH=200 man -l "$manual" 2>/dev/null | tr -s ' ')
for title in "${titles[@]}"; do
  # The manual's text may join the title's ideographic space to a plain one.
  grep -qF -- "${title//　/ }" <<<"${text//　/ }" || fail "page $title not described"
done
if ((${#titles[@]} >= 10)); then
  grep -q 'Ctrl+0' <<<"$text" || fail "Ctrl+0 not named"
fi
grep -q "Ctrl+$(( ${#titles[@]} < 10 ? ${#titles[@]} : 9 ))" <<<"$text" \
  || fail "the key of the last page is not named"
exit $((failures > 0))
