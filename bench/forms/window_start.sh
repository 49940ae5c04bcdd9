#!/usr/bin/env bash
# Seconds from a program's start until its window is visible, for the main
# window and for a bare Qt Widgets window, alternated, under Xvfb:
#   xvfb-run -a -s '-screen 0 1920x1080x24' bench/forms/window_start.sh \
#     build/halvarin build/bench/halvarin_bare_window [RUNS [BARE_OPTION]]
# BARE_OPTION --label gives the bare window one line of text (the fonts set
# up, as any window with text needs them).
# Each run starts the program with an empty settings folder, looks (xdotool)
# for a visible window of its title until there is one, notes the time and
# ends it.
# The medians and their ratio are printed.
set -euo pipefail
program=$1
bare=$2
runs=${3:-11}
bare_option=("${@:4}")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"

# Seconds until a visible window whose title matches $2 shows.
visible_after() {
  local title=$1
  shift
  local start end pid
  start=$(date +%s.%N)
  # A runtime folder of its own too: the program's one-copy lock lives there,
  # and a copy of it running elsewhere would answer with its message instead.
  # The window opens on the X display, whatever platform the caller's tests
  # chose (scripts/test runs the suite offscreen).
  env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$home/runtime" HOME="$home" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" "$@" >/dev/null 2>&1 &
  pid=$!
  # Asked again and again (xdotool's own --sync waits half a second between
  # looks, longer than the start itself), for a minute at the most.
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "window_start: $* ended before its window showed" >&2
      exit 1
    fi
    if (($(date +%s) - ${start%.*} > 60)); then
      kill "$pid" 2>/dev/null || true
      echo "window_start: no window of $* showed within a minute" >&2
      exit 1
    fi
    sleep 0.002
  done
  end=$(date +%s.%N)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f\n", e - s }'
}

main_times=() bare_times=()
visible_after '^Halvarin' "$program" >/dev/null  # a first start, not counted
for ((i = 0; i < runs; ++i)); do
  main_times+=("$(visible_after '^Halvarin' "$program")")
  bare_times+=("$(visible_after '^Bare window$' "$bare" "${bare_option[@]}")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
m=$(median "${main_times[@]}")
b=$(median "${bare_times[@]}")
awk -v m="$m" -v b="$b" -v n="$runs" \
  'BEGIN { printf "main window %.3f s, bare window %.3f s (medians of %d alternated runs): %.2fx\n", m, b, n, m / b }'
