#!/usr/bin/env bash
# Measures the app in a real window on a virtual X display (Xvfb): the time from launch to
# its first drawn frame against a bare SDL window's, and the share of one core that the
# still title room (over the 1.8 s it stands) and the still main menu (over 10 s) cost.
#   bench/window-measure.sh [BUILD_DIR]        (default: build; LN_RUNS launches, 21 unless set)
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(realpath "${1:-build}")/bin

if [ -z "${LN_INSIDE_XVFB:-}" ]; then
  LN_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi

# Milliseconds from launch to the program's "first frame shown" line.
first_frame_ms() {
  local start end line
  start=$EPOCHREALTIME
  coproc RUN { exec "$@" 2>&1; }
  while IFS= read -r line <&"${RUN[0]}"; do
    [[ $line == *"first frame shown"* ]] && break
  done
  end=$EPOCHREALTIME
  # SIGKILL: SDL turns SIGTERM into a quit event, which a program waiting in SDL_WaitEvent
  # can miss.
  kill -KILL "$RUN_PID" 2>/dev/null || true
  wait "$RUN_PID" 2>/dev/null || true
  # The X server and the kernel are still letting the ended program go; the next launch
  # would pay for it.
  sleep 0.3
  echo $(((${end/./} - ${start/./}) / 1000))
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# CPU time (user + system) of a process, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# The two programs launched in turn, so that a change in the machine's load falls on both.
runs=${LN_RUNS:-21}
times=$(mktemp -d)
for _ in $(seq $runs); do
  first_frame_ms "$bin/bare_window" >>"$times/bare"
  first_frame_ms "$bin/little-numbers" >>"$times/app"
done
bare=$(median <"$times/bare")
app=$(median <"$times/app")
rm -r "$times"
echo "first frame, median of $runs launches each, taken in turn:"
echo "  bare_window: $bare ms"
echo "  little-numbers: $app ms ($(awk -v a="$app" -v b="$bare" 'BEGIN {printf "%.2f", a / b}') x)"

share() {  # TICKS SECONDS
  awk -v t="$1" -v s="$2" -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.2f%% of a core", 100 * t / hz / s}'
}

# The title room stands for 2.5 s, then the app stands still on rm_main.
"$bin/little-numbers" 2>/dev/null &
app=$!
sleep 0.5
before=$(cpu_ticks $app)
sleep 1.8
after=$(cpu_ticks $app)
echo "still title room: $(share $((after - before)) 1.8) over 1.8 s"
sleep 2
before=$(cpu_ticks $app)
sleep 10
after=$(cpu_ticks $app)
echo "still rm_main: $(share $((after - before)) 10) over 10 s"
kill $app
