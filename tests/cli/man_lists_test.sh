#!/usr/bin/env bash
# The manual pages of nenrix-cli, made from their templates and the catalog,
# name every command in their synopsis and describe every command and option
# that nenrix-cli offers (in its help).
# Usage: man_lists_test.sh NENRIX_CLI_LISTS NENRIX_CLI TEMPLATE_EN TEMPLATE_JA
set -euo pipefail
lists=$1 cli=$2
shift 2
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
commands=$("$lists" commands)
options=$(LANG=C.UTF-8 "$cli" --help | grep -oE '^  --[a-z][a-z-]*' | sed 's/^  --//' | sort -u)
[[ -n $commands && -n $options ]] || fail "no commands or options found"
for language in en ja; do
  template=$1
  shift
  page=$out/$language.1
  "$lists" man "$language" "$template" "$page"
  # The second section of the page: its synopsis.
  synopsis=$(awk '/^\.SH /{n++} n==2' "$page")
  while IFS= read -r command; do
    roff=${command//-/\\-}
    grep -qxF ".B nenrix-cli $roff" <<<"$synopsis" || fail "$language: no synopsis of $command"
    grep -qE "^\.(BI|B) \"($command|$roff)( |\")" "$page" || fail "$language: $command not described"
  done <<<"$commands"
  while IFS= read -r option; do
    [[ $option == help || $option == version ]] && continue
    roff=${option//-/\\-}
    grep -qE "^\.(BI|B) \\\\-\\\\-$(sed 's/\\/\\\\/g' <<<"$roff")( |$)" "$page" ||
      fail "$language: --$option not described"
  done <<<"$options"
  grep -q 'nenrix-cli-lists' "$page" && fail "$language: a marker is left"
done
echo "the manual pages name $(wc -l <<<"$commands") commands and $(wc -l <<<"$options") options"
