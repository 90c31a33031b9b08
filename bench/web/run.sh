#!/usr/bin/env bash
# Benchmark of the web edition (not a test): compressed size and time to
# the first answer, side by side with a bare page of the same shape.
#   bench/web/run.sh [runs]     (10 loads of each by default)
set -euo pipefail
cd "$(dirname "$0")/../.."
web/build.sh build/web >/dev/null
(cd tests/web && { [[ node_modules/.package-lock.json -nt package-lock.json ]] ||
  npm ci --no-audit --no-fund --loglevel=error; })
node bench/web/bench.mjs build/web bench/web/floor "${1:-10}"
