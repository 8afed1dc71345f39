#!/usr/bin/env python3
"""The Hindi reads as a reader of Jyotish expects, one term for one thing.

Each row of TERMS is a word or phrase that must not appear in a Hindi
translation (in the contexts named, or anywhere), and why: a word that means
something else, or a second word beside the one chosen. The list is what is
wrong: context, source, the word and the reason.

Usage: check_hindi_terms.py SOURCE_DIR
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# (pattern, contexts or None for all, sources matching or None for all, why)
TERMS = [
    (r"समय-सीमा", None, None, "a window is a काल; समय-सीमा reads as a deadline"),
    (r"दोहराती|दोहराता", None, None, "दोहराना takes an object: the cycle फिर से आरंभ होता है"),
    (r"^(से|तक)$", None, r"^(From|To)$", "a column's header is a noun: आरंभ, समाप्ति"),
    (r"आरंभ पर", None, r"^Age at start$", "the age at a period's start is आरंभ के समय आयु"),
    (r"विश्लेषणात्मक", None, None, "the built-in ephemeris is गणितीय, computed from series"),
    (r"मानव स्वभाव", None, r"^Human Nature", "the tab is स्वभाव"),
    (r"\.\.\.\.", None, None, "no dots in place of words"),
    (r"मिनट", None, r"Minute of (Longitude|Latitude)|\nof arc", "an arc's units are अंश, कला, विकला"),
    (r"॰", None, None, "the abbreviation sign reads as a degree: घं., मि."),
    (r"तिथि का अंकशास्त्र", None, None, "a birth date is a दिनांक; a तिथि is a lunar day"),
    (r"मेल खा", None, r"licen[cs]e", "licences are संगत, compatible"),
    (r"रिच टेक्स्ट", None, None, "a .ved file is a saved reading: सहेजा गया फलादेश"),
    (r"सेंट्रल|ईस्टर्न|पैसिफ़िक|माउंटेन", None, None, "a zone's name in Hindi words: मध्य, पूर्वी, प्रशांत, पर्वतीय"),
    (r"डेलाइट", None, None, "daylight saving is ग्रीष्मकालीन समय, one word for it"),
    (r"[+-]?\d+\.\d\s*$", ["frmTimeZone"], None, "an offset is a clock's: +5:30, not +5.3"),
    (r"^व$", ["ChartPage", "Report"], r"^R\n", "a table has room for वक्री; व only beside a degree in the chart"),
    (r"^अ$", ["ChartPage", "Report"], r"^C\n", "a table has room for अस्त; अ only beside a degree in the chart"),
    (r"स्थानकेंद्रिक", None, None, "topocentric is स्थानकेंद्रीय"),
    (r"^राशि \(D1\)$|\(राशि\)", None, r"Rasi", "the birth chart is लग्न कुंडली or जन्म कुंडली; राशि कुंडली reads as the Moon's"),
    (r"ग्रीष्मकालीन(?! समय)", None, None, "daylight saving is ग्रीष्मकालीन समय, never the adjective alone"),
    (r"आरोही|अवरोही|शिखर", ["Transits"], None, "the Sade Sati's phases: पहला (चढ़ती), दूसरा (मध्य), तीसरा (उतरती) चरण"),
    (r"^हाल के \(", None, r"&Recent", "the menu lists files: हाल की फ़ाइलें"),
    (r"भारतीय समय", None, None, "India's zone is भारतीय मानक समय"),
]


def main(source_dir):
    ts = Path(source_dir) / "translations" / "tarovel_hi.ts"
    wrong = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            # a source with its disambiguation: "Min" and "Min\nof arc" are two texts
            source = (message.findtext("source") or "") + "\n" + (message.findtext("comment") or "")
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            for pattern, contexts, sources, why in TERMS:
                if contexts is not None and name not in contexts:
                    continue
                if sources is not None and not re.search(sources, source):
                    continue
                for text in forms:
                    if re.search(pattern, text):
                        wrong.append(f"{name}: {source.strip()[:60]!r}: {pattern}: {why}")
    for line in wrong:
        print(line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
