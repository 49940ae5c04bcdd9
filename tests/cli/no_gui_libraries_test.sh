#!/usr/bin/env bash
# The commands that draw nothing load no GUI library (Qt Gui, Widgets, SVG,
# PrintSupport, nor the toolkit's platform plugins): the dynamic loader's own
# account of every library a run opens is searched. A command that draws is
# handed to the program that draws and still gives its file.
#   no_gui_libraries_test.sh PROGRAM
set -euo pipefail
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0
export HALVARIN_BIRTHS="$folder/births.sqlite"
birth=(--name Ravi --date 1990-07-15 --time 08:30 --zone 34 --lon 77:13E --lat 28:36N)

# Runs a command with the loader saying which libraries it opens.
loads() {
  local what=$1
  shift
  local status=0
  LD_DEBUG=libs LD_DEBUG_OUTPUT="$folder/loaded" "$program" "$@" >"$folder/out" 2>"$folder/err" ||
    status=$?
  if ((status != 0)); then
    echo "FAIL $what: status $status: $(cat "$folder/err")"
    failures=$((failures + 1))
  fi
  cat "$folder"/loaded.* >"$folder/all"
  rm -f "$folder"/loaded.*
}

no_gui() {
  local what=$1
  shift
  loads "$what" "$@"
  local found
  found="$(grep -E -o 'libQt6(Gui|Widgets|Svg|PrintSupport|XcbQpa|OpenGL)[^ ]*|platforms/[^ ]*' \
    "$folder/all" || true)"
  if [[ -n $found ]]; then
    echo "FAIL $what loads $(sort -u <<<"$found" | tr '\n' ' ')"
    failures=$((failures + 1))
  fi
}

no_gui "--version" --version
no_gui "reading text" reading "${birth[@]}"
no_gui "reading json" reading "${birth[@]}" --json
no_gui "places" places "Pune, India"
no_gui "births add" births add "${birth[@]}"
no_gui "births list" births list
no_gui "now" now --place "Pune, India"
no_gui "timeline text" timeline "${birth[@]}" --to-age 30
no_gui "timeline json" timeline "${birth[@]}" --to-age 30 --format json
no_gui "timeline csv" timeline "${birth[@]}" --to-age 30 --format csv
no_gui "batch" batch --births

# The loader's account is read at all: a drawing command shows Qt Gui in it.
loads "reading png" reading "${birth[@]}" --format png --output "$folder/chart.png"
all="$(cat "$folder/all")"
if [[ $all != *libQt6Gui* ]]; then
  echo "FAIL the loader's account of a drawing command names no Qt Gui"
  failures=$((failures + 1))
fi
[[ -s $folder/chart.png ]] || { echo "FAIL reading png: no file"; failures=$((failures + 1)); }

# Without the program that draws, a drawing command says so and fails.
cp "$program" "$folder/alone"
status=0
env HALVARIN_ATLAS="${HALVARIN_ATLAS:-}" "$folder/alone" reading "${birth[@]}" --format svg \
  >"$folder/out" 2>"$folder/err" || status=$?
err="$(cat "$folder/err")"
if ((status != 2)) || [[ $err != *"the program that draws"*"cannot be started"* ]]; then
  echo "FAIL without the program that draws: status $status: $err"
  failures=$((failures + 1))
fi
if [[ -s $folder/out ]]; then
  echo "FAIL without the program that draws, something was written"
  failures=$((failures + 1))
fi
echo "$failures failures"
exit $((failures != 0))
