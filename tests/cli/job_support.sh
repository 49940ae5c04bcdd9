# What the shell tests that run the real program in the background share:
# counting failures, ending every job they started, waiting for a condition
# (never a time) and finding the output's temporary file. Sourced after
# `folder` and `failures` are set; the caller runs `set -m`, so that each job
# is a process group of its own.

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# Ends every job still running, however the script ends: nothing it started
# runs on.
stop_jobs() {
  local leader
  for leader in $(jobs -p); do kill -- -"$leader" 2>/dev/null; done
}
trap 'stop_jobs; rm -rf "$folder"' EXIT

# The output's temporary file beside out.csv, if there is one.
temporary_files() {
  compgen -G "$folder/.out.csv.*" || true
}

# Waits until `$@` succeeds, trying again every hundredth of a second: at
# most a generous minute, for a busy machine.
wait_for() {
  local until=$((SECONDS + 60))
  while ((SECONDS < until)); do
    "$@" && return 0
    sleep 0.01
  done
  return 1
}
