#!/usr/bin/env bash
# `halvarin births import` beside the same rows inserted by sqlite3 into a
# library of the same schema (its indexes, its text index and the triggers
# that keep it), each into a new library, alternated; with the peak memory of
# each import.
#
#   bench/births/import_versus_sqlite3.sh [ROWS] [PROGRAM] [ROUNDS]
#
# ROWS defaults to 100000, PROGRAM to build-release/halvarin, ROUNDS (pairs
# of runs) to 5. sqlite3 reads the same CSV file into a temporary table with
# its .import and inserts it into the births in one statement, in one
# transaction, with the library's journal (WAL, synchronous NORMAL); it
# checks nothing and looks for no birth saved already, which the import
# does. The medians of the wall times and their ratio are shown, and the
# largest resident size of each program.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
ROWS="${1:-100000}"
PROGRAM="${2:-$ROOT/build-release/halvarin}"
ROUNDS="${3:-5}"

if [[ ! -x "$PROGRAM" ]]; then
  echo "import_versus_sqlite3: no program at $PROGRAM; build the Release tree first" >&2
  exit 2
fi
for tool in sqlite3 /usr/bin/time; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "import_versus_sqlite3: $tool is not installed" >&2
    exit 2
  fi
done

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
INPUT="$WORK/births.csv"

# Rows the import takes, each a birth of its own: a name of letters and
# blanks, every year, month, day, clock time, zone and both hemispheres, and
# a note.
awk -v rows="$ROWS" 'BEGIN {
  split("Ravi Asha Bela Chandra Dev Esha Farid Gita", first, " ")
  print "name,date,time,zone,dst,lon,lat,note"
  for (i = 0; i < rows; i++) {
    word = ""
    n = int(i / 8)
    do {
      word = substr("abcdefghijklmnopqrstuvwxyz", n % 26 + 1, 1) word
      n = int(n / 26)
    } while (n > 0)
    printf "%s %s,%04d-%02d-%02d,%02d:%02d,%d,%s,%d:%02d%s,%d:%02d%s,row %d of the import\n",
           first[1 + i % 8], word, 1901 + (i * 37) % 150, 1 + (i * 7) % 12, 1 + (i * 11) % 28,
           (i * 5) % 24, (i * 13) % 60, i % 71, (i % 3 == 0) ? "0" : "",
           (i * 17) % 180, (i * 29) % 60, (i % 2 == 0) ? "E" : "W",
           (i * 23) % 90, (i * 31) % 60, (i % 3 == 0) ? "S" : "N", i
  }
}' > "$INPUT"

# An empty library of this program's schema, made by the program itself.
EMPTY="$WORK/empty.sqlite"
if ! HALVARIN_BIRTHS="$EMPTY" "$PROGRAM" births list > /dev/null; then
  echo "import_versus_sqlite3: the program could not make a library" >&2
  exit 1
fi
rm -f "$EMPTY-checked"

SQL="$WORK/insert.sql"
cat > "$SQL" <<EOF
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
.import --csv --schema temp $INPUT rows
BEGIN IMMEDIATE;
INSERT INTO births (name, date, time, time_unknown, zone, dst, lon, lat, place, sky, numbering,
                    time_window, whole_chart, node, note, saved, changed)
  SELECT name, date, time, 0, zone, dst, lon, lat, '', 'classic', 'classic', '', 0, '', note,
         strftime('%Y-%m-%dT%H:%M:%SZ', 'now'), strftime('%Y-%m-%dT%H:%M:%SZ', 'now')
  FROM temp.rows;
COMMIT;
EOF

# One run: "SECONDS KIB" of the command, which must succeed.
measure() {
  local what="$1" status=0
  shift
  /usr/bin/time -o "$WORK/time" -f '%e %M' "$@" > "$WORK/out" 2> "$WORK/err" || status=$?
  if [[ $status -ne 0 ]]; then
    echo "import_versus_sqlite3: $what ended with status $status:" >&2
    cat "$WORK/err" >&2
    exit 1
  fi
  tail -n 1 "$WORK/time"
}

: > "$WORK/halvarin.times"
: > "$WORK/sqlite3.times"
for ((round = 0; round < ROUNDS; ++round)); do
  rm -f "$WORK"/lib.sqlite*
  measure "halvarin births import" \
    env HALVARIN_BIRTHS="$WORK/lib.sqlite" "$PROGRAM" births import "$INPUT" \
    >> "$WORK/halvarin.times"
  saved="$(cat "$WORK/out")"
  if [[ "$saved" != "saved $ROWS births, 0 already in the library, 0 refused" &&
        "$saved" != "saved $ROWS birth, 0 already in the library, 0 refused" ]]; then
    echo "import_versus_sqlite3: the import said: $saved" >&2
    exit 1
  fi
  rm -f "$WORK"/lib.sqlite*
  cp "$EMPTY" "$WORK/lib.sqlite"
  measure "sqlite3" sqlite3 -bail "$WORK/lib.sqlite" ".read $SQL" >> "$WORK/sqlite3.times"
  count="$(sqlite3 "$WORK/lib.sqlite" 'SELECT count(*) FROM births')"
  if [[ "$count" != "$ROWS" ]]; then
    echo "import_versus_sqlite3: sqlite3 saved $count births of $ROWS" >&2
    exit 1
  fi
done

# The median of the first field, and the largest of the second.
median() { sort -n -k1,1 "$1" | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }
peak() { sort -n -k2,2 "$1" | awk 'END { print $2 }'; }
ours="$(median "$WORK/halvarin.times")"
theirs="$(median "$WORK/sqlite3.times")"
echo "input: $ROWS rows, $(wc -c < "$INPUT") bytes; $ROUNDS alternated pairs; program: $PROGRAM"
echo "halvarin births import: median $ours s, peak $(peak "$WORK/halvarin.times") KiB"
echo "sqlite3 (.import, one INSERT ... SELECT): median $theirs s, peak $(peak "$WORK/sqlite3.times") KiB"
awk -v a="$ours" -v b="$theirs" 'BEGIN { if (b > 0) printf "ratio: %.2f\n", a / b }'
