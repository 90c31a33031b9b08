#!/usr/bin/env bash
# Start-up benchmark: Nenrix against the bare Qt floor program, launched
# interleaved on a private Xvfb with a private D-Bus session bus and
# LANG=ja_JP.UTF-8. Each launch is timed by startup_probe from exec to the
# main window mapped and painted complete (MapNotify, then DAMAGE until no
# damage comes for 200 ms), and its memory is read 1 s after the map.
#
#   bench/startup/run.sh [-n RUNS] [--build DIR] [--program NAME=PATH]...
#
#   -n RUNS      measured launches of each program after one warm-up (20)
#   --build DIR  use the probe already built in DIR instead of configuring
#                and building build/bench-gui
#   --program    the programs to compare, the first one being the floor
#                (default: floor and nenrix of the build directory)
#   --instructions  instead of timing, run each program once under callgrind
#                and count the instructions it executes from exec until its
#                window is complete, a figure that does not move with the
#                machine's load
#
# Environment: JOBS (build jobs, default 2), QUIET_MS (200), SETTLE_MS (1000),
# PAGES (the main window's pages, for a program built without page_count).
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=20
build=
programs=()
instructions=0
while (($#)); do
  case $1 in
    -n) runs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --program) programs+=("$2"); shift 2 ;;
    --instructions) instructions=1; shift ;;
    *) echo "usage: $0 [-n RUNS] [--build DIR] [--program NAME=PATH]... [--instructions]" >&2; exit 2 ;;
  esac
done

bench/setup-locale.sh

if [[ -z $build ]]; then
  build=build/bench-gui
  targets=(nenrix_floor startup_probe)
  if [[ -f app/CMakeLists.txt ]]; then targets+=(nenrix startup_page_count); fi
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DNENRIX_BUILD_BENCH=ON -DNENRIX_BUILD_GUI=ON -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" -j "${JOBS:-2}" --target "${targets[@]}"
fi
probe=$build/bench/startup/startup_probe
if ((${#programs[@]} == 0)); then
  programs=("floor=$build/bench/startup/nenrix_floor" "nenrix=$build/app/nenrix")
fi
for p in "${programs[@]}"; do
  if [[ ! -x ${p#*=} ]]; then echo "not built: ${p#*=}" >&2; exit 1; fi
done

# shellcheck source=bench/startup/private_display.sh
source bench/startup/private_display.sh

# The main window's size: its navigation column grows one step for every
# page beyond eight, one for each question of the catalog that has a page
# (page_count prints their number, and with --size the window's size). The
# floor has the window's shape, and so its size.
if [[ -x $build/bench/startup/page_count ]]; then
  pages=$("$build/bench/startup/page_count")
  nenrix_size=$("$build/bench/startup/page_count" --size)
else
  pages=${PAGES:-8}
  nenrix_size="611x$((402 + (pages > 8 ? pages - 8 : 0) * 36))"
fi

# The floor is told the number of pages, so that it has the window's size.
args_of() { [[ $1 == floor ]] && echo "$pages"; true; }

measure() {  # name path round
  local name=$1 path=$2 round=$3 line size=$nenrix_size
  # shellcheck disable=SC2046
  if ! line=$(env -i HOME="$HOME" PATH="$PATH" DISPLAY="$display" LANG=ja_JP.UTF-8 \
      XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
      "$probe" --size "$size" --quiet-ms "${QUIET_MS:-200}" --settle-ms "${SETTLE_MS:-1000}" \
      -- "$(realpath "$path")" $(args_of "$name")); then
    echo "launch of $name failed" >&2
    exit 1
  fi
  if ((round > 0)); then echo "program=$name round=$round $line" >>"$work/results"; fi
  printf '%-8s %3s  %s\n' "$name" "$( ((round)) && echo "$round" || echo warm)" "$line"
}

# One launch under callgrind. The probe has callgrind dump its counts at each
# damage of the window, and the dumps together are the instructions up to the
# complete window; the part after the last dump (idling for 3 s without
# damage, a blinking cursor, the exit) is left out.
count_instructions() {  # name path
  local name=$1 path=$2 size=$nenrix_size
  env -i HOME="$HOME" PATH="$PATH" DISPLAY="$display" LANG=ja_JP.UTF-8 \
    XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" \
    "$probe" --size "$size" --quiet-ms 3000 --settle-ms 0 --timeout-ms 300000 --callgrind-dumps \
    -- valgrind --tool=callgrind --callgrind-out-file="$work/cg.$name" "$(realpath "$path")" $(args_of "$name") \
    >/dev/null 2>"$work/valgrind.$name.log" || { cat "$work/valgrind.$name.log" >&2; exit 1; }
  local dumps
  dumps=$(cat "$work/cg.$name".[0-9]* | awk '/^totals:/ { sum += $2 } END { printf "%.0f", sum }')
  echo "program=$name ir=$dumps" >>"$work/instructions"
}

run_all() {
  if ((instructions)); then
    for p in "${programs[@]}"; do count_instructions "${p%%=*}" "${p#*=}"; done
    return
  fi
  local round i
  for p in "${programs[@]}"; do measure "${p%%=*}" "${p#*=}" 0; done
  for ((round = 1; round <= runs; round++)); do
    # Alternate the order so that neither program always follows the other.
    if ((round % 2)); then
      for ((i = 0; i < ${#programs[@]}; i++)); do
        measure "${programs[i]%%=*}" "${programs[i]#*=}" "$round"
      done
    else
      for ((i = ${#programs[@]} - 1; i >= 0; i--)); do
        measure "${programs[i]%%=*}" "${programs[i]#*=}" "$round"
      done
    fi
  done
}

# A private session bus for all launches, as a desktop session has one.
export display probe runs work instructions nenrix_size pages
export -f args_of measure count_instructions run_all
programs_text=$(printf '%s\n' "${programs[@]}")
export programs_text
dbus-run-session -- bash -c '
  set -euo pipefail
  mapfile -t programs <<<"$programs_text"
  run_all'

if ((instructions)); then
  echo
  LC_ALL=C awk -v reference="${programs[0]%%=*}" '
    { split($1, p, "="); split($2, n, "="); ir[p[2]] = n[2]; order[++count] = p[2] }
    END {
      print "instructions from exec to the complete window (callgrind)"
      for (i = 1; i <= count; i++) {
        q = order[i]
        printf "  %-8s %14.0f  %.2fx of %s%s\n", q, ir[q], ir[q] / ir[reference], reference, q == reference ? "" : (ir[q] / ir[reference] <= 1.05 ? " (target <= 1.05x: met)" : " (target <= 1.05x: MISSED)")
      }
    }' "$work/instructions"
  exit 0
fi

echo
echo "$runs launches each after one warm-up, display $display, $(nproc) CPUs, load $(cut -d" " -f1-3 /proc/loadavg)"
LC_ALL=C awk -v reference="${programs[0]%%=*}" '
  function median(list, n,   a, i, j, t, k) {
    k = split(list, a, " ")
    for (i = 2; i <= k; i++) { t = a[i] + 0; for (j = i - 1; j >= 1 && a[j] + 0 > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    lo[n] = a[1]; hi[n] = a[k]
    return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
  }
  {
    for (i = 1; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
    p = v["program"]
    if (!(p in seen)) { seen[p] = 1; order[++count] = p }
    paint[p] = paint[p] " " v["paint_ms"]; map[p] = map[p] " " v["map_ms"]; cpu[p] = cpu[p] " " v["cpu_ms"]
    rss[p] = rss[p] " " v["rss_kb"] / 1024; anon[p] = anon[p] " " v["anon_kb"] / 1024
    faults[p] = faults[p] " " v["minor_faults"]
    if (p == reference) floorPaint[v["round"]] = v["paint_ms"]; else paintOf[p, v["round"]] = v["paint_ms"]
  }
  END {
    printf "%-8s %-24s %-24s %-24s %-22s %-20s\n", "", "painted complete (ms)", "mapped (ms)", "CPU used (ms)", "RSS (MiB)", "anonymous (MiB)"
    for (i = 1; i <= count; i++) {
      p = order[i]
      mp[p] = median(paint[p], 1); mm[p] = median(map[p], 2); mr[p] = median(rss[p], 3); ma[p] = median(anon[p], 4); mc[p] = median(cpu[p], 5); mf[p] = median(faults[p], 6)
      printf "%-8s %6.1f (%6.1f-%6.1f)    %6.1f (%6.1f-%6.1f)    %6.1f (%6.1f-%6.1f)    %5.1f (%5.1f-%5.1f)    %5.1f (%5.1f-%5.1f)\n", p, mp[p], lo[1], hi[1], mm[p], lo[2], hi[2], mc[p], lo[5], hi[5], mr[p], lo[3], hi[3], ma[p], lo[4], hi[4]
    }
    for (i = 1; i <= count; i++) {
      p = order[i]
      if (p == reference) continue
      tr = mp[p] / mp[reference]; rr = mr[p] / mr[reference]
      printf "\n%s / %s (medians): time %.2fx (target <= 1.05x: %s), RSS %.2fx (target <= 1.05x: %s)\n", p, reference, tr, tr <= 1.05 ? "met" : "MISSED", rr, rr <= 1.05 ? "met" : "MISSED"
      # Each launch against the launch of the floor in the same round (the two run
      # one after the other): the median of these ratios is not moved by the
      # machine getting faster or slower during the run.
      pairs = ""
      for (r in floorPaint) if ((p, r) in paintOf) pairs = pairs " " paintOf[p, r] / floorPaint[r]
      printf "%s / %s (median of the ratios of launches of one round): time %.2fx\n", p, reference, median(pairs, 7)
      printf "%s / %s (medians): mapped %.2fx, CPU used %.2fx, anonymous %.2fx, page faults %d / %d\n", p, reference, mm[p] / mm[reference], mc[p] / mc[reference], ma[p] / ma[reference], mf[p], mf[reference]
    }
  }' "$work/results"
