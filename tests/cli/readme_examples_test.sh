#!/usr/bin/env bash
# The nenrix-cli examples of the README print what the README shows: every
# "$ nenrix-cli ..." line of a console block that writes to the terminal is
# run, and its output compared with the lines below it.
# Usage: readme_examples_test.sh README NENRIX_CLI
set -euo pipefail
readme=$1 cli=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

checked=0 command= expected= inblock=0
check() {
  [[ -n $command ]] || return 0
  local got
  got=$(eval "\"$cli\" ${command#nenrix-cli }") || fail "'$command' failed"
  [[ $got == "$expected" ]] || fail "'$command' printed '$got', the README shows '$expected'"
  checked=$((checked + 1))
  command= expected=
}
while IFS= read -r line; do
  if [[ $line == '```console' ]]; then inblock=1; continue; fi
  ((inblock)) || continue
  if [[ $line == '```' || $line == '$ '* ]]; then
    check
    [[ $line == '```' ]] && { inblock=0; continue; }
    # Commands that write to a file are shown, not checked.
    [[ $line == '$ nenrix-cli '* && $line != *'>'* ]] && command=${line#\$ }
    continue
  fi
  [[ -n $command ]] && expected+=${expected:+$'\n'}$line
done <"$readme"
((checked >= 3)) || fail "only $checked nenrix-cli examples found in $readme"
echo "$checked README examples print what the README shows"
