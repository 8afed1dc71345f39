#!/usr/bin/env python3
"""Checks that every relative link and picture in the project's Markdown files names a file that exists, and that a
link to a heading (`file.md#heading`) finds that heading. Usage: check-doc-links.py [SOURCE_DIR]
Exit status 0 when all resolve, 1 otherwise (each broken link on a line of its own)."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
documents = [root / "README.md", *sorted((root / "docs").glob("*.md"))]

LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
CODE = re.compile(r"```.*?```", re.S)


def anchor(heading):
    # as the usual Markdown renderers make them: lower case, punctuation dropped, spaces to hyphens
    text = re.sub(r"[`*_]", "", heading.strip().lower())
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    text = CODE.sub("", path.read_text(encoding="utf-8"))
    return {anchor(line.lstrip("#")) for line in text.splitlines() if line.startswith("#")}


broken = []
for document in documents:
    text = CODE.sub("", document.read_text(encoding="utf-8"))
    for target in LINK.findall(text):
        if re.match(r"[a-z]+:", target):
            continue  # a web address
        path_part, _, fragment = target.partition("#")
        path = (document.parent / path_part).resolve() if path_part else document
        if not path.exists():
            broken.append(f"{document.relative_to(root)}: {target}: no such file")
        elif fragment and path.suffix == ".md" and fragment not in anchors(path):
            broken.append(f"{document.relative_to(root)}: {target}: no such heading")

for line in broken:
    print(line)
print(f"{len(documents)} documents, {len(broken)} broken links")
sys.exit(1 if broken else 0)
