#!/usr/bin/env bash
# Sets up a Debian 12 machine with what building and running Nenrix need
# (nothing of the tests), builds Nenrix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build/release --target nenrix
exec build/release/app/nenrix "$@"
