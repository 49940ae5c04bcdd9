#!/bin/bash
# The window cannot open: a display that cannot be reached, or no platform
# plugin that works. The program says so and exits with status 2, never
# aborts.
set -u
program=$1
failures=0
run() {  # label, then the environment and arguments for env
  local label=$1
  shift
  local err status
  err=$(env -u WAYLAND_DISPLAY "$@" "$program" 2>&1 >/dev/null)
  status=$?
  if [[ $status != 2 || $err != *"halvarin: cannot open the window: the display could not be reached or no platform plugin could start"* ]]; then
    echo "FAIL $label: status $status, stderr: $err"
    failures=$((failures + 1))
  fi
}
run "xcb, display unreachable" DISPLAY=:97531 QT_QPA_PLATFORM=xcb
run "display unreachable" -u QT_QPA_PLATFORM DISPLAY=:97531
run "no such plugin" DISPLAY=:97531 QT_QPA_PLATFORM=no-such-plugin
exit $((failures != 0))
