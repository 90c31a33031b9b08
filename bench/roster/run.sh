#!/usr/bin/env bash
# nenrix-cli roster over lists of mixed birth-date forms (gen.py), side by
# side with the same columns in pandas (roster_pandas.py, vectorised) and with
# nenrix-cli called once per row:
#   - rows a second on one core (taskset -c 0), 10^6 rows, median of ROUNDS;
#   - the largest resident set for 10^5 and 10^7 rows (10^7 fed through a pipe);
#   - the page 名簿（一括） opening 10^5 and 10^6 rows: its first screen painted
#     and the whole list read (page_first_screen, offscreen).
# The pandas peer's output is first checked to be the same bytes as the CLI's.
#
#   bench/roster/run.sh
#
# Needs python3-pandas from Debian (apt-get install python3-pandas), run by
# /usr/bin/python3. Environment: ROUNDS (default 5), SAMPLE (rows for the
# once-per-row run, default 2000), JOBS (build jobs, default 2), CLI (a built
# nenrix-cli instead of the Release build in build/bench-roster).
set -euo pipefail
cd "$(dirname "$0")/../.."
here=bench/roster
python=/usr/bin/python3

build=build/bench-roster
if [[ -z ${CLI:-} ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DNENRIX_BUILD_GUI=ON -DNENRIX_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$build" -j "${JOBS:-2}" --target nenrix-cli bench_roster_page >/dev/null
  CLI=$build/cli/nenrix-cli
fi
rounds=${ROUNDS:-5} sample=${SAMPLE:-2000} on=2026/12/16
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

$python $here/gen.py 100000 >"$work/1e5.csv"
$python $here/gen.py 1000000 >"$work/1e6.csv"

# "seconds KiB" of one run; standard output thrown away.
# (nenrix-cli exits 1: one row in a thousand holds no date.)
measure() { { $python $here/measure.py "$@" 2>&1 >/dev/null || true; } | tail -1; }
median() { sort -n | sed -n "$(((rounds + 1) / 2))p"; }

$python $here/roster_pandas.py "$work/1e5.csv" 2026-12-16 "$work/pandas.csv" 2>/dev/null
"$CLI" roster "$work/1e5.csv" --on $on >"$work/cli.csv" 2>/dev/null || true
if cmp -s "$work/pandas.csv" "$work/cli.csv"; then same=yes; else same=NO; fi

cli_runs=$(for ((r = 0; r < rounds; r++)); do
  measure taskset -c 0 "$CLI" roster "$work/1e6.csv" --on $on; done)
cli_time=$(awk '{print $1}' <<<"$cli_runs" | median)
pandas_runs=$(for ((r = 0; r < rounds; r++)); do
  measure taskset -c 0 $python $here/roster_pandas.py "$work/1e6.csv" 2026-12-16; done)
pandas_time=$(awk '{print $1}' <<<"$pandas_runs" | median)
pandas_rss=$(awk '{print $2}' <<<"$pandas_runs" | sort -n | tail -1)

# Once per row: a list of one row each time, as a script would loop.
header=$(head -1 "$work/1e6.csv")
sed -n "2,$((sample + 1))p" "$work/1e6.csv" >"$work/sample.csv"
start=$(date +%s%N)
while IFS= read -r row; do
  printf '%s\n%s\n' "$header" "$row" | taskset -c 0 "$CLI" roster - --on $on >/dev/null 2>&1 || true
done <"$work/sample.csv"
end=$(date +%s%N)
per_row=$(awk -v ns=$((end - start)) -v n="$sample" 'BEGIN {printf "%.6f", ns / 1e9 / n}')

rss_small=$(measure "$CLI" roster "$work/1e5.csv" --on $on | awk '{print $2}')
rss_large=$( { head -1 "$work/1e6.csv"; for i in $(seq 10); do tail -n +2 "$work/1e6.csv"; done; } |
  { $python $here/measure.py "$CLI" roster - --on $on 2>&1 >/dev/null || true; } | tail -1 |
  awk '{print $2}')

echo "nenrix-cli roster, lists of mixed birth-date forms, one core; median of $rounds"
echo "pandas output the same bytes as nenrix-cli roster (10^5 rows): $same"
printf '| %-34s | %12s | %15s | %18s |\n' "way" "rows/s" "10^6 rows" "max RSS"
printf '|%s|%s|%s|%s|\n' "$(printf -- '-%.0s' {1..36})" "$(printf -- '-%.0s' {1..14})" \
  "$(printf -- '-%.0s' {1..17})" "$(printf -- '-%.0s' {1..20})"
row() { printf '| %-34s | %12s | %15s | %18s |\n' "$1" "$2" "$3" "$4"; }
rate() { $python -c "print(f'{round(1e6 / $1):,}')"; }
row "nenrix-cli roster" "$(rate "$cli_time")" "${cli_time} s" \
  "$rss_small KiB (10^5)"
row "" "" "" "$rss_large KiB (10^7)"
row "pandas $($python -c 'import pandas; print(pandas.__version__)') (vectorised)" \
  "$(rate "$pandas_time")" "${pandas_time} s" "$pandas_rss KiB (10^6)"
row "nenrix-cli roster once per row" "$($python -c "print(f'{round(1 / $per_row):,}')")" \
  "$(awk -v t="$per_row" 'BEGIN {printf "%.0f s", t * 1e6}') (scaled)" "-"
if [[ -x $build/bench/roster/page_first_screen ]]; then
  for n in 100000 1000000; do "$build/bench/roster/page_first_screen" "$n" 2>/dev/null; done
fi
