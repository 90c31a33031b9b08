#!/usr/bin/env bash
# Unpacks the package into a temporary root and starts its program there
# under Xvfb at a scale factor of 1.5, where the pictures are drawn from their
# SVG sources: the main window must appear with the class its desktop entry
# names (StartupWMClass) and a picture on each of the seven navigation buttons.
# Saves a screenshot of it. Then, as a check of the check, starts it again
# with Qt's plugins minus the SVG ones (what a system without libqt6svg6 has):
# the buttons must then show no picture.
# Usage: start_unpacked.sh DEB WINDOW_TITLE SCREENSHOT_PNG
set -euo pipefail

# Warm pixels (red well above blue) in the picture place of each navigation
# button, top to bottom. Every picture has skin, brown, red or orange in it;
# the column around it is blue and its captions navy.
picture_pixels() {
  local shot=$1 width
  width=$(identify -format '%w' "$shot")
  # The buttons sit at 10, 66 + top in the 611-pixel-wide client area, each 37
  # high; the 32-pixel picture is at their left edge.
  for top in 3 39 75 111 147 183 219; do
    geometry=$(awk -v w="$width" -v t="$top" \
      'BEGIN { s = w / 611; printf "%dx%d+%d+%d", 40 * s + 0.5, 37 * s + 0.5, 10 * s + 0.5, (66 + t) * s + 0.5 }')
    convert "$shot" -crop "$geometry" +repage -fx 'r - b > 0.25' -format '%[fx:round(mean * w * h)] ' info:
  done
}

if [[ ${1-} == --inside-x ]]; then
  program=$2 title=$3 shot=$4 expect=$5 wm_class=$6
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
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*, "\(.*\)"$/\1/p')
  [[ $class == "$wm_class" ]] || { echo "FAIL: window class '$class', desktop entry '$wm_class'" >&2; exit 1; }
  # The window is mapped before it is painted: retake the picture until the
  # window shows more than a plain fill and, where pictures are expected,
  # until all seven are there.
  for _ in $(seq 40); do
    import -window "$window" "$shot"
    colours=$(identify -format '%k' "$shot")
    if ((colours > 16)); then
      read -r -a counts <<<"$(picture_pixels "$shot")"
      drawn=0
      for n in "${counts[@]}"; do ((n >= 40)) && drawn=$((drawn + 1)); done
      echo "$expect: warm pixels per navigation picture: ${counts[*]}"
      if [[ $expect == pictures ]]; then
        ((drawn == 7)) && exit 0
      else
        ((drawn == 0)) && exit 0
        echo "FAIL: pictures drawn without the SVG plugins: the check cannot tell" >&2
        exit 1
      fi
    fi
    sleep 0.25
  done
  echo "FAIL: the window shows $colours colours and not the seven navigation pictures" >&2
  exit 1
fi

deb=$1 title=$2 shot=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
test -x "$root/usr/bin/nenrix" || { echo "FAIL: no program in the package" >&2; exit 1; }
wm_class=$(sed -n 's/^StartupWMClass=//p' "$root"/usr/share/applications/*.desktop)
mkdir -p "$(dirname "$shot")"
rm -f "$shot"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.5
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  "$0" --inside-x "$root/usr/bin/nenrix" "$title" "$shot" pictures "$wm_class"

# Qt reads qt.conf beside the program: point it at a copy of Qt's plugin
# folder without the image format and icon engine plugins.
xcb=$(dpkg-query -S '*/qt6/plugins/platforms/libqxcb.so' | sed -n '1s/^[^ ]* //p')
[[ -f $xcb ]] || { echo "FAIL: Qt's xcb plugin not found" >&2; exit 1; }
plugins=$(dirname "$(dirname "$xcb")")
mkdir "$root/plugins-without-svg"
for dir in "$plugins"/*; do
  case ${dir##*/} in iconengines | imageformats) ;; *) ln -s "$dir" "$root/plugins-without-svg/" ;; esac
done
printf '[Paths]\nPrefix=/usr\nPlugins=%s\n' "$root/plugins-without-svg" >"$root/usr/bin/qt.conf"
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  "$0" --inside-x "$root/usr/bin/nenrix" "$title" "${shot%.png}-without-svg.png" no-pictures "$wm_class"
