#!/usr/bin/env bash
# Benchmark of the web edition (not a test): compressed size, first answer,
# first paint, a click's answer, a second visit and a first answer under slow
# 4G, side by side with a bare page of the same shape.
#   bench/web/run.sh [rounds] [--trace FILE]       this tree's build (20 rounds by default)
#   bench/web/run.sh [rounds] DIR [DIR...]         other builds, in the same run
set -euo pipefail
cd "$(dirname "$0")/../.."
rounds=20
[[ ${1-} =~ ^[0-9]+$ ]] && { rounds=$1; shift; }
dirs=()
rest=()
while (($#)); do
  case $1 in
    --trace) rest+=("$1" "$2"); shift 2 ;;
    *) dirs+=("$1"); shift ;;
  esac
done
if ((${#dirs[@]} == 0)); then
  web/build.sh build/web >/dev/null
  dirs=(build/web)
fi
(cd tests/web && { [[ node_modules/.package-lock.json -nt package-lock.json ]] ||
  npm ci --no-audit --no-fund --loglevel=error; })
node bench/web/bench.mjs bench/web/floor "${dirs[@]}" --rounds "$rounds" ${rest[@]+"${rest[@]}"}
