#!/usr/bin/env bash
# The desktop's font (set by qt6ct, which applies it once the event loop runs)
# changes nothing on the pages: each page drawn under a large qt6ct font is
# pixel for pixel the page drawn under a small one.
#
#   desktop_font_under_xvfb.sh PROGRAM TITLE WORKDIR PAGE_COUNT
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
  for tool in xvfb-run xdotool import convert compare; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/setup-deps.sh --test installs it)"; exit 1; }
  done
  [[ -e /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqt6ct.so ]] ||
    ls /usr/lib/*/qt6/plugins/platformthemes/libqt6ct.so >/dev/null 2>&1 ||
    { echo "missing qt6ct (scripts/setup-deps.sh --test installs it)"; exit 1; }
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$@"
fi
shift
program=$1
title=$2
work=$3
pages=$("$4")  # page_count: the number of pages
rm -rf "$work"
# Two desktops, both set by qt6ct: a small font and a large one. The text
# cursor does not blink, so that a box with the focus looks the same in both.
for size in 9 20; do
  mkdir -p "$work/config-$size/qt6ct"
  cat >"$work/config-$size/qt6ct/qt6ct.conf" <<CONF
[Appearance]
custom_palette=false
style=Fusion

[Fonts]
fixed="DejaVu Sans Mono,$size,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="DejaVu Sans,$size,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"

[Interface]
cursor_flash_time=0
CONF
done

# Shoots the page area of every page into $work/$1-N.png: pages 1 to 10 by
# Ctrl+1 ... Ctrl+0, the others by a click on their navigation button (the
# column's buttons stand 36 px apart from y = 88).
shoot() {
  local name=$1
  timeout 90 "$program" &
  local pid=$!
  local window
  window=$(xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
  sleep 1  # the desktop's settings come once the event loop runs
  # The page control: (245, 65), 356 px wide, as high as the window allows
  # (298 px in a window 402 px high).
  local height
  height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
  local crop="356x$((298 + height - 402))+245+65"
  for ((page = 1; page <= pages; page++)); do
    xdotool windowfocus --sync "$window"
    if ((page <= 10)); then
      xdotool key --clearmodifiers "ctrl+$((page % 10))"
    else
      xdotool mousemove --window "$window" 120 $((88 + 36 * (page - 1))) click 1
      xdotool mousemove --window "$window" 0 0  # no hover mark in the picture
    fi
    sleep 0.5
    import -window "$window" "$work/$name-full.png"
    convert "$work/$name-full.png" -crop "$crop" +repage "$work/$name-$page.png"
  done
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers alt+x
  wait "$pid"
}

XDG_CONFIG_HOME="$work/config-9" QT_QPA_PLATFORMTHEME=qt6ct shoot small
XDG_CONFIG_HOME="$work/config-20" QT_QPA_PLATFORMTHEME=qt6ct shoot large

status=0
for ((page = 1; page <= pages; page++)); do
  differing=$(compare -metric AE "$work/small-$page.png" "$work/large-$page.png" null: 2>&1 || true)
  echo "page $page: $differing pixels differ"
  [[ $differing == 0 ]] || status=1
done
exit "$status"
