#!/usr/bin/env python3
"""Compares the classic sky with the precise sky over many births.

    tools/docs/compare_skies.py PROGRAM [BIRTHS]

Makes BIRTHS births (default 1000) from a fixed seed, spread evenly over the
classic sky's years (1901 to 2050), at any time of day, each at a longitude
that suits its zone entry (within 7.5 degrees of the entry's offset times 15,
as the clocks of real places are) and a latitude between 60 S and 65 N. Reads
them with `PROGRAM batch --json` in both skies and prints, for each planet,
how often the two skies give a different degree number, and the mean and
largest gap between their longitudes. The same program and count always
print the same table.
"""
import datetime
import json
import random
import re
import subprocess
import sys
import tempfile


def zone_offsets(program):
    # The entries write their offsets the old way: ".3" and ".5" both mean half an hour.
    zones = []
    listing = subprocess.run([program, "zones"], check=True, capture_output=True, text=True)
    for line in listing.stdout.splitlines():
        position, text = line.split("\t", 1)
        found = re.search(r"([+-]?)(\d+)\.(\d)\s*$", text)
        hours = int(found.group(2)) + (0.5 if found.group(3) in "35" else 0.0)
        zones.append((int(position), -hours if found.group(1) == "-" else hours))
    return zones


def coordinate(value, positive, negative):
    hemisphere = positive if value >= 0 else negative
    value = abs(value)
    degrees = int(value)
    return f"{degrees}:{int((value - degrees) * 60):02d}{hemisphere}"


def births_csv(zones, count):
    chooser = random.Random(1000)
    first = datetime.date(1901, 1, 1)
    days = (datetime.date(2050, 12, 31) - first).days + 1
    rows = ["name,date,time,zone,dst,lon,lat"]
    for _ in range(count):
        day = first + datetime.timedelta(days=chooser.randrange(days))
        time = f"{chooser.randrange(24):02d}:{chooser.randrange(60):02d}"
        position, offset = chooser.choice(zones)
        lon = max(-179.9, min(179.9, offset * 15 + chooser.uniform(-7.5, 7.5)))
        lat = chooser.uniform(-60, 65)
        rows.append(f"Person,{day.isoformat()},{time},{position},no,"
                    f"{coordinate(lon, 'E', 'W')},{coordinate(lat, 'N', 'S')}")
    return "\n".join(rows) + "\n"


def readings(program, path, *options):
    run = subprocess.run([program, "batch", path, "--json", *options], check=True,
                         capture_output=True, text=True)
    return [json.loads(line) for line in run.stdout.splitlines()]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) == 3 else 1000
    with tempfile.NamedTemporaryFile("w", suffix=".csv") as births:
        births.write(births_csv(zone_offsets(program), count))
        births.flush()
        classic = readings(program, births.name)
        precise = readings(program, births.name, "--sky", "precise")
    print("| planet | a different degree | mean gap | largest gap |")
    print("|---|---|---|---|")
    differ = 0
    gaps = []
    for body in range(7):
        name = classic[0]["bodies"][body]["body"]
        these = []
        different = 0
        for old, new in zip(classic, precise):
            a, b = old["bodies"][body], new["bodies"][body]
            these.append(abs((a["longitude"] - b["longitude"] + 180) % 360 - 180))
            different += a["degree"] != b["degree"]
        differ += different
        gaps += these
        print(f"| {name} | {100 * different / count:.0f} % | {sum(these) / count:.2f}° "
              f"| {max(these):.2f}° |")
    print(f"| all seven | {100 * differ / (7 * count):.0f} % | {sum(gaps) / len(gaps):.2f}° "
          f"| {max(gaps):.2f}° |")


if __name__ == "__main__":
    main()
