#!/usr/bin/env bash
# Installs the built program into a fresh staging root, as a package would.
# Usage: install_into.sh BUILD_DIR STAGING_ROOT
set -euo pipefail
build=$1 root=$2
rm -rf "$root"
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
test -x "$root/usr/bin/nenrix"
test -x "$root/usr/bin/nenrix-cli"
