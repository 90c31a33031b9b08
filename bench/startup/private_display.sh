# Sourced by the start-up benchmarks (run from the repository's root): a
# work folder and a private X server on the first free display number, both
# removed at exit. Sets `work`, `display` (":N") and makes $work/runtime, a
# private XDG_RUNTIME_DIR.
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
  2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
if [[ ! -s $work/display ]]; then cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; fi
display=":$(head -n1 "$work/display")"
mkdir -m 700 "$work/runtime"
