#!/usr/bin/env bash
# The installed hicolor icons exist at every size, each PNG exactly as large
# as its folder says. Usage: check_icons.sh STAGING_ROOT APP_ID
set -euo pipefail
root=$1 id=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
icons=$root/usr/share/icons/hicolor

test -s "$icons/scalable/apps/$id.svg" || fail "no scalable icon"
for size in 16 22 24 32 48 64 128 256; do
  png=$icons/${size}x${size}/apps/$id.png
  test -f "$png" || fail "no $png"
  file -b "$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" \
    || fail "$png is $(file -b "$png")"
done
