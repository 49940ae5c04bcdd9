#!/usr/bin/env bash
# Makes two inputs of `halvarin batch` that ask the same readings: ROWS rows
# naming a place (places.csv), and the same rows with the zone entry,
# daylight saving and coordinates that place gives instead (coordinates.csv),
# for comparing the cost of a place row with that of a row of coordinates.
#
#   bench/cli/place_rows.sh ROWS PROGRAM FOLDER [repeated|mixed]
#
# repeated: every row "Pune, India"; mixed: twenty cities in turn, written
# as a person types them (a country, a region code, a bare name). Births
# run from 1950 to 2019 at every hour, so summer times are met. PROGRAM
# (a built halvarin) gives each row's zone entry and daylight saving
# (`batch --json`) and each place's coordinates (`places --json`).
set -euo pipefail

if [[ $# -lt 3 ]]; then
  echo "usage: place_rows.sh ROWS PROGRAM FOLDER [repeated|mixed]" >&2
  exit 2
fi
ROWS="$1"
PROGRAM="$2"
FOLDER="$3"
KIND="${4:-repeated}"

case "$KIND" in
  repeated) PLACES="Pune, India" ;;
  mixed)
    PLACES="Pune, India|New York City|London, UK|Tokyo|Sydney, Australia|Berlin|Chicago, IL|"
    PLACES+="Sao Paulo|Mexico City|Cairo|Lagos|Paris, France|Madrid|Toronto|Los Angeles, CA|"
    PLACES+="Bangkok|Moscow|Buenos Aires|Istanbul|Mumbai"
    ;;
  *)
    echo "place_rows.sh: the kind is repeated or mixed, not $KIND" >&2
    exit 2
    ;;
esac
mkdir -p "$FOLDER"

awk -v rows="$ROWS" -v places="$PLACES" 'BEGIN {
  count = split(places, where, "|")
  split("ADA BORIS CHIDI DANA EMIL FATIMA GUO HANNA IGOR JUNO KEIKO LIAM", first, " ")
  split("ARNE,BERG,COSTA,DIAZ,EKWUEME,FONG,GARCIA,HOLM", last, ",")
  print "name,date,time,place"
  for (i = 0; i < rows; i++) {
    printf "%s %s,%04d-%02d-%02d,%02d:%02d,\"%s\"\n", first[1 + i % 12], last[1 + int(i / 12) % 8],
           1950 + (i * 37) % 70, 1 + (i * 7) % 12, 1 + (i * 11) % 28, (i * 5) % 24, (i * 13) % 60,
           where[1 + i % count]
  }
}' > "$FOLDER/places.csv"

# Each place's coordinates, as degrees and minutes.
COORDINATES="$FOLDER/coordinates-of-places.txt"
: > "$COORDINATES"
IFS='|' read -r -a LIST <<< "$PLACES"
for place in "${LIST[@]}"; do
  if ! found="$("$PROGRAM" places --json --limit 1 -- "$place")"; then
    echo "place_rows.sh: $PROGRAM found no place for '$place'" >&2
    exit 1
  fi
  python3 - "$place" "$found" >> "$COORDINATES" <<'PY'
import json, sys
place, found = sys.argv[1], json.loads(sys.argv[2])[0]
def angle(value, plus, minus):
    minutes = round(abs(value) * 60)
    return "%d:%02d%s" % (minutes // 60, minutes % 60, plus if value >= 0 else minus)
print("%s\t%s\t%s" % (place, angle(found["longitude"], "E", "W"), angle(found["latitude"], "N", "S")))
PY
done

# Every row's zone entry and daylight saving, as the batch found them; a row
# the batch refuses (a time that came twice at a clock change) is left out
# of both files.
status=0
"$PROGRAM" batch --json "$FOLDER/places.csv" > "$FOLDER/places.json" 2> "$FOLDER/refused.txt" ||
  status=$?
# 1: some rows refused, which are left out; anything else is a failure.
if [[ $status -ne 0 && $status -ne 1 ]]; then
  echo "place_rows.sh: the batch ended with status $status:" >&2
  cat "$FOLDER/refused.txt" >&2
  exit 1
fi
python3 - "$FOLDER/places.csv" "$FOLDER/places.json" "$COORDINATES" "$FOLDER" <<'PY'
import csv, json, sys
rows, answers, coordinates, folder = sys.argv[1:5]
where = {}
for line in open(coordinates, encoding="utf-8"):
    place, lon, lat = line.rstrip("\n").split("\t")
    where[place] = (lon, lat)
answered = {}
for line in open(answers, encoding="utf-8"):
    answer = json.loads(line)
    answered[answer["line"]] = answer
with open(rows, encoding="utf-8", newline="") as r:
    lines = list(csv.reader(r))[1:]
with open(folder + "/places.csv", "w", encoding="utf-8") as p, \
     open(folder + "/coordinates.csv", "w", encoding="utf-8") as c:
    p.write("name,date,time,place\n")
    c.write("name,date,time,zone,dst,lon,lat\n")
    for number, row in enumerate(lines, start=2):
        answer = answered.get(number)
        if answer is None:
            continue
        lon, lat = where[row[3]]
        p.write('%s,%s,%s,"%s"\n' % (row[0], row[1], row[2], row[3]))
        c.write("%s,%s,%s,%d,%d,%s,%s\n" % (row[0], row[1], row[2], answer["zone"],
                                            1 if answer["dst"] else 0, lon, lat))
PY
rm -f "$FOLDER/places.json" "$FOLDER/refused.txt"
echo "$FOLDER/places.csv and $FOLDER/coordinates.csv: $(($(wc -l < "$FOLDER/places.csv") - 1)) rows each ($KIND)"
