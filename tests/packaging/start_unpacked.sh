#!/usr/bin/env bash
# Unpacks the package into a temporary root and starts its program there
# under Xvfb; the main window must appear. Saves a screenshot of it.
# Usage: start_unpacked.sh DEB WINDOW_TITLE SCREENSHOT_PNG
set -euo pipefail

if [[ ${1-} == --inside-x ]]; then
  program=$2 title=$3 shot=$4
  "$program" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  # xdotool waits (--sync) until the window exists; timeout ends a hang.
  window=$(timeout 60 xdotool search --sync --onlyvisible --name "^${title//./\\.}\$" | head -1) || true
  if [[ -z $window ]]; then
    echo "FAIL: no window titled '$title' appeared" >&2
    exit 1
  fi
  kill -0 "$pid" || { echo "FAIL: the program ended" >&2; exit 1; }
  # The window is mapped before it is painted: retake the picture until the
  # window shows more than a plain fill.
  for _ in $(seq 40); do
    import -window "$window" "$shot"
    colours=$(identify -format '%k' "$shot")
    (( colours > 16 )) && exit 0
    sleep 0.25
  done
  echo "FAIL: the window shows only $colours colours" >&2
  exit 1
fi

deb=$1 title=$2 shot=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
test -x "$root/usr/bin/nenrix" || { echo "FAIL: no program in the package" >&2; exit 1; }
mkdir -p "$(dirname "$shot")"
rm -f "$shot"
QT_QPA_PLATFORM=xcb xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
  "$0" --inside-x "$root/usr/bin/nenrix" "$title" "$shot"
