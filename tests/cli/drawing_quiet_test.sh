#!/bin/bash
# Commands that draw (svg, png, pdf) say nothing on standard error when they
# succeed and leave no folder behind, also without XDG_RUNTIME_DIR.
#   drawing_quiet_test.sh PROGRAM
set -u
program=$1
failures=0
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/tmp"
example=(reading --name Ravi --date 1990-07-15 --time 08:30 --zone 34 --lon 77:13E --lat 28:36N)
for format in svg png pdf; do
  env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM TMPDIR="$folder/tmp" "$program" "${example[@]}" \
    --format "$format" --output "$folder/chart.$format" 2>"$folder/err"
  status=$?
  ((status == 0)) || { echo "FAIL $format: status $status"; failures=$((failures + 1)); }
  if [[ -s $folder/err ]]; then
    echo "FAIL $format: said $(cat "$folder/err")"
    failures=$((failures + 1))
  fi
  left=$(ls -A "$folder/tmp")
  if [[ -n $left ]]; then
    echo "FAIL $format: left $left"
    failures=$((failures + 1))
    rm -rf "${folder:?}/tmp/"*
  fi
  [[ -s $folder/chart.$format ]] || { echo "FAIL $format: no file"; failures=$((failures + 1)); }
done
exit $((failures != 0))
