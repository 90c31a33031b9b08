#!/usr/bin/env bash
# Writes app/start-order.txt: the sections of the program's own functions that
# run from exec until the main window is complete, which the linker places
# together (gold's --section-ordering-file). The program runs once under
# callgrind on a private Xvfb, as bench/startup/run.sh --instructions runs it;
# every function of the program's file that callgrind saw run is listed.
#
#   bench/startup/order.sh [--build DIR]
#
# Names that no longer exist are ignored by the linker, so a stale list only
# places less code together; run this again after large changes to the start.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=
while (($#)); do
  case $1 in
    --build) build=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR]" >&2; exit 2 ;;
  esac
done

bench/setup-locale.sh
if [[ -z $build ]]; then
  build=build/bench-gui
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DNENRIX_BUILD_BENCH=ON -DNENRIX_BUILD_GUI=ON -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" -j "${JOBS:-2}" --target nenrix startup_probe startup_page_count
fi
program=$(realpath "$build/app/nenrix")
probe=$build/bench/startup/startup_probe
size=$("$build/bench/startup/page_count" --size)

# shellcheck source=bench/startup/private_display.sh
source bench/startup/private_display.sh

env -i HOME="$HOME" PATH="$PATH" DISPLAY="$display" LANG=ja_JP.UTF-8 \
  XDG_RUNTIME_DIR="$work/runtime" \
  "$probe" --size "$size" --quiet-ms 3000 --settle-ms 0 --timeout-ms 300000 --callgrind-dumps \
  -- valgrind --tool=callgrind --compress-strings=no --compress-pos=no --demangle=no \
  --callgrind-out-file="$work/cg" "$program" >/dev/null 2>"$work/valgrind.log" ||
  { cat "$work/valgrind.log" >&2; exit 1; }

# Only the dumps up to the complete window (cg.1, cg.2, ...), in their order.
python3 - "$program" "$work" app/start-order.txt <<'PY'
import glob, re, sys
program, work, out = sys.argv[1:]
names = []
for dump in sorted(glob.glob(work + "/cg.[0-9]*"), key=lambda f: int(f.rsplit(".", 1)[1])):
    ob = None
    for line in open(dump, errors="replace"):
        if line.startswith("ob="):
            ob = line[3:].strip()
        elif line.startswith("fn=") and ob == program:
            name = re.sub(r"'\d+$", "", line[3:].strip())  # callgrind's recursion marks
            if name.startswith(("(", "0x")) or name in names:
                continue
            names.append(name)
sections = []
for name in names:
    # A constructor or destructor called as C1/D1 lives in the section of its
    # C2/D2 body (or C4/D4 for both).
    variants = [name]
    for a, b in (("C1E", "C2E"), ("D1E", "D2E"), ("C1E", "C4E"), ("D1E", "D4E")):
        if a in name:
            variants.append(name.replace(a, b, 1))
    for variant in variants:
        for prefix in (".text.", ".text.hot.", ".text.startup.", ".text.unlikely."):
            if prefix + variant not in sections:
                sections.append(prefix + variant)
# Sorted, so that the file changes only where the start does (the order within
# the start's code matters little: it is all placed together).
open(out, "w").write("\n".join(sorted(sections)) + "\n")
print(f"{out}: {len(names)} functions, {len(sections)} section names")
PY
