#!/usr/bin/env bash
# The page 名簿（一括） in the real program on a virtual X display: its
# navigation button is clicked, a list is opened through the open dialog (its
# name typed, as a user may), the rows show with the row not read marked in
# its colour, a screenshot is saved, and the program ends with Alt+X.
#
#   roster_under_xvfb.sh PROGRAM SCREENSHOT.png TITLE PAGE_COUNT
#
# PAGE_COUNT --captions prints the column's captions, from which the row of
# 名簿（一括） is taken.
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
  for tool in xvfb-run xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool (scripts/setup-deps.sh --test installs it)"; exit 1; }
  done
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$@"
fi
shift
program=$1 shot=$2 title=$3
row=$(("$($4 --captions | grep -n -x '名簿（一括）' | cut -d: -f1)" - 1))
((row >= 0)) || { echo "no row 名簿（一括）"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
list=$work/roster.csv  # typed into the dialog: ASCII keys only
printf '番号,氏名,生年月日\r\n1,山田 太郎,昭和55年5月3日\r\n2,鈴木 花子,H1.1.8\r\n3,佐藤 一郎,平成32年1月1日\r\n4,高橋 さくら,2019/4/2\r\n5,田中 翔,R2.4.1\r\n' >"$list"

timeout 60 "$program" &
pid=$!
window=$(xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)

# The navigation button of the row: the column starts at (6, 66), its
# buttons 36 pixels apart from 3 down, 225 wide. Then 開く at (8, 16) of the
# page, which starts at (245, 65), until its dialog shows.
dialog=''
for _ in $(seq 1 50); do
  xdotool mousemove --window "$window" 120 $((66 + 3 + row * 36 + 18)) click 1
  sleep 0.2
  xdotool mousemove --window "$window" $((245 + 40)) $((65 + 28)) click 1
  sleep 0.3
  dialog=$(xdotool search --onlyvisible --name "名簿を開く" | head -n 1 || true)
  [[ -n $dialog ]] && break
done
[[ -n $dialog ]] || { echo "the open dialog did not show"; exit 1; }
xdotool windowfocus --sync "$dialog"
xdotool type --delay 5 "$list"
xdotool key Return

# The third row (平成32年) is not read: its cells are drawn in the marking
# colour, RGB(255, 222, 222), somewhere along its line in the table.
found=''
for _ in $(seq 1 100); do
  import -window "$window" "$shot"
  if convert "$shot" -crop 356x168+245+137 -format '%c' histogram:info: | grep -q 'srgb(255,222,222)\|#FFDEDE'; then
    found=yes
    break
  fi
  sleep 0.1
done
[[ -n $found ]] || { echo "no row marked as not read in the table"; exit 1; }
echo "screenshot: $shot"

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+x
status=0
wait "$pid" || status=$?
echo "exit status: $status"
exit "$status"
