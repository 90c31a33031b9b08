#!/usr/bin/env bash
# Builds the Debian package with CPack into OUT_DIR and checks its file name.
# Usage: build_deb.sh BUILD_DIR OUT_DIR EXPECTED_FILE_NAME
set -euo pipefail
build=$1 out=$2 name=$3
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" \
  || { cat "$out/cpack.log" >&2; exit 1; }
test -f "$out/$name" || { echo "FAIL: $name not built; got: $(ls "$out")" >&2; exit 1; }
