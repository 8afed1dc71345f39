#!/usr/bin/python3
# Reads the running program's windows as a screen reader does (AT-SPI) and
# checks that the result window is up with the reading it was given:
#   sees-the-reading.py NAME ASCENDANT
# Exit status 0 when it is, 1 otherwise (after a wait of up to 30 s).
import sys
import time

import pyatspi

name, ascendant = sys.argv[1], sys.argv[2]


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def shown_text(node):
    # a label's name may be its caption; what it shows is its text
    try:
        text = node.queryText()
        return text.getText(0, -1)
    except NotImplementedError:
        return ""


def texts_of_the_program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tarovel Rorud Uvovaravi":
            seen = []
            for node in walk(app):
                seen.append((node.getRoleName(), node.name or ""))
                if node.getRoleName() in ("label", "text"):
                    seen.append((node.getRoleName(), shown_text(node)))
            return seen
    return []


seen = []
for _ in range(60):
    seen = texts_of_the_program()
    tabs = {text for role, text in seen if role == "page tab"}
    labels = {text for _, text in seen}
    if "Moon and Periods" in tabs and any(name in text for text in labels) and any(ascendant in text for text in labels):
        print(f"the result window shows the reading of {name}: {ascendant}")
        sys.exit(0)
    time.sleep(0.5)
print("no result window with that reading; the program shows:", file=sys.stderr)
for role, text in seen[:80]:
    print(f"  {role}: {text}", file=sys.stderr)
sys.exit(1)
