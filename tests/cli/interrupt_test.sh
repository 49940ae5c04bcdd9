#!/bin/bash
# The real program interrupted while it writes its output file: the temporary
# file goes, the earlier file stays as it was, and the program ends as the
# signal ends it (a shell sees 130 for SIGINT, 143 for SIGTERM). Each wait is
# for a condition (the temporary file there, the program gone), never a time.
set -u
# Job control, so that a command started in the background gets SIGINT as a
# command in the foreground would (a script's background commands ignore it).
set -m
program=$1
failures=0
folder=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/job_support.sh"

temporary_there() { [[ -n $(temporary_files) ]]; }

# At least `1` bytes written into the temporary file.
temporary_holds() {
  local file
  file=$(temporary_files)
  [[ -n $file && $(stat -c %s "$file" 2>/dev/null || echo 0) -ge $1 ]]
}

check_left_alone() {  # label, status wanted, status got
  [[ $3 == "$2" ]] || fail "$1: status $3, wanted $2"
  [[ -z $(temporary_files) ]] || fail "$1: left $(temporary_files)"
  [[ $(cat "$folder/out.csv") == earlier ]] || fail "$1: the earlier file changed"
  rm -f "$folder"/.out.csv.*  # so that the next case starts clean
}

header=name,date,time,zone,dst,lon,lat
row=Ravi,1990-07-15,08:30,34,no,77:13E,28:36N

# An input that stops coming: the program waits for it, its file open.
for signal in INT TERM; do
  echo earlier >"$folder/out.csv"
  rm -f "$folder/in"
  mkfifo "$folder/in"
  "$program" batch --output "$folder/out.csv" <"$folder/in" &
  pid=$!
  exec 3>"$folder/in"
  printf '%s\n%s\n' "$header" "$row" >&3
  if wait_for temporary_there; then
    kill -s "$signal" "$pid"
    wait "$pid"
    status=$?
    [[ $signal == INT ]] && wanted=130 || wanted=143
    check_left_alone "waiting, SIG$signal" "$wanted" "$status"
  else
    fail "waiting, SIG$signal: no temporary file appeared"
    stop_jobs
    wait "$pid"
  fi
  exec 3>&-
done

# A large input on its way through two workers: interrupted at work.
echo earlier >"$folder/out.csv"
{
  echo "$header"
  yes "$row"
} | "$program" batch --jobs 2 --output "$folder/out.csv" &
pid=$!
if wait_for temporary_holds 1000000; then
  kill -s TERM "$pid"
  wait "$pid"
  check_left_alone "at work, SIGTERM" 143 "$?"
else
  fail "at work: the temporary file never grew"
  stop_jobs
  wait "$pid"
fi

exit $((failures != 0))
