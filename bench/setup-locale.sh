#!/usr/bin/env bash
# Makes sure the ja_JP.UTF-8 locale (with its era calendar) is compiled, as
# the glibc side of the core benchmark and the start-up benchmark need it.
set -euo pipefail

if locale -a 2>/dev/null | grep -qix 'ja_JP\.utf-\?8'; then
  exit 0
fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi

if [[ ! -f /usr/share/i18n/locales/ja_JP ]]; then
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends locales
fi

echo "Generating the ja_JP.UTF-8 locale"
"${sudo_cmd[@]}" localedef -i ja_JP -f UTF-8 ja_JP.UTF-8
