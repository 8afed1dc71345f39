#!/usr/bin/env python3
"""Every text of the code has a finished translation in every language.

Runs lupdate (scripts/update-translations.sh) over the sources into a copy of
each translations/*.ts, so a text added to the code without a translation
fails, then lists every message that has no translation, is marked
unfinished or vanished, loses a placeholder (%1 ...) of its source, or drops
the accelerator (&F) its source has. The list is the to-do list: context,
source and what is wrong.

Usage: check_translations.py SOURCE_DIR
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path

PLACEHOLDER = re.compile(r"%(\d+)")
# "&F" marks an accelerator; "&&" is an ampersand, "Heart & Stomach" none.
ACCELERATOR = re.compile(r"(?<!&)&(?!&)[^\s&]")


def problems_of(message):
    """What is wrong with one <message>, in words; empty when nothing is."""
    source = message.findtext("source") or ""
    translation = message.find("translation")
    kind = translation.get("type") if translation is not None else None
    forms = [form.text or "" for form in translation.iter("numerusform")] if translation is not None else []
    texts = forms or [translation.text or "" if translation is not None else ""]
    if kind in ("vanished", "obsolete"):
        return ["vanished from the code"]
    if kind == "unfinished":
        return ["unfinished" if any(texts) else "not translated"]
    if not all(texts):
        return ["not translated"]
    found = []
    for text in texts:
        if Counter(PLACEHOLDER.findall(source)) != Counter(PLACEHOLDER.findall(text)):
            found.append(f"placeholders {sorted(set(PLACEHOLDER.findall(source)))} "
                         f"became {sorted(set(PLACEHOLDER.findall(text)))} in {text!r}")
        if ACCELERATOR.search(source) and not ACCELERATOR.search(text):
            found.append(f"no accelerator in {text!r}")
    return found


def main():
    source_dir = Path(sys.argv[1]).resolve()
    ts_files = sorted((source_dir / "translations").glob("*.ts"))
    if not ts_files:
        print(f"no translation files in {source_dir / 'translations'}")
        return 1
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for original in ts_files:
            copy = Path(work) / original.name
            shutil.copyfile(original, copy)
            subprocess.run([str(source_dir / "scripts" / "update-translations.sh"), str(copy)], check=True)
            root = ET.parse(copy).getroot()
            listed = []
            for context in root.iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    for problem in problems_of(message):
                        listed.append(f"  [{name}] {message.findtext('source')!r}: {problem}")
            total = sum(1 for _ in root.iter("message"))
            if listed:
                print(f"{original.name}: {len(listed)} of {total} texts need work"
                      f" (make translations, then translate them in {original.relative_to(source_dir)}):")
                print("\n".join(listed))
                failures += 1
            else:
                print(f"{original.name}: all {total} texts translated")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
