#!/usr/bin/env bash
# Benchmark of the web edition (not a test): compressed size, first answer,
# first paint, a click's answer, a second visit and a first answer under slow
# 4G, side by side with a bare page of the same shape.
#   bench/web/run.sh [rounds] [--trace FILE]     (20 rounds by default)
#   WEB_DIR=build/other bench/web/run.sh          another build, unbuilt
set -euo pipefail
cd "$(dirname "$0")/../.."
if [[ -z ${WEB_DIR-} ]]; then
  WEB_DIR=build/web
  web/build.sh "$WEB_DIR" >/dev/null
fi
(cd tests/web && { [[ node_modules/.package-lock.json -nt package-lock.json ]] ||
  npm ci --no-audit --no-fund --loglevel=error; })
rounds=20
[[ ${1-} =~ ^[0-9]+$ ]] && { rounds=$1; shift; }
node bench/web/bench.mjs "$WEB_DIR" bench/web/floor "$rounds" "$@"
