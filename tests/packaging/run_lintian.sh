#!/usr/bin/env bash
# Lintian on the package: errors fail, warnings are shown.
# Usage: run_lintian.sh DEB
set -euo pipefail
lintian --fail-on error --display-info --tag-display-limit 0 "$1"
