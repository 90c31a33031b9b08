#!/usr/bin/env bash
# Installs the Debian 12 packages that Nenrix needs, when they are missing.
#
#   scripts/setup-deps.sh          what building and running the program need
#   scripts/setup-deps.sh --test   that and what the tests, the package checks
#                                  and the benchmarks need
#   scripts/setup-deps.sh --web    what building and serving the web edition need
set -euo pipefail

# Building the program and its desktop files (rsvg-convert renders the icons),
# and running it: Qt's platform and SVG plugins, Qt's Japanese texts, a
# Japanese font.
build_and_run=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev librsvg2-bin
  qt6-qpa-plugins libqt6svg6 qt6-translations-l10n fonts-ipafont-gothic
)

# The tests: GoogleTest, the sanitizer build (clang), source formatting, X
# under Xvfb with screenshots (and a qt6ct desktop font), the accessibility bus, the desktop file, AppStream and package checks,
# faults injected into the system calls of saving (strace), and the benchmarks
# (Google Benchmark, ICU, valgrind, perf, locales).
test_only=(
  clang clang-format libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  fonts-liberation
  xvfb xauth x11-utils xdotool imagemagick dbus-x11 at-spi2-core qt6ct
  desktop-file-utils appstream lintian dpkg-dev file
  locales libicu-dev valgrind libx11-dev libxdamage-dev libxfixes-dev linux-perf strace
)

# The web edition: the core compiled to WebAssembly (em++), the icon rendered
# for the manifest, a local server; its tests and benchmark drive Chromium
# headless from Node (npm).
web=(emscripten librsvg2-bin python3)
web_test=(chromium)
# Node and npm from Debian only when the machine has none (a Node installed
# from elsewhere brings its own npm, which Debian's npm package would conflict with).
command -v node >/dev/null || web_test+=(nodejs)
command -v npm >/dev/null || web_test+=(npm)

packages=("${build_and_run[@]}")
case ${1-} in
  "") ;;
  --test) packages+=("${test_only[@]}" "${web[@]}" "${web_test[@]}") ;;
  --web) packages=("${web[@]}") ;;
  *) echo "usage: $0 [--test|--web]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
fi
