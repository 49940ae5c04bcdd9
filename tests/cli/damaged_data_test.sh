#!/bin/bash
# The real program given data files that are empty, not its own, cut short,
# damaged or far longer than they say: it refuses each with one line saying
# what is wrong. A damaged almanac or an unusable ephemeris folder that the
# person named is set aside with a note, and the reading says which sky it
# used.
#   damaged_data_test.sh PROGRAM ALMANAC ATLAS
set -u
program=$1
almanac=$2
atlas=$3
failures=0
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# `1` with 64 bytes in its middle overwritten, into `2`.
damaged_copy() {
  cp "$1" "$2"
  local middle=$(($(stat -c %s "$1") / 2))
  head -c 64 /dev/zero | tr '\0' '\377' |
    dd of="$2" bs=1 seek="$middle" conv=notrunc status=none
}

# label, atlas file, words wanted in the one line on standard error
check_atlas() {
  local label=$1 file=$2 wanted=$3 out err status
  out=$(HALVARIN_ATLAS=$file "$program" places Pune 2>"$folder/err")
  status=$?
  err=$(cat "$folder/err")
  ((status == 2)) || fail "atlas $label: status $status"
  [[ -z $out ]] || fail "atlas $label: printed $out"
  [[ $err == "halvarin places: the place atlas is unavailable: "*"$wanted"* ]] ||
    fail "atlas $label: said $err"
  [[ $err != *"Unknown error"* ]] || fail "atlas $label: said $err"
  (($(wc -l <"$folder/err") == 1)) || fail "atlas $label: more than one line: $err"
}

: >"$folder/empty.bin"
head -c 4096 /dev/urandom >"$folder/random.bin"
head -c 1000000 "$atlas" >"$folder/short-atlas.bin"
damaged_copy "$atlas" "$folder/damaged-atlas.bin"
check_atlas "/dev/null" /dev/null "the atlas file is empty"
check_atlas "empty" "$folder/empty.bin" "the atlas file is empty"
check_atlas "/dev/zero" /dev/zero "the file is not a Halvarin atlas"
check_atlas "random bytes" "$folder/random.bin" "the file is not a Halvarin atlas"
check_atlas "cut short" "$folder/short-atlas.bin" "the atlas file is cut short (1000000 bytes"
check_atlas "64 bytes changed" "$folder/damaged-atlas.bin" "its checksum does not match"

# The precise sky with a named almanac or folder it cannot use.
example=(reading --name Ravi --date 1990-07-15 --time 08:30 --zone 34 --lon 77:13E --lat 28:36N
  --sky precise --json)
# label, variable=value, sky wanted in the JSON, words wanted in the note
check_sky() {
  local label=$1 setting=$2 sky=$3 wanted=$4 out err status
  out=$(env "$setting" "$program" "${example[@]}" 2>"$folder/err")
  status=$?
  err=$(cat "$folder/err")
  ((status == 0)) || fail "$label: status $status: $err"
  [[ $out == *"\"ephemeris\": \"$sky\""* ]] || fail "$label: the reading used another sky"
  [[ $err == "halvarin reading: note: "*"$wanted"* ]] || fail "$label: said $err"
  (($(wc -l <"$folder/err") == 1)) || fail "$label: more than one line: $err"
}
if [[ -f $almanac ]]; then
  damaged_copy "$almanac" "$folder/damaged-almanac.bin"
  check_sky "a damaged almanac" HALVARIN_ALMANAC="$folder/damaged-almanac.bin" files \
    "\$HALVARIN_ALMANAC is not used: the almanac $folder/damaged-almanac.bin cannot be used: the almanac file is damaged: its checksum does not match"
  check_sky "an empty almanac" HALVARIN_ALMANAC="$folder/empty.bin" files "the almanac file is empty"
fi
check_sky "a missing ephemeris folder" HALVARIN_EPHE_PATH="$folder/no-such-folder" analytic \
  "the ephemeris folder '$folder/no-such-folder' (\$HALVARIN_EPHE_PATH) is not used: there is no such folder"
mkdir "$folder/no-files"
check_sky "an ephemeris folder without files" HALVARIN_EPHE_PATH="$folder/no-files" analytic \
  "does not find every body's file in it"
exit $((failures != 0))
