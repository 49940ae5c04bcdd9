#!/bin/bash
# The real program's data files (the almanac, the atlas) cut short while a
# batch runs, as copying a new file over one in use does: the program either
# goes on with what it read and finishes, or ends with a message and a
# non-zero status; it never dies of a signal and never leaves its temporary
# output behind. Each wait is for a condition, never a time.
#   changing_data_test.sh PROGRAM ALMANAC ATLAS
set -u
set -m
# A program that died leaves the input's pipe without a reader: writing to it
# then fails here instead of ending the script.
trap '' PIPE
program=$1
almanac=$2
atlas=$3
failures=0
folder=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/job_support.sh"

# The temporary file holds rows of results: the program has read its data
# file.
temporary_holds_results() {
  local file
  file=$(temporary_files)
  [[ -n $file && $(stat -c %s "$file" 2>/dev/null || echo 0) -gt 10000 ]]
}

# `1` rows on the input (its reader takes a megabyte at a time: 40000 rows
# are more).
send_rows() {
  local i
  for ((i = 0; i < $1; ++i)); do printf '%s\n' "$row" >&3 2>/dev/null || return; done
}

# One case: label, the variable naming the file, the file to copy, the
# header, a row, and the program's options.
run_case() {
  local label=$1 variable=$2 source=$3 header=$4 row=$5
  shift 5
  local live="$folder/live.bin"
  cp "$source" "$live"
  rm -f "$folder/in" "$folder/out.csv" "$folder/err" "$folder"/.out.csv.*  # a case starts clean
  mkfifo "$folder/in"
  env "$variable=$live" "$program" batch "$@" --output "$folder/out.csv" \
    <"$folder/in" 2>"$folder/err" &
  local pid=$!
  exec 3>"$folder/in"
  printf '%s\n' "$header" >&3
  send_rows 40000
  if ! wait_for temporary_holds_results; then
    fail "$label: no results were written"
    exec 3>&-
    stop_jobs
    wait "$pid"
    return
  fi
  # The file is cut short while the program runs, then more rows come that
  # need it.
  truncate -s 4096 "$live"
  send_rows 40000
  exec 3>&-
  wait "$pid"
  local status=$?
  [[ -z $(temporary_files) ]] || fail "$label: left $(temporary_files)"
  if ((status == 0)); then
    local rows
    rows=$(wc -l <"$folder/out.csv")
    ((rows == 80001)) || fail "$label: status 0 but $rows lines written"
  elif ((status > 128)); then
    fail "$label: ended by signal $((status - 128))"
  elif [[ ! -s $folder/err ]]; then
    fail "$label: status $status without a word on standard error"
  fi
}

[[ -f $almanac ]] && run_case "the almanac" HALVARIN_ALMANAC "$almanac" \
  name,date,time,zone,dst,lon,lat Ravi,1990-07-15,08:30,34,no,77:13E,28:36N --sky precise
run_case "the atlas" HALVARIN_ATLAS "$atlas" \
  name,date,time,place Ravi,1990-07-15,08:30,"Zanzibar"
exit $((failures != 0))
