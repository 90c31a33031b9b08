#!/usr/bin/env bash
# The bash completion of nenrix-cli: what it offers, and that nenrix-cli
# takes every command, era, dog or cat item and 学歴 option value that it offers.
# Usage: completion_test.sh COMPLETION_FILE NENRIX_CLI
set -euo pipefail
completion=$1 cli=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=/dev/null
source "$completion"
offered() {
  COMP_WORDS=(nenrix-cli "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _nenrix_cli
  if ((${#COMPREPLY[@]})); then printf '%s\n' "${COMPREPLY[@]}"; fi
}
expect() {
  local want=$1
  shift
  local got
  got=$(offered "$@" | tr '\n' ' ')
  [[ $got == "$want" ]] || fail "nenrix-cli $* <TAB>: offered '$got', expected '$want'"
}

expect 'age at-age add ' a
expect '--today --help --version --on ' age 1980/5/3 --
expect '--today --help --version --csv --output ' --today 2012-11-17 table --
expect '--today --help --version --output ' school 1990/2/10 --
expect '--today --help --version --item ' dog --
expect '' dog --item ''
expect '--today --help --version --on ' birthday 1980/5/3 --
expect 'born birthday ' b
expect '' age --today ''
expect 'education ' ed
expect '--today --help --version --csv --kindergarten --after-high --graduate --ronin --repeat --output ' \
  education 1990/2/10 --
expect '--today --help --version --csv --kindergarten --after-high --graduate --ronin --repeat --output ' \
  education --ronin 1 1990/2/10 --
expect 'university university6 ' education 1990/2/10 --after-high u
expect 'master doctor ' education 1990/2/10 --after-high university --graduate ''
expect '0 1 2 3 ' education 1990/2/10 --kindergarten ''
expect '' education 1990/2/10 --ronin 1 ''
expect '昭和 ' era 昭
expect '' era 昭和 ''
expect '明治 大正 昭和 平成 令和 ' --today 2012-11-17 era ''

# Every command offered is one that nenrix-cli knows.
while IFS= read -r command; do
  err=$(LANG=C.UTF-8 "$cli" "$command" x x x x 2>&1 >/dev/null || true)
  [[ $err != *"unknown command"* ]] || fail "nenrix-cli does not know '$command'"
done < <(offered '')
# … and every command that nenrix-cli names in its usage is offered.
usage=$(LANG=C.UTF-8 "$cli" 2>&1 >/dev/null || true)
commands=${usage#*\{}
commands=${commands%%\}*}
[[ $(offered '' | paste -sd '|') == "$commands" ]] ||
  fail "offered $(offered '' | paste -sd '|'), nenrix-cli names $commands"

# Every value offered for an option of education is one that nenrix-cli takes.
for option in --kindergarten --after-high --graduate --ronin --repeat; do
  n=0
  while IFS= read -r value; do
    n=$((n + 1))
    extra=()
    [[ $option == --graduate ]] && extra=(--after-high university)
    "$cli" education 1990/2/10 "${extra[@]}" "$option" "$value" >/dev/null ||
      fail "nenrix-cli education refuses $option $value"
  done < <(offered education 1990/2/10 "$option" '')
  ((n > 1)) || fail "only $n values offered for $option"
done

while IFS= read -r era; do
  "$cli" era "$era" 1 >/dev/null || fail "nenrix-cli refuses era '$era'"
done < <(offered era '')

# The dog and cat items offered are the list's 26 items, in the list's order.
n=0
while IFS= read -r item; do
  n=$((n + 1))
  [[ $("$cli" dog "$item") == "$("$cli" dog --item "$n")" ]] || fail "item '$item' is not item $n"
done < <(offered dog '')
((n == 26)) || fail "$n dog and cat items offered"
echo "completion offers what nenrix-cli takes"
