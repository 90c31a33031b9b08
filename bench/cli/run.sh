#!/usr/bin/env bash
# Times whole calls of nenrix-cli, the way a script calls it: a Release build
# in build/bench-cli, then for each command RUNS calls in a row, repeated
# ROUNDS times; the median round gives the time of one call. A call includes
# starting the process, so the figure is what a user waits for.
#
#   bench/cli/run.sh
#
# Environment: RUNS (calls per round, default 200), ROUNDS (default 7),
# JOBS (build jobs, default 2), CLI (a built nenrix-cli to time instead).
set -euo pipefail
cd "$(dirname "$0")/../.."

if [[ -z ${CLI:-} ]]; then
  build=build/bench-cli
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DNENRIX_BUILD_GUI=OFF -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" -j "${JOBS:-2}" --target nenrix-cli >/dev/null
  CLI=$build/cli/nenrix-cli
fi
runs=${RUNS:-200} rounds=${ROUNDS:-7}

# Milliseconds per call of one round of $runs calls of a program.
round() {
  local start end i
  start=$(date +%s%N)
  for ((i = 0; i < runs; i++)); do "$@" >/dev/null; done
  end=$(date +%s%N)
  echo "$(((end - start) / runs))" | awk '{printf "%.3f\n", $1 / 1e6}'
}

echo "milliseconds per call, $runs calls in a row, $rounds rounds"
printf '%9s %9s %9s  %s\n' min median max command
measure() {
  local label=$1
  shift
  local times
  times=$(for ((r = 0; r < rounds; r++)); do round "$@"; done | sort -n)
  printf '%9s %9s %9s  %s\n' "$(head -1 <<<"$times")" \
    "$(sed -n "$(((rounds + 1) / 2))p" <<<"$times")" "$(tail -1 <<<"$times")" "$label"
}
today=(--today 2012-11-17)
# The floor: starting a program that does nothing, from this shell.
measure "/bin/true (process start floor)" /bin/true
measure "age 1980/5/3" "$CLI" age 1980/5/3 "${today[@]}"
measure "age 昭和55年5月3日 --on 2012/9/5" "$CLI" age 昭和55年5月3日 --on 2012/9/5 "${today[@]}"
measure "at-age 1980/5/3 20 6" "$CLI" at-age 1980/5/3 20 6 "${today[@]}"
measure "born 32" "$CLI" born 32 "${today[@]}"
measure "school 1990/2/10" "$CLI" school 1990/2/10 "${today[@]}"
measure "dog 1年" "$CLI" dog 1年
measure "era 昭和 55" "$CLI" era 昭和 55 "${today[@]}"
measure "table 2012" "$CLI" table 2012
measure "table 2012 --csv" "$CLI" table 2012 --csv
measure "table 9999 (8132 rows, the largest)" "$CLI" table 9999
measure "--version" "$CLI" --version
