#!/bin/bash
# The real program, its standard output full, closed or a broken pipe: each
# command exits with status 2 and says why.
set -u
program=$1
failures=0

check() {  # label, expected status, expected stderr, actual status, actual stderr
  if [[ $4 != "$2" || $5 != *"$3"* ]]; then
    echo "FAIL $1: status $4 (wanted $2), stderr: $5"
    failures=$((failures + 1))
  fi
}

example=(reading --name Ravi --date 1990-07-15 --time 08:30 --zone 34 --lon 77:13E --lat 28:36N)
csv=$(mktemp)
trap 'rm -f "$csv"' EXIT
printf 'name,date,time,zone,dst,lon,lat\nRavi,1990-07-15,08:30,34,no,77:13E,28:36N\n' >"$csv"

run_all() {  # how, then each command's arguments through the caller's redirection
  local how=$1 reason=$2 name
  for args in "example" "zones" "symbols" "symbols 1" "--help" "zones --help" "batch"; do
    case $args in
      example) set -- "${example[@]}" ;;
      batch) set -- batch "$csv" ;;
      *) read -ra words <<<"$args"; set -- "${words[@]}" ;;
    esac
    if [[ $1 == --* ]]; then name="halvarin"; else name="halvarin $1"; fi
    local err status
    case $how in
      full) err=$("$program" "$@" 2>&1 >/dev/full); status=$? ;;
      closed) err=$("$program" "$@" 2>&1 >&-); status=$? ;;
      pipe) err=$(trap '' PIPE; "$program" "$@" 2>&1 >&3); status=$? ;;
    esac
    check "$how: $args" 2 "$name: cannot write standard output: $reason" "$status" "$err"
  done
}

run_all full "No space left on device"
run_all closed "Bad file descriptor"

# A broken pipe, SIGPIPE ignored: a FIFO whose only reader has gone.
folder=$(mktemp -d)
mkfifo "$folder/fifo"
exec 4<>"$folder/fifo" 3>"$folder/fifo" 4<&-
run_all pipe "Broken pipe"
exec 3>&-
rm -r "$folder"

# --output /dev/stdout writes through the standard output as the shell set it
# up: appended to a file, or into a pipe.
folder=$(mktemp -d)
echo earlier >"$folder/log"
"$program" "${example[@]}" --output /dev/stdout >>"$folder/log"
check "--output /dev/stdout appended" 0 "" "$?" ""
"$program" batch "$csv" --output /dev/stdout >>"$folder/log"
check "batch --output /dev/stdout appended" 0 "" "$?" ""
expected="earlier"$'\n'"$("$program" "${example[@]}")"$'\n'"$("$program" batch "$csv")"
[[ $(cat "$folder/log") == "$expected" ]] || { echo "FAIL --output /dev/stdout: the file holds something else"; failures=$((failures + 1)); }
[[ $(ls -A "$folder") == log ]] || { echo "FAIL --output /dev/stdout left files"; failures=$((failures + 1)); }
[[ $("$program" "${example[@]}" --output /dev/stdout) == "$("$program" "${example[@]}")" ]] || { echo "FAIL --output /dev/stdout into a pipe"; failures=$((failures + 1)); }
rm -r "$folder"

# Written in full: status 0.
out=$("$program" zones)
check "zones to a pipe" 0 "" "$?" ""
[[ $out == *$'\t'* ]] || { echo "FAIL zones printed nothing"; failures=$((failures + 1)); }

exit $((failures != 0))
