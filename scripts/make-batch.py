#!/usr/bin/env python3
"""Writes a batch file of N random valid births (fixed seed) to standard output."""
import random
import sys

n = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
rng = random.Random(1)
out = sys.stdout
out.write("name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north\n")
days = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
rows = []
for i in range(n):
    year = rng.randint(1901, 2050)
    month = rng.randint(1, 12)
    day = rng.randint(1, days[month - 1])
    rows.append("Person %d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d\n" % (
        i, year, month, day, rng.randint(0, 23), rng.randint(0, 59),
        rng.randint(0, 12), rng.choice((0, 0, 30, 45)), rng.randint(0, 1),
        rng.randint(0, 179), rng.randint(0, 59), rng.randint(0, 1),
        rng.randint(0, 66), rng.randint(0, 59), rng.randint(0, 1)))
    if len(rows) == 10000:
        out.write("".join(rows))
        rows = []
out.write("".join(rows))
