#!/usr/bin/python3
# Reads the running program's windows as a screen reader does (AT-SPI) and
# checks that the result window is up with the reading it was given, and,
# when SUN is given, that its planets table shows the Sun there, from the
# ephemeris files rather than the library's fallback; MOON_TAB and CHART_TAB
# name the tabs in the language the program speaks (English by default):
#   sees-the-reading.py NAME ASCENDANT [SUN [MOON_TAB CHART_TAB]]
# Exit status 0 when it is, 1 otherwise (after a wait of up to 30 s).
import sys
import time

import pyatspi

name, ascendant = sys.argv[1], sys.argv[2]
sun = sys.argv[3] if len(sys.argv) > 3 else None
moon_tab, chart_tab = sys.argv[4:6] if len(sys.argv) > 5 else ("Moon and Periods", "Chart")
FALLBACK_NOTE = "The Swiss Ephemeris data files were not found or could not be read"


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


def the_program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tarovel Rorud Uvovaravi":
            return app
    return None


def texts_of_the_program():
    app = the_program()
    if app is None:
        return []
    seen = []
    for node in walk(app):
        # a label on a page out of view reads as not visible
        if node.getRoleName() == "label" and not node.getState().contains(pyatspi.STATE_VISIBLE):
            continue
        seen.append((node.getRoleName(), node.name or ""))
        if node.getRoleName() in ("label", "text"):
            seen.append((node.getRoleName(), shown_text(node)))
    return seen


def select_tab(caption):
    # as a reader's user does: the tab chosen in the page tab list
    app = the_program()
    for node in walk(app) if app is not None else []:
        if node.getRoleName() == "page tab list":
            for tab in node:
                if tab is not None and tab.name == caption:
                    action = tab.queryAction()
                    for i in range(action.nActions):
                        if action.getName(i).lower() in ("press", "switch", "click"):
                            action.doAction(i)
                            return


seen = []
for _ in range(60):
    seen = texts_of_the_program()
    tabs = {text for role, text in seen if role == "page tab"}
    labels = {text for _, text in seen}
    reading = moon_tab in tabs and any(name in text for text in labels) and any(ascendant in text for text in labels)
    if sun is not None and reading and chart_tab in tabs:
        select_tab(chart_tab)
        time.sleep(0.5)
        seen = texts_of_the_program()
        labels = {text for _, text in seen}
    planets = sun is None or (sun in labels and not any(FALLBACK_NOTE in text for text in labels))
    if reading and planets:
        print(f"the result window shows the reading of {name}: {ascendant}" + (f", the Sun at {sun}" if sun else ""))
        sys.exit(0)
    time.sleep(0.5)
print("no result window with that reading; the program shows:", file=sys.stderr)
for role, text in seen[:80]:
    print(f"  {role}: {text}", file=sys.stderr)
sys.exit(1)
