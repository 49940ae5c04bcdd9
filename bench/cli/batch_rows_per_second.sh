#!/usr/bin/env bash
# Rows per second of `halvarin batch` (CSV output) with one and with two
# worker threads, on generated input.
#
#   bench/cli/batch_rows_per_second.sh [ROWS] [PROGRAM] [--with-places] [BATCH OPTIONS...]
#
# BATCH OPTIONS go to every run, for example --sky precise. --with-places
# gives each row a place column (a birth place from the atlas, each row's
# zone found for its date) instead of zone, dst, lon and lat.
# ROWS defaults to 1000000; PROGRAM to build-release/halvarin (build it with
# cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
# -DHALVARIN_BUILD_TESTS=OFF && cmake --build build-release). The input is
# made here by awk: valid, varied rows (every year, month, zone, both
# hemispheres, daylight saving or not, a quoted name now and then; a name
# holds letters and blanks only, the quoted places hold commas).
# Each run's output goes to /dev/null; the time includes reading, parsing and
# writing. The best of three runs is shown.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
ROWS="${1:-1000000}"
PROGRAM="${2:-$ROOT/build-release/halvarin}"

if [[ ! -x "$PROGRAM" ]]; then
  echo "batch_rows_per_second: no program at $PROGRAM; build the Release tree first" >&2
  exit 2
fi

PLACES=0
if [[ "${3:-}" == --with-places ]]; then
  PLACES=1
  set -- "$1" "$2" "${@:4}"
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
INPUT="$WORK/births.csv"

awk -v rows="$ROWS" -v places="$PLACES" 'BEGIN {
  # Places whose offsets the zone list has, at midday (no clock changes then).
  split("Pune|New York City|London, UK|Tokyo|Sydney, Australia|Berlin|Chicago|Sao Paulo|" \
        "Mexico City|Cairo|Lagos|Paris|Madrid|Toronto|Los Angeles|Bangkok", where, "|")
  split("ADA BORIS CHIDI DANA EMIL FATIMA GUO HANNA IGOR JUNO KEIKO LIAM", first, " ")
  split("ARNE,BERG,COSTA,DIAZ,EKWUEME,FONG,GARCIA,HOLM", last, ",")
  print places ? "name,date,time,place" : "name,date,time,zone,dst,lon,lat"
  for (i = 0; i < rows; i++) {
    name = first[1 + i % 12] " " last[1 + int(i / 12) % 8]
    if (i % 17 == 0) name = "\"" last[1 + i % 8] " " first[1 + int(i / 7) % 12] "\""
    year = 1901 + (i * 37) % 150
    month = 1 + (i * 7) % 12
    day = 1 + (i * 11) % 28
    hour = (i * 5) % 24
    minute = (i * 13) % 60
    dst = (i % 5 == 0) ? "yes" : ((i % 3 == 0) ? "" : "0")
    lon = sprintf("%d:%02d%s", (i * 17) % 180, (i * 29) % 60, (i % 2 == 0) ? "E" : "W")
    lat = sprintf("%d:%02d%s", (i * 23) % 90, (i * 31) % 60, (i % 3 == 0) ? "S" : "N")
    if (places) {
      printf "%s,%04d-%02d-%02d,%02d:%02d,\"%s\"\n", name, 1950 + (i * 37) % 70, month, day,
             12, minute, where[1 + i % 16]
      continue
    }
    printf "%s,%04d-%02d-%02d,%02d:%02d,%d,%s,%s,%s\n", name, year, month, day, hour, minute,
           i % 71, dst, lon, lat
  }
}' > "$INPUT"

echo "input: $ROWS rows, $(wc -c < "$INPUT") bytes; program: $PROGRAM ${*:3}"
for jobs in 1 2; do
  best=""
  for run in 1 2 3; do
    start=$(date +%s.%N)
    status=0
    "$PROGRAM" batch "$INPUT" --jobs "$jobs" "${@:3}" > /dev/null || status=$?
    end=$(date +%s.%N)
    if [[ $status -ne 0 ]]; then
      echo "batch_rows_per_second: halvarin batch ended with status $status" >&2
      exit 1
    fi
    best=$(awk -v s="$start" -v e="$end" -v b="$best" \
      'BEGIN { t = e - s; if (b == "" || t < b) print t; else print b }')
  done
  awk -v rows="$ROWS" -v t="$best" -v jobs="$jobs" \
    'BEGIN { printf "--jobs %d: %.0f rows/s (%.3f s for %d rows)\n", jobs, rows / t, t, rows }'
done
