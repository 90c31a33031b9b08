#!/usr/bin/env bash
# The web edition's tests in headless Chromium: builds the web edition and
# nenrix-cli when needed (the expected texts are nenrix-cli's), installs the
# test tools with npm ci, checks the format and the lint of web/src and runs
# every tests/web/*.test.mjs.
#
#   tests/web/run.sh                       nenrix-cli from build/cli (built here if missing)
#   NENRIX_CLI=path/to/nenrix-cli tests/web/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD

web/build.sh build/web

if [[ -z ${NENRIX_CLI-} ]]; then
  NENRIX_CLI=$root/build/cli/cli/nenrix-cli
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B build/cli -G Ninja -DNENRIX_BUILD_GUI=OFF -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
  cmake --build build/cli -j2 --target nenrix-cli
fi
export NENRIX_CLI

cd tests/web
# npm ci again only when the lock file changed since the last install.
if [[ ! node_modules/.package-lock.json -nt package-lock.json ]]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
# The page's scripts and styles: formatted as prettier writes them, and
# linted (lines of at most 100 columns among the rules).
node_modules/.bin/prettier --config .prettierrc.json --check ../../web/src
(cd ../.. && tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.js web/src)
# One file at a time: each drives its own browser (Node 20 takes the option,
# Node 18 runs the files one by one anyway on two cores).
concurrency=()
node --help | grep -q -- --test-concurrency && concurrency=(--test-concurrency=1)
node --test "${concurrency[@]}" ./*.test.mjs
