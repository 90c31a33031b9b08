#!/usr/bin/env bash
# Starts the built program on a virtual X display with no window manager and
# records every damage of its main window with the start-up probe. The first
# frame must be the complete one: once the damage has covered the whole
# window, nothing may damage it again while no input comes, except the text
# cursor blinking in the focused box (a rectangle at most 8 x 40 pixels).
#
#   first_frame.sh PROGRAM PROBE [LAUNCHES [PAGE_COUNT]]
#
# PAGE_COUNT prints the number of pages; the window's client height is 402
# for up to eight and 36 more for each page beyond them.
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
  command -v xvfb-run >/dev/null || { echo "missing tool: xvfb-run (scripts/setup-deps.sh installs it)"; exit 1; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$@"
fi
shift
program=$1
probe=$2
launches=${3:-2}
width=611
height=402
if [[ -n ${4:-} ]]; then
  pages=$("$4")
  (( pages > 8 )) && height=$((402 + (pages - 8) * 36))
fi
caret_width=8
caret_height=40

log=$(mktemp)
trap 'rm -f "$log"' EXIT

for ((launch = 1; launch <= launches; launch++)); do
  # The quiet time spans two blinks of the cursor: anything the program
  # defers after its first frame (a timer, a late layout) shows by then.
  if ! STARTUP_PROBE_DEBUG=1 "$probe" --size "${width}x${height}" --quiet-ms 1200 \
      --settle-ms 0 --timeout-ms 60000 -- "$program" 2>"$log" >/dev/null; then
    cat "$log"
    echo "launch $launch: the probe failed"
    exit 1
  fi
  # Damage rectangles of the main window, in order: "WxH+X+Y".
  verdict=$(awk -v w="$width" -v h="$height" -v cw="$caret_width" -v ch="$caret_height" '
    $2 == "main" { main = $3 }
    $2 == "damage" && $3 == main {
      split($4, r, /[x+]/)
      events++
      if (!complete) {
        # The first frame: the damage so far covers every pixel of the window.
        for (y = r[4]; y < r[4] + r[2] && y < h; y++)
          for (x = r[3]; x < r[3] + r[1] && x < w; x++)
            if (!((x, y) in pixel)) { pixel[x, y] = 1; covered++ }
        if (covered == w * h) { complete = 1; frame = events }
        next
      }
      if (r[1] <= cw && r[2] <= ch) { carets++; next }
      print "damaged again after the first complete frame: " $4 " at " $1 " ms"
      late++
    }
    END {
      if (!complete) print "the main window never got a complete frame"
      else if (!late) printf "ok: complete after %d damage event(s), then %d cursor blink(s)\n", frame, carets
    }' "$log")
  echo "launch $launch: $verdict"
  if [[ $verdict != ok:* ]]; then
    grep -E ' (main|damage) ' "$log"
    exit 1
  fi
done
