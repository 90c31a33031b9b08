#!/usr/bin/env bash
# Long fuzzing run: builds the core's fuzz targets (clang, libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer, leak detection on) in a
# build directory of their own and runs each for RUNS executions
# (10,000,000 unless told otherwise), one after the other. Any crash, hang
# (an input taking over 10 s), leak or memory blow-up stops the run with the
# failing input under $BUILD/long/<target>/artifacts. Prints per target the
# executions, executions per second, coverage (edges and features) and corpus
# size. Not part of the test command: it takes a while.
#
#   tests/fuzz/run-long.sh                 # 10^7 executions per target
#   RUNS=100000 tests/fuzz/run-long.sh     # a quick look
#   BUILD=build/fuzz-long tests/fuzz/run-long.sh read_integer   # one target
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=${RUNS:-10000000}
build=${BUILD:-build/fuzz-long}
jobs=${JOBS:-$(nproc)}

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for source in tests/fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    targets+=("$name")
  done
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DNENRIX_FUZZ=ON -DNENRIX_BUILD_GUI=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

summary=()
status=0
for target in "${targets[@]}"; do
  work=$build/long/$target
  rm -rf "$work/corpus"
  mkdir -p "$work/corpus" "$work/artifacts"
  log=$work/fuzz.log
  echo "== fuzz_$target: $runs executions (log: $log)"
  start=$(date +%s)
  # The first corpus directory takes the new inputs; the committed seeds stay
  # untouched.
  set +e
  "$build/tests/fuzz/fuzz_$target" \
    -runs="$runs" -timeout=10 -rss_limit_mb=2048 -max_len=512 \
    -dict=tests/fuzz/dates.dict -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" \
    "$work/corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1
  rc=$?
  set -e
  seconds=$(( $(date +%s) - start ))

  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
  # The last status line: "#N DONE cov: C ft: F corp: U/S ...".
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\/[0-9a-zA-Z]*\).*/\1/p' <<<"$last")

  if [ "$rc" -ne 0 ] || [ "${execs:-0}" -lt "$runs" ]; then
    echo "!! fuzz_$target failed (exit $rc) after ${execs:-?} executions; see $log" >&2
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" >&2 || true
    status=1
    result=FAILED
  else
    result=ok
  fi
  summary+=("$(printf '%-16s %-6s %11s %9s %6s %7s %12s %7s %6s' \
    "$target" "$result" "${execs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" \
    "${rss:-?}" "$seconds")")
done

echo
printf '%-16s %-6s %11s %9s %6s %7s %12s %7s %6s\n' \
  target result executions exec/s cov ft corpus rss_mb secs
printf '%s\n' "${summary[@]}"
echo "clang: $(clang --version | head -1); $(nproc) cores; $(uname -m)"
exit $status
