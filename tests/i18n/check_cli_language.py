#!/usr/bin/env python3
"""tarovel-cli --lang CODE: the text output in that language, with no English
word left (outside the names that stay: the product's, a sign's English name,
what the user typed, the options); JSON, CSV and the messages on standard
error byte for byte as in English. Lists every offending line.

Usage: check_cli_language.py TAROVEL_CLI CODE
"""
import re
import subprocess
import sys

BIRTH = ["--name", "Asha", "--date", "2000-01-01", "--time", "12:00", "--zone", "5:30",
         "--lon", "77:13E", "--lat", "28:37N", "--today", "2026-12-12"]
BATCH = ("name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north\n"
         "Asha,2000,1,1,12,0,5,30,0,77,13,1,28,37,1\nB,2000,1,1,12,0,5,30,0,77,13,1,95,0,1\n")
SIGNS = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius",
         "Capricorn", "Aquarius", "Pisces"}
# the vargas' keys (D1 ... D60) are written so in every language
KEPT = {"Tarovel", "Rorud", "Uvovaravi", "Asha", "UTC", "ISO"} | {f"D{n}" for n in (1, 2, 3, 4, 7, 9, 10, 12, 16, 20,
                                                                               24, 27, 30, 40, 45, 60)}
SET_ASIDE = re.compile(r"https?://\S+|www\.\S+|\d{4}-\d\d-\d\dT\d\d:\d\d")  # ISO times: 2000-01-01T12:00
# In the help the options, the program's names, the metavariables (NAME,
# YYYY-MM-DD), the choices (mean|true) and the CSV columns stay as typed.
COLUMNS = set(BATCH.splitlines()[0].split(",")) | {"zone_ahead", "place", "error", "place_name", "place_lat", "place_lon"}
HELP_SET_ASIDE = re.compile(r"\b(?:" + "|".join(sorted(COLUMNS, key=len, reverse=True)) + r")\b|" r"-{1,2}[a-z][\w-]*|\btarovel(?:-cli)?\b|\b[A-Z][A-Z0-9_:+|-]*\b|\w+(?:\|\w+)+|\S*_\S*")
WORD = re.compile(r"[A-Za-z][A-Za-z0-9]*")


def run(cli, args, stdin=""):
    done = subprocess.run([cli] + args, input=stdin.encode(), capture_output=True, timeout=60)
    return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")


def english_words(line, help_text=False):
    label, _, value = line.partition(": ")
    if help_text:
        line = HELP_SET_ASIDE.sub(" ", line)
    # a sign's English name as a whole value (the sign table's English-name
    # field), or in brackets after the sign's own name
    signs_kept = {value.strip()} & SIGNS | set(re.findall(r"\((\w+)\)", line)) & SIGNS
    return [w for w in WORD.findall(SET_ASIDE.sub(" ", line)) if w not in KEPT and w not in signs_kept]


def main():
    cli, code = sys.argv[1], sys.argv[2]
    problems = []
    for args in (BIRTH, BIRTH + ["--reading", "--periods", "--windows", "--vargas"], ["--help"]):
        status, out, err = run(cli, args + ["--lang", code])
        if status != 0:
            problems.append(f"{' '.join(args[-3:])}: exit status {status}: {err.strip()}")
            continue
        for line in out.splitlines():
            words = english_words(line, args == ["--help"])
            if words:
                problems.append(f"{' '.join(args[-1:])}: {line.strip()!r}: {' '.join(words)}")
    # what scripts read does not change with the language
    for args, stdin in ((BIRTH + ["--json"], ""), (BIRTH + ["--json", "--periods", "--windows", "--reading"], ""),
                        (["--batch", "-"], BATCH), (["--batch", "-", "--json", "--planets"], BATCH),
                        (["--batch", "-", "--vargas"], BATCH), (BIRTH + ["--json", "--vargas"], ""),
                        (BIRTH[:-2] + ["--today", "2026-02-30"], ""), (["--bogus"], ""),
                        ([a for a in BIRTH if a not in ("--lat", "28:37N")], "")):
        english = run(cli, args, stdin)
        other = run(cli, args + ["--lang", code], stdin)
        for what, a, b in zip(("status", "output", "standard error"), english, other):
            if a != b:
                problems.append(f"{' '.join(args)}: the {what} changed with --lang {code}")
    for line in problems:
        print(line)
    print(f"tarovel-cli --lang {code}: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
