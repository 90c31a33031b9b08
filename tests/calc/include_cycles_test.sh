#!/usr/bin/env bash
# No header of the core includes another that includes it back, directly or
# through others: tsort fails on a loop of the include graph.
# Usage: include_cycles_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
edges=$(for header in calc/*.h calc/*/*.h; do
  grep -o '^#include "calc/[^"]*"' "$header" | sed 's/^#include "\(.*\)"/\1/' |
    while read -r included; do echo "$header $included"; done
done)
if ! loop=$(tsort 2>&1 >/dev/null <<<"$edges"); then
  echo "$loop" >&2
  echo "FAIL: the core's headers include each other in a circle" >&2
  exit 1
fi
echo "$(wc -l <<<"$edges") includes among the core's headers, none in a circle"
