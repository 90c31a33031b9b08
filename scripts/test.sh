#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Nenrix and runs every test: the whole
# suite in a release build (with the Debian package's checks), then the whole
# suite again, with the core's fuzz targets, under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --test

jobs=$(nproc)

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DNENRIX_WERROR=ON
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure --no-tests=error -j "$jobs"

# The web edition in headless Chromium, its answers checked against the
# release build's nenrix-cli.
NENRIX_CLI=$PWD/build/release/cli/nenrix-cli tests/web/run.sh

# The sanitizer build: the core with its fuzz targets, the platform layer,
# the windows and the program, every test of theirs (the monkey's 100,000
# events included) under AddressSanitizer with leak detection and
# UndefinedBehaviorSanitizer. The Debian package is the release build's
# product; its tests are left to that build.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DNENRIX_SANITIZE=ON -DNENRIX_FUZZ=ON -DNENRIX_BUILD_GUI=ON -DNENRIX_WERROR=ON
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure --no-tests=error -j "$jobs" \
  -E '^packaging\.(deb_build|deb_contents|lintian|deb_starts_under_xvfb)$'
