#!/usr/bin/env bash
# Starts the built program on a virtual X display, waits for its main window,
# checks that the window shows its navigation gradient, saves a screenshot,
# then ends the program with its quit accelerator (Alt+X) and expects exit 0.
#
#   start_under_xvfb.sh PROGRAM SCREENSHOT.png TITLE PAGE_COUNT
#
# PAGE_COUNT prints the number of pages; the main window's client area is
# 611 x 402 for up to eight and 36 pixels taller for each page beyond them.
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
  for tool in xvfb-run xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/setup-deps.sh --test installs it)"; exit 1; }
  done
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$@"
fi
shift
program=$1
shot=$2
title=$3  # the main window's caption, with the version the build gives it
pages=$("$4")
client=611x$((pages > 8 ? 402 + (pages - 8) * 36 : 402))  # the main window's client size

# The time limit is a safety net only: a program that never shows or never
# ends fails the test instead of hanging it.
timeout 60 "$program" &
pid=$!

window=$(xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
echo "main window: $window"

# The gradient of the navigation column below its buttons: its last row, at
# client (100, height - 40), in RGB(230, 241, 255) once it is drawn.
expected='srgb(230,241,255)'
bottom=$((${client#*x} - 40))
pixel=''
for _ in $(seq 1 100); do
  import -window "$window" "$shot"
  pixel=$(convert "$shot" -format "%[pixel:p{100,$bottom}]" info:)
  [[ $pixel == "$expected" ]] && break
  sleep 0.1
done
echo "screenshot: $shot ($(identify -format '%wx%h' "$shot")), gradient pixel $pixel"
[[ $pixel == "$expected" ]] || { echo "the navigation gradient was not drawn"; exit 1; }
size=$(identify -format '%wx%h' "$shot")
[[ $size == "$client" ]] || { echo "client area $size, expected $client"; exit 1; }

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+x
status=0
wait "$pid" || status=$?
echo "exit status: $status"
exit "$status"
