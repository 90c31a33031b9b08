#!/usr/bin/env bash
# The program's command line, before any window: --help and --version print
# and end with status 0, with or without a display; without a display the
# program says so in one line and ends with status 1 instead of Qt's abort;
# a platform that needs no display (offscreen) still starts. And the one line
# on standard error when no installed font covers Japanese.
#
#   command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2

work=$(mktemp -d)
held_lock=
trap 'rm -rf "$work"; [[ -z $held_lock ]] || rm -f "$held_lock"' EXIT
out=$work/out err=$work/err
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run SECONDS [VAR=VALUE...] -- [ARG...]: the program with no display
# variables but those given, ended after SECONDS; sets $status.
run() {
  local seconds=$1 vars=()
  shift
  while [[ $1 != -- ]]; do vars+=("$1"); shift; done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    -u LC_ALL -u LC_MESSAGES LANG=ja_JP.UTF-8 "${vars[@]}" \
    timeout "$seconds" "$program" "$@" >"$out" 2>"$err"
  status=$?
}

no_display='nenrix: ディスプレイがないためウィンドウを開けません（DISPLAY も WAYLAND_DISPLAY も設定されていません）'
no_display_en='nenrix: cannot open a window: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)'
no_font='nenrix: no installed font covers Japanese, so the window'"'"'s texts cannot be shown; install a Japanese font such as fonts-ipafont-gothic'

# --help and --version: a display named or not, it is never opened.
for display in '' 'DISPLAY=:9999' 'WAYLAND_DISPLAY=nowhere'; do
  for arg in --help -h; do
    run 20 $display -- "$arg"
    [[ $status == 0 ]] || fail "$arg ($display): status $status"
    [[ $(head -1 "$out") == '使い方: nenrix [Qt のオプション]' ]] || fail "$arg ($display): $(head -1 "$out")"
    grep -q -- '--version' "$out" || fail "$arg ($display) does not name --version"
    [[ ! -s $err ]] || fail "$arg ($display) wrote on standard error: $(cat "$err")"
  done
  run 20 $display -- --version
  [[ $status == 0 ]] || fail "--version ($display): status $status"
  [[ $(cat "$out") == "nenrix $version" ]] || fail "--version ($display): '$(cat "$out")'"
  [[ ! -s $err ]] || fail "--version ($display) wrote on standard error: $(cat "$err")"
done
# Among other arguments, after Qt's own.
run 20 -- -platform xcb --version
[[ $status == 0 && $(cat "$out") == "nenrix $version" ]] || fail "-platform xcb --version: $status"

# No display: one line, status 1, whatever display platform was asked for.
for case in 'QT_QPA_PLATFORM=' 'QT_QPA_PLATFORM=xcb' 'QT_QPA_PLATFORM=wayland;xcb' \
            'XDG_SESSION_TYPE=wayland' '-- -platform xcb' 'QT_QPA_PLATFORM=offscreen -- -platform xcb'; do
  vars=${case%%--*} args=
  [[ $case == *--* ]] && args=${case#*-- }
  # shellcheck disable=SC2086
  run 20 $vars -- $args
  [[ $status == 1 ]] || fail "no display ($case): status $status, not 1"
  [[ $(wc -l <"$err") == 1 && $(cat "$err") == "$no_display" ]] \
    || fail "no display ($case): standard error '$(cat "$err")'"
  [[ ! -s $out ]] || fail "no display ($case) wrote on standard output"
done

# The line follows the locale.
for case in 'LANG=C' 'LANG=en_US.UTF-8' 'LANG=ja_JP.UTF-8 LC_ALL=C' 'LC_MESSAGES=C'; do
  # shellcheck disable=SC2086
  run 20 $case --
  [[ $status == 1 && $(cat "$err") == "$no_display_en" ]] \
    || fail "no display ($case): status $status, standard error '$(cat "$err")'"
done

# A display that is named but cannot be reached: one line naming it, status
# 1, instead of Qt's abort; control characters in the name come out escaped.
sock_dir=$work/no-x
mkdir -p "$sock_dir"
# A display number with no server, held for the test as an X server holds
# its number: by its lock file, made only if no other exists (noclobber) and
# holding this shell's process id as X servers write theirs. A server started
# meanwhile (xvfb-run -a, Xvfb -displayfd) then takes another number.
free=99
until [[ ! -e /tmp/.X11-unix/X$free ]] \
  && (set -o noclobber; printf '%10d\n' $$ >"/tmp/.X$free-lock") 2>/dev/null; do
  free=$((free + 1))
done
held_lock=/tmp/.X$free-lock
while IFS='|' read -r vars expected; do
  # shellcheck disable=SC2086
  run 20 $vars --
  [[ $status == 1 ]] || fail "unreachable display ($vars): status $status, not 1"
  [[ $(wc -l <"$err") == 1 && $(cat "$err") == "$expected" ]] \
    || fail "unreachable display ($vars): standard error '$(cat "$err")'"
  [[ ! -s $out ]] || fail "unreachable display ($vars) wrote on standard output"
done <<CASES
DISPLAY=:$free QT_QPA_PLATFORM=xcb|nenrix: ディスプレイに接続できないためウィンドウを開けません（DISPLAY=:$free）
DISPLAY=nohost:abc|nenrix: ディスプレイに接続できないためウィンドウを開けません（DISPLAY=nohost:abc）
DISPLAY=:$free LANG=C|nenrix: cannot open a window: the display cannot be reached (DISPLAY=:$free)
WAYLAND_DISPLAY=not-there XDG_RUNTIME_DIR=$sock_dir QT_QPA_PLATFORM=wayland LANG=C|nenrix: cannot open a window: the display cannot be reached (WAYLAND_DISPLAY=not-there)
CASES
run 20 "DISPLAY=:$free"$'\e]0;x\a' LANG=C --
[[ $status == 1 && $(cat "$err") == "nenrix: cannot open a window: the display cannot be reached (DISPLAY=:$free\\x1b]0;x\\x07)" ]] \
  || fail "escape sequence in DISPLAY: status $status, standard error '$(cat -v "$err")'"

# --help and --version into a full device: the failure is said, status not 0.
for arg in --help --version; do
  env LANG=C "$program" "$arg" >/dev/full 2>"$err"
  status=$?
  [[ $status != 0 ]] || fail "$arg into /dev/full: status 0"
  [[ $(cat "$err") == 'nenrix: standard output could not be written' ]] \
    || fail "$arg into /dev/full: standard error '$(cat "$err")'"
done

# A platform without a display starts and runs until it is ended.
for case in 'QT_QPA_PLATFORM=offscreen' '-- -platform offscreen' 'QT_QPA_PLATFORM=wayland;offscreen'; do
  vars=${case%%--*} args=
  [[ $case == *--* ]] && args=${case#*-- }
  # shellcheck disable=SC2086
  run 5 $vars -- $args
  [[ $status == 124 ]] || fail "offscreen ($case): ended by itself with status $status: $(cat "$err")"
  ! grep -qF "$no_display" "$err" || fail "offscreen ($case) said there is no display"
  ! grep -qF "$no_font" "$err" || fail "offscreen ($case) found no Japanese font"
done

# Fonts without Japanese (Latin ones only, or none at all): said once.
latin=/usr/share/fonts/truetype/liberation
[[ -d $latin ]] || latin=$work/no-fonts
mkdir -p "$work/no-fonts" "$work/fontconfig-cache"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$latin</dir>
  <cachedir>$work/fontconfig-cache</cachedir>
</fontconfig>
CONF
# Ended after 10 seconds: the line comes at start, which a sanitizer build makes slow.
run 10 QT_QPA_PLATFORM=offscreen "FONTCONFIG_FILE=$work/fonts.conf" --
[[ $status == 124 ]] || fail "without Japanese fonts: ended with status $status: $(cat "$err")"
[[ $(grep -cxF "$no_font" "$err") == 1 ]] || fail "without Japanese fonts: standard error '$(cat "$err")'"

((failures == 0)) || exit 1
echo "command line: all cases passed"
