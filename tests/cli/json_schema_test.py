#!/usr/bin/env python3
"""Checks real `tarovel-cli --json` output, batch rows and one birth, against docs/batch-row.schema.json.

A validator for the part of JSON Schema (draft 2020-12) the schema uses:
type, properties, required, additionalProperties, oneOf, $ref into $defs,
enum, minimum, maximum, minLength, items, minItems, maxItems, pattern. Python's standard library only.
Usage: json_schema_test.py TAROVEL_CLI SCHEMA
"""
import json
import re
import subprocess
import sys

HANDLED = {"$schema", "$defs", "title", "description", "type", "properties", "required",
           "additionalProperties", "oneOf", "$ref", "enum", "minimum", "maximum", "minLength", "items", "minItems",
           "maxItems", "pattern"}
TYPES = {
    "object": lambda v: isinstance(v, dict),
    "string": lambda v: isinstance(v, str),
    "integer": lambda v: isinstance(v, int) and not isinstance(v, bool),
    "number": lambda v: isinstance(v, (int, float)) and not isinstance(v, bool),
    "boolean": lambda v: isinstance(v, bool),
    "array": lambda v: isinstance(v, list),
    "null": lambda v: v is None,
}


def errors(value, schema, root, path="$"):
    """The ways `value` breaks `schema`, as a list of texts."""
    unknown = set(schema) - HANDLED
    if unknown:
        raise SystemExit("the validator does not know " + ", ".join(sorted(unknown)))
    if "$ref" in schema:
        target = root
        for part in schema["$ref"].lstrip("#/").split("/"):
            target = target[part]
        return errors(value, target, root, path)
    if "oneOf" in schema:
        passing = [s for s in schema["oneOf"] if not errors(value, s, root, path)]
        return [] if len(passing) == 1 else [f"{path}: fits {len(passing)} of oneOf, not 1"]
    found = []
    if "type" in schema and not TYPES[schema["type"]](value):
        return [f"{path}: {value!r} is not {schema['type']}"]
    if "enum" in schema and value not in schema["enum"]:
        found.append(f"{path}: {value!r} not in enum")
    if "minimum" in schema and value < schema["minimum"]:
        found.append(f"{path}: {value} below {schema['minimum']}")
    if "maximum" in schema and value > schema["maximum"]:
        found.append(f"{path}: {value} above {schema['maximum']}")
    if "minLength" in schema and len(value) < schema["minLength"]:
        found.append(f"{path}: shorter than {schema['minLength']}")
    if "pattern" in schema and not re.search(schema["pattern"], value):
        found.append(f"{path}: {value!r} does not match {schema['pattern']}")
    if isinstance(value, list) and len(value) < schema.get("minItems", 0):
        found.append(f"{path}: fewer than {schema['minItems']} items")
    if isinstance(value, list) and len(value) > schema.get("maxItems", len(value)):
        found.append(f"{path}: more than {schema['maxItems']} items")
    if isinstance(value, list) and "items" in schema:
        for index, item in enumerate(value):
            found += errors(item, schema["items"], root, f"{path}[{index}]")
    if isinstance(value, dict):
        properties = schema.get("properties", {})
        for key in schema.get("required", []):
            if key not in value:
                found.append(f"{path}: no {key}")
        for key, item in value.items():
            if key in properties:
                found += errors(item, properties[key], root, f"{path}.{key}")
            elif schema.get("additionalProperties", True) is False:
                found.append(f"{path}: {key} is not allowed")
    return found


HEADER = "name,year,month,day,hour,minute,zone_hour,zone_minute,dst,lon_deg,lon_min,east,lat_deg,lat_min,north"
ROWS = [
    "Asha,2000,1,1,12,0,5,30,0,77,13,1,28,37,1",
    "\"Rao, \"\"Ravi\"\"\",1975,7,15,6,45,3,0,1,46,38,0,23,33,0",
    "Bad Lat,2000,1,1,12,0,5,30,0,77,13,1,95,0,1",
    "Short,2000,1,1",
    "\u00c9lodie \u6797,1901,12,31,23,59,14,59,1,180,0,0,90,0,0",
]


def batch(cli, text, *flags):
    run = subprocess.run([cli, "--batch", "-", "--today", "2026-12-12", "--json", *flags],
                         input=text.encode(), capture_output=True, check=False)
    return run.returncode, run.stdout.decode(), run.stderr.decode()


def main():
    cli, schema_path = sys.argv[1], sys.argv[2]
    schema = json.load(open(schema_path, encoding="utf-8"))
    lines = []
    for flags in ((), ("--reading",), ("--periods",), ("--planets", "--node", "true"), ("--windows",),
                  ("--panchanga",), ("--planets", "--vargas"),
                  ("--transits",)):
        status, out, err = batch(cli, HEADER + "\n" + "\n".join(ROWS) + "\n", *flags)
        assert status == 1, (status, err)
        lines += out.splitlines()
    # one birth, by the same schema
    # the polar night: no sunrise, no sunset
    for flags in ((), ("--windows", "--lat", "90:00S"), ("--panchanga", "--lat", "69:39N"), ("--vargas",),
                  ("--transits", "--today", "2012-12-12")):
        single = [cli, "--name", "Asha", "--date", "2000-01-01", "--time", "12:00", "--zone", "5:30", "--lon", "77:13E",
                  "--lat", "28:37N", "--today", "2026-12-12", "--json", *flags]
        run = subprocess.run(single, capture_output=True, check=False)
        assert run.returncode == 0, (run.returncode, run.stderr)
        lines += run.stdout.decode().splitlines()
    status, out, err = batch(cli, "name,year,month,day,hour,minute,place\nA,1943,1,1,12,0,Kolkata\nB,1980,6,1,12,0,London\n")
    if status == 2 and "not available in this build" in err:
        print("no atlas in this build: place rows left out")
    else:
        assert status == 1, (status, err)
        lines += out.splitlines()

    failures = 0
    for number, line in enumerate(lines, 1):
        problems = errors(json.loads(line), schema, schema)
        for problem in problems:
            print(f"line {number}: {problem}")
        failures += bool(problems)
    # the schema is no rubber stamp: rows with a table, or without a field, break it
    row = json.loads(lines[0])
    planets = next(json.loads(line) for line in lines if "Planets" in line)
    windows = next(json.loads(line) for line in lines if "RisingSigns" in line)
    days = next(json.loads(line) for line in lines if "Panchanga" in line)
    panchanga = days["Panchanga"]
    transits = next(json.loads(line) for line in lines if "SadeSatiNow\": {" in line or "SadeSatiNow\":{" in line)
    broken_rows = ({**row, "DegToRad": 0.0174532925199433}, {k: v for k, v in row.items() if k != "MoonSign"},
                   {**row, "BirthMonth": "1"}, {"row": 0, "error": "x"}, {**row, "NakshatraPada": 5},
                   {**row, "Periods": [{"Dasha": "Ra", "Bhukti": "Xx", "Start": "2000-01-01", "End": "2001-01-01",
                                        "StartDayNumber": 1, "EndDayNumber": 2, "AgeAtStart": [0, 0]}]},
                   {**planets, "Planets": planets["Planets"][:8]},
                   {**planets, "Planets": [{**planets["Planets"][0], "House": 13}] + planets["Planets"][1:]},
                   {**planets, "Planets": [{k: v for k, v in planets["Planets"][0].items() if k != "Combust"}]
                    + planets["Planets"][1:]},
                   {**planets, "AscendantVargas": {"D1": "Ari"}},
                   {**windows, "PadaWindow": {"From": "2000-01-01 11:56", "To": "2000-01-01T18:34"}},
                   {**windows, "AscendantWindow": {**windows["AscendantWindow"], "OpenTo": False}},
                   {**days, "Panchanga": {**panchanga, "Tithi": {**panchanga["Tithi"], "Number": 31}}},
                   {**days, "Panchanga": {**panchanga, "Sunrise": ""}},
                   {**days, "Panchanga": {k: v for k, v in panchanga.items() if k != "Sunset"}},
                   {**transits, "Transits": {**transits["Transits"], "SadeSatiNow": {"Phase": "Peak"}}},
                   {**transits, "Transits": {**transits["Transits"], "Dhaiya": [{"Sign": "Tau", "House": 6,
                                                                                "From": "2000-06-07", "To": "2002-07-23"}]}})
    for broken in broken_rows:
        if not errors(broken, schema, schema):
            print(f"a broken row passed: {json.dumps(broken)[:80]}")
            failures += 1
    print(f"{len(lines) + len(broken_rows) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
