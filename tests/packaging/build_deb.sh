#!/usr/bin/env bash
# Builds the Debian package with CPack into OUT_DIR and checks its file name.
# Usage: build_deb.sh BUILD_DIR OUT_DIR EXPECTED_FILE_NAME
set -euo pipefail
build=$1 out=$2 name=$3
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" \
  || { cat "$out/cpack.log" >&2; exit 1; }
# CPack's own warnings (a bad escape in a variable, a policy not set) come
# from packaging/CMakeLists.txt and are faults of the build.
if grep -q "CMake Warning" "$out/cpack.log"; then
  cat "$out/cpack.log" >&2
  echo "FAIL: CPack warned" >&2
  exit 1
fi
test -f "$out/$name" || { echo "FAIL: $name not built; got: $(ls "$out")" >&2; exit 1; }
