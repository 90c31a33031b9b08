#!/usr/bin/env bash
# Builds the core benchmark in build/bench (Release) and runs it: first timed,
# with a table of speed-ups against glibc and ICU and the targets, then every
# case under callgrind for its instructions per call, a count that does not
# move with the machine's load.
#
#   bench/run-core.sh [benchmark flags, e.g. --benchmark_filter=FormatDate]
#
# Environment: CALLS (calls per case under callgrind, default 2000), CASES
# (count only the cases whose name holds this text),
# JOBS (build jobs, default 2), SKIP_CALLGRIND=1, SKIP_TIMED=1.
set -euo pipefail
cd "$(dirname "$0")/.."

bench/setup-locale.sh

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DNENRIX_BUILD_BENCH=ON -DNENRIX_BUILD_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-2}" --target bench_core
core=$build/bench/core/core

if [[ ${SKIP_TIMED:-0} != 1 ]]; then
  echo "== one result of each case (the three sides do the same work)"
  "$core" --show
  echo
  echo "== time per call"
  # Repetitions of all cases run in random order, so that a burst of load
  # from elsewhere hits the three sides alike; the summary takes medians.
  "$core" --benchmark_min_time=0.1 --benchmark_repetitions=9 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true "$@"
fi

if [[ ${SKIP_CALLGRIND:-0} != 1 ]]; then
  calls=${CALLS:-2000}
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  echo
  echo "== instructions per call (callgrind, $calls calls per case)"
  valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/cg.out" \
    "$core" --instructions "$calls" "${CASES:-}" >/dev/null 2>"$out/valgrind.log" ||
    { cat "$out/valgrind.log"; exit 1; }
  # One dump per case, in the order the cases ran: its name in the trigger
  # line, its instruction count in the totals line.
  for ((i = 1; ; i++)); do
    f=$out/cg.out.$i
    [[ -f $f ]] || break
    awk '/^desc: Trigger: Client Request: /{sub(/^desc: Trigger: Client Request: /,""); name=$0}
         /^totals: /{print name "\t" $2}' "$f"
  done | LC_ALL=C awk -F'\t' -v calls="$calls" '
    function pad(s, w,   n, i, c) {   # width in columns: CJK characters take two
      n = 0
      for (i = 1; i <= length(s); i++) { c = substr(s, i, 1); if (c < "\200" || c >= "\300") n++ }
      n += (length(s) - n) / 3
      return s sprintf("%" (w > n ? w - n : 0) "s", "")
    }
    {
      name = $1; group = name; sub(/\/[^\/]*$/, "", group); side = substr(name, length(group) + 2)
      if (!(group in seen)) { seen[group] = 1; order[++groups] = group }
      ir[group, side] = $2 / calls
    }
    END {
      printf "%s %10s %10s %10s %10s %9s\n", pad("instructions per call", 36), "ours", "glibc", "icu", "glibc/ours", "icu/ours"
      for (i = 1; i <= groups; i++) {
        g = order[i]
        printf "%s %10.0f %10.0f %10.0f %9.2fx %8.1fx\n", pad(g, 36), ir[g, "ours"], ir[g, "glibc"], ir[g, "icu"],
               ir[g, "glibc"] / ir[g, "ours"], ir[g, "icu"] / ir[g, "ours"]
      }
      split("FormatDate/DayPattern glibc 2|FormatDate/DayPattern icu 30|ReadDateText/2012年10月1日 glibc 2|ReadDateText/2012年10月1日 icu 30|FormatDate/EraYearPattern glibc 2", targets, "|")
      print "\ntargets (fewer instructions per call than)"
      for (i = 1; (i in targets); i++) {
        split(targets[i], t, " ")
        r = ir[t[1], t[2]] / ir[t[1], "ours"]
        printf "  %s vs %-5s %8.2fx  (target >= %4.1fx)  %s\n", pad(t[1], 32), t[2], r, t[3], (r >= t[3] ? "met" : "MISSED")
      }
    }'
fi
