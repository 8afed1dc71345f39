#!/usr/bin/env python3
"""Writes the program's SVG pictures into assets/.

The twelve sign pictures share one frame, palette and lettering; only the
figure, the glyph and the element change. Keeping them in one script keeps the
set consistent: edit here, run it, then look at the sheet that
scripts/render-pictures.sh draws. The SVG stays within what Qt Svg renders
(SVG Tiny 1.2): paths, gradients and plain text, no filters, masks or CSS.
"""
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")

# One family each: Qt Svg takes font-family whole and does not walk a list of
# fall-backs; a missing family falls back to the default sans-serif font.
FONT = "DejaVu Sans"
SERIF = "DejaVu Serif"

# ---- palette ------------------------------------------------------------------
NIGHT_TOP, NIGHT_BOTTOM = "#2a1f57", "#110c29"
GOLD, GOLD_LIGHT, GOLD_DARK = "#e9c46a", "#f7e6b0", "#a87a2a"
INK = "#33200f"          # outlines of the figures
CREAM = "#fff5dc"        # the figures themselves
HORN = "#e8d2a0"         # horns, wheat, manes: the figures' second tone
MIST = "#d8cdf0"         # Vedic names

ELEMENTS = {             # medallion gradient: centre, rim
    "Fire": ("#f59a55", "#b3301f"),
    "Earth": ("#a9c46f", "#46703a"),
    "Air": ("#c2b0f2", "#6247b3"),
    "Water": ("#79cdd6", "#1f6b93"),
}

# The four element marks: triangles of the old tradition, in a 24 x 24 box.
ELEMENT_MARKS = {
    "Fire": "M0 -10 L10 8 L-10 8 Z",
    "Earth": "M0 10 L10 -8 L-10 -8 Z M-6 2 L6 2",
    "Air": "M0 -10 L10 8 L-10 8 Z M-6 -2 L6 -2",
    "Water": "M0 10 L10 -8 L-10 -8 Z",
}

# ---- the twelve glyphs, strokes in a box from -12 to 12 -------------------------
GLYPHS = {
    "Aries": "M-11 -1 C-14 -9 -8 -14 -3 -10 C0 -7 0 -2 0 12 "
             "M11 -1 C14 -9 8 -14 3 -10 C0 -7 0 -2 0 12",
    "Taurus": "M-11 -12 C-9 -4 9 -4 11 -12 "
              "M0 -5 A7.5 7.5 0 1 1 -0.01 -5 Z",
    "Gemini": "M-11 -11 Q0 -7 11 -11 M-11 11 Q0 7 11 11 M-5 -9 L-5 9 M5 -9 L5 9",
    "Cancer": "M-12 -3 C-9 -11 6 -13 12 -6 M-10 -4 A3.6 3.6 0 1 1 -10 -3.99 "
              "M12 3 C9 11 -6 13 -12 6 M10 4 A3.6 3.6 0 1 1 10 3.99",
    "Leo": "M-6 11 A4.6 4.6 0 1 1 -6 10.99 M-3 8 C-10 -2 -6 -12 2 -12 "
           "C10 -12 12 -4 8 3 C5 8 6 12 11 11",
    "Virgo": "M-13 -8 C-11 -8 -10 -7 -10 -5 L-10 10 M-10 -4 C-10 -10 -4 -10 -4 -4 L-4 10 "
             "M-4 -4 C-4 -10 2 -10 2 -4 L2 6 C2 11 5 13 8 12 "
             "M2 4 C4 -2 11 -3 11 2 C11 7 6 10 2 13",
    "Libra": "M-12 10 L12 10 M-12 3 L-5 3 C-10 -2 -7 -10 0 -10 C7 -10 10 -2 5 3 L12 3",
    "Scorpio": "M-13 -8 C-11 -8 -10 -7 -10 -5 L-10 10 M-10 -4 C-10 -10 -4 -10 -4 -4 L-4 10 "
               "M-4 -4 C-4 -10 2 -10 2 -4 L2 8 C2 11 4 12 7 11 L12 8 M7 6 L12 8 L10 13",
    "Sagittarius": "M-11 11 L11 -11 M1 -11 L11 -11 L11 -1 M-7 -3 L3 7",
    "Capricorn": "M-13 -9 C-10 -9 -9 -6 -8 -2 L-6 10 L-2 -6 C0 -12 4 -11 4 -4 L4 6 "
                 "C4 12 12 13 12 6 C12 1 6 0 5 5 C4 11 1 14 -3 13",
    "Aquarius": "M-12 -2 L-6 -8 L0 -2 L6 -8 L12 -2 M-12 8 L-6 2 L0 8 L6 2 L12 8",
    "Pisces": "M-9 -12 C-2 -6 -2 6 -9 12 M9 -12 C2 -6 2 6 9 12 M-5 0 L5 0",
}


def mirror(body):
    """The same drawing reflected left to right about x = 60 (figure boxes are 120 wide)."""
    return f'<g transform="translate(120 0) scale(-1 1)">{body}</g>'


def outlined(d, width, colour=CREAM, edge=INK, extra=""):
    """A thick stroke with a dark edge: the edge drawn wider underneath."""
    return (f'<path d="{d}" fill="none" stroke="{edge}" stroke-width="{width + 3}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>'
            f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')


def shape(d, fill=CREAM, width=2):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>'


def dot(x, y, r, fill=INK):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}"/>'


def line(d, width=1.6, colour=INK):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


# ---- the twelve figures, each in a 120 x 120 box centred on (60, 60) ----------

def ram():
    horn_d = "M50 42 C42 24 16 26 14 48 C12 68 34 76 42 64 C48 55 40 45 31 51"
    horn = outlined(horn_d, 10, HORN) + line("M44 36 L38 40 M34 30 L32 36 M24 34 L26 40 M18 44 L24 46", 1.4)
    face = shape("M60 30 C73 30 79 40 78 52 C77 64 70 80 68 92 C66 100 54 100 52 92 "
                 "C50 80 43 64 42 52 C41 40 47 30 60 30 Z")
    ear = shape("M44 58 C36 60 28 58 24 54 C30 50 38 50 45 53 Z", HORN)
    wool = line("M48 36 q4 -6 8 0 q4 -6 8 0 q4 -6 8 0 M52 42 q4 -5 8 0 q4 -5 8 0", 1.5)
    eyes = f'<ellipse cx="51" cy="60" rx="3.4" ry="2.4" fill="{INK}"/><ellipse cx="69" cy="60" rx="3.4" ry="2.4" fill="{INK}"/>'
    muzzle = (shape("M52 84 C52 78 68 78 68 84 C68 94 52 94 52 84 Z", "#f4dcc4", 1.6)
              + dot(56.5, 86, 1.8) + dot(63.5, 86, 1.8) + line("M56 92 Q60 95 64 92", 1.4))
    return ear + mirror(ear) + face + horn + mirror(horn) + wool + eyes + muzzle


def bull():
    horn = shape("M44 50 C28 50 18 40 18 20 C26 32 36 38 50 42 Z", HORN)
    ear = shape("M40 60 C30 63 20 60 16 54 C24 50 34 51 42 55 Z")
    head = shape("M60 40 C77 40 85 50 83 64 C81 76 75 82 75 92 C75 104 45 104 45 92 "
                 "C45 82 39 76 37 64 C35 50 43 40 60 40 Z")
    muzzle = (shape("M44 95 C44 85 76 85 76 95 C76 106 44 106 44 95 Z", "#f4dcc4", 1.8)
              + f'<ellipse cx="53" cy="95" rx="3" ry="2.2" fill="{INK}"/>'
              + f'<ellipse cx="67" cy="95" rx="3" ry="2.2" fill="{INK}"/>')
    eyes = dot(50, 64, 3) + dot(70, 64, 3)
    tuft = line("M52 44 q4 8 8 0 q4 8 8 0", 1.6)
    return horn + mirror(horn) + ear + mirror(ear) + head + muzzle + eyes + tuft


def twins():
    # a man with a mace and a woman with a veena, hand in hand
    man = (shape("M40 46 C31 46 27 52 26 60 L22 104 L58 104 L54 60 C53 52 49 46 40 46 Z")
           + shape("M40 22 A10 10 0 1 1 39.99 22 Z")
           + line("M28 72 L40 80 L52 72", 1.4))
    mace = outlined("M18 100 L20 52", 3.5, HORN) + shape("M20 40 A7 7 0 1 1 19.99 40 Z", HORN, 1.8)
    man_arm = outlined("M30 58 L22 74", 4)
    woman = (shape("M80 46 C71 46 67 52 66 60 L62 104 L98 104 L94 60 C93 52 89 46 80 46 Z")
             + shape("M89 20 A5 5 0 1 1 88.99 20 Z", "#7a4a2a", 1.6)
             + shape("M80 22 A10 10 0 1 1 79.99 22 Z")
             + line("M68 74 L80 80 L92 74", 1.4))
    veena = (outlined("M95 84 L108 34", 3, HORN)
             + shape("M95 75 A8 8 0 1 1 94.99 75 Z", HORN, 1.8)
             + shape("M104 42 A4.5 4.5 0 1 1 103.99 42 Z", HORN, 1.4))
    woman_arm = outlined("M90 58 L96 70", 4)
    hands = outlined("M50 58 C54 68 66 68 70 58", 4)
    return mace + man + man_arm + veena + woman + woman_arm + hands


def crab():
    legs = outlined("M38 64 L20 56 L12 62 M37 71 L17 70 L9 78 M39 78 L22 84 L16 94 "
                    "M43 84 L32 94 L30 104", 4)
    claw = (outlined("M44 56 L36 42", 5)
            + shape("M35 46 C22 44 17 31 23 19 L30 28 L35 21 C42 28 42 39 35 46 Z"))
    stalks = line("M53 54 L50 44 M67 54 L70 44", 2.2) + dot(50, 43, 3) + dot(70, 43, 3)
    body = shape("M60 50 C80 50 88 60 88 70 C88 82 76 90 60 90 C44 90 32 82 32 70 C32 60 40 50 60 50 Z")
    marks = line("M40 64 l5 -4 l5 4 l5 -4 l5 4 l5 -4 l5 4 l5 -4 l5 4", 1.4) + dot(50, 74, 2, HORN) + dot(60, 77, 2, HORN) + dot(70, 74, 2, HORN)
    return legs + mirror(legs) + claw + mirror(claw) + stalks + body + marks


def lion():
    bumps = 16
    pts = []
    for i in range(bumps):
        a0 = 2 * math.pi * i / bumps
        a1 = 2 * math.pi * (i + 0.5) / bumps
        a2 = 2 * math.pi * (i + 1) / bumps
        p0 = (60 + 44 * math.cos(a0), 62 + 44 * math.sin(a0))
        c = (60 + 58 * math.cos(a1), 62 + 58 * math.sin(a1))
        p2 = (60 + 44 * math.cos(a2), 62 + 44 * math.sin(a2))
        if i == 0:
            pts.append(f"M{p0[0]:.1f} {p0[1]:.1f}")
        pts.append(f"Q{c[0]:.1f} {c[1]:.1f} {p2[0]:.1f} {p2[1]:.1f}")
    mane = shape(" ".join(pts) + " Z", "#e0a441")
    inner = line(" ".join(
        f"M{60 + 36 * math.cos(2 * math.pi * (i + 0.5) / bumps):.1f} "
        f"{62 + 36 * math.sin(2 * math.pi * (i + 0.5) / bumps):.1f} "
        f"L{60 + 46 * math.cos(2 * math.pi * (i + 0.5) / bumps):.1f} "
        f"{62 + 46 * math.sin(2 * math.pi * (i + 0.5) / bumps):.1f}" for i in range(bumps)), 1.4)
    ears = shape("M38 34 A8 8 0 1 1 37.99 34 Z", "#f0d9a8") + shape("M82 34 A8 8 0 1 1 81.99 34 Z", "#f0d9a8")
    face = shape("M60 34 C78 34 86 46 86 62 C86 80 74 92 60 92 C46 92 34 80 34 62 C34 46 42 34 60 34 Z")
    eyes = (f'<ellipse cx="49" cy="58" rx="3.6" ry="2.6" fill="{INK}"/>'
            f'<ellipse cx="71" cy="58" rx="3.6" ry="2.6" fill="{INK}"/>'
            + line("M42 52 Q48 48 54 52 M66 52 Q72 48 78 52", 1.6))
    nose = shape("M53 70 L67 70 L60 78 Z", "#8a4a32", 1.4)
    mouth = line("M60 78 L60 82 M60 82 Q54 88 48 84 M60 82 Q66 88 72 84", 1.6)
    whiskers = dot(50, 79, 1.1) + dot(46, 76, 1.1) + dot(70, 79, 1.1) + dot(74, 76, 1.1)
    return mane + inner + ears + face + eyes + nose + mouth + whiskers


def maiden():
    hair = shape("M46 30 C46 12 74 12 74 30 L78 58 C70 60 50 60 42 58 Z", "#7a4a2a")
    dress = shape("M60 42 C50 42 46 48 45 56 L34 106 L86 106 L75 56 C74 48 70 42 60 42 Z")
    folds = line("M52 70 L46 104 M60 70 L60 104 M68 70 L74 104", 1.2)
    belt = line("M47 66 Q60 70 73 66", 2, GOLD_DARK)
    face = shape("M60 20 A10 11 0 1 1 59.99 20 Z")
    grain = ""
    for (x0, y0, x1, y1) in ((40, 84, 30, 30), (41, 84, 38, 26), (40, 84, 22, 38)):
        grain += line(f"M{x0} {y0} L{x1} {y1}", 2, "#9a6a22")
        dx, dy = (x1 - x0), (y1 - y0)
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        for k in range(4):
            cx, cy = x1 - ux * (3 + 5 * k), y1 - uy * (3 + 5 * k)
            angle = math.degrees(math.atan2(uy, ux))
            for side in (-1, 1):
                grain += (f'<ellipse cx="{cx + side * 2.6 * -uy:.1f}" cy="{cy + side * 2.6 * ux:.1f}" '
                          f'rx="3.4" ry="1.7" transform="rotate({angle + side * 25:.0f} '
                          f'{cx + side * 2.6 * -uy:.1f} {cy + side * 2.6 * ux:.1f})" '
                          f'fill="{GOLD}" stroke="{INK}" stroke-width="0.8"/>')
    arm = outlined("M50 54 L42 78", 4.5)
    lamp = (outlined("M70 54 L84 70", 4.5)
            + shape("M78 72 C78 80 96 80 96 72 Z", GOLD, 1.4)
            + shape("M88 71 C84 66 86 60 89 56 C90 62 94 66 88 71 Z", "#f7a53a", 1.2))
    return hair + dress + folds + belt + face + grain + arm + lamp


def balance():
    chains = line("M22 40 L12 78 M22 40 L34 78 M98 40 L86 78 M98 40 L108 78", 1.6)
    pans = (shape("M9 78 L37 78 C35 90 11 90 9 78 Z", HORN)
            + shape("M83 78 L111 78 C109 90 85 90 83 78 Z", HORN))
    pillar = shape("M57 40 L63 40 L64 98 L56 98 Z")
    base = shape("M40 108 L80 108 L72 97 L48 97 Z")
    beam = shape("M18 36 C40 33 80 33 102 36 L102 42 C80 39 40 39 18 42 Z")
    top = shape("M60 24 A6 6 0 1 1 59.99 24 Z", GOLD)
    ends = dot(20, 39, 3, GOLD) + dot(100, 39, 3, GOLD)
    return chains + pans + pillar + base + beam + top + ends


def scorpion():
    legs = outlined("M50 66 L34 58 L28 48 M50 72 L32 70 L24 62 M51 78 L34 82 L26 76 "
                    "M53 84 L38 92 L32 88", 3)
    claw = (outlined("M52 92 L42 100", 4.5)
            + shape("M44 98 C32 104 22 98 22 88 L30 92 L28 84 C36 84 44 90 44 98 Z"))
    body = (shape("M60 82 C70 82 73 88 72 94 C71 100 66 103 60 103 C54 103 49 100 48 94 "
                  "C47 88 50 82 60 82 Z")
            + shape("M60 60 C70 60 74 66 73 74 C72 82 66 84 60 84 C54 84 48 82 47 74 C46 66 50 60 60 60 Z"))
    bands = line("M49 68 Q60 64 71 68 M48 75 Q60 71 72 75", 1.3)
    tail = outlined("M60 62 C58 44 64 30 78 24 C92 18 104 26 102 40 C101 46 97 49 93 49", 8)
    segs = line("M58 52 L65 51 M61 40 L68 42 M70 29 L74 34 M84 22 L84 29 M97 27 L93 31 M101 40 L96 40", 1.4)
    sting = shape("M94 44 C86 44 82 50 84 58 C86 54 90 52 95 53 Z", HORN, 1.6)
    eyes = dot(56, 97, 1.6) + dot(64, 97, 1.6)
    return legs + mirror(legs) + claw + mirror(claw) + tail + segs + sting + body + bands + eyes


def archer():
    tail = outlined("M26 62 C14 60 10 72 12 86", 5, HORN)
    legs = outlined("M36 78 L30 92 L34 104 M44 80 L44 104 M78 80 L82 104 M86 76 L94 88 L90 98", 5)
    horse = shape("M24 66 C24 56 36 52 52 54 L74 54 C84 54 90 60 90 68 C90 77 84 82 74 82 "
                  "L38 82 C30 82 24 76 24 66 Z")
    torso = shape("M72 58 C70 46 73 36 80 34 C87 36 90 46 88 58 Z")
    head = shape("M80 18 A7 7 0 1 1 79.99 18 Z")
    bow = outlined("M100 8 C116 22 116 46 102 60", 3.5, HORN)
    string = line("M100 8 L82 36 L102 60", 1.1)
    arrow = (line("M76 38 L114 30", 2, INK)
             + shape("M114 30 L106 26 L108 31 L107 35 Z", GOLD_DARK, 1))
    arms = outlined("M84 40 L110 34", 4) + outlined("M80 40 L74 40 L82 37", 3.5)
    return (f'<g transform="translate(-7 3)">'
            + tail + legs + horse + torso + head + arms + bow + string + arrow + '</g>')


def makara():
    legs = outlined("M40 72 L34 84 L42 86 M70 74 L66 86 L74 88", 4.5)
    body = shape("M6 60 L28 52 C32 45 42 43 48 47 C62 45 80 47 90 55 C96 60 100 56 101 48 "
                 "C102 42 98 34 92 30 L100 28 L96 18 C104 20 110 26 112 34 L116 26 "
                 "C120 38 114 48 110 52 C104 68 94 72 82 72 C68 74 54 75 42 72 "
                 "C34 70 28 68 20 68 L6 64 Z")
    jaw = line("M8 62 L30 60", 1.6)
    teeth = line("M12 61 l2 -3 l2 3 l2 -3 l2 3 l2 -3 l2 3 l2 -3 l2 3", 1)
    eye = dot(40, 50, 2.6) + line("M35 47 Q40 43 45 47", 1.4)
    scutes = line(" ".join(f"M{x} {48 + (x - 50) * 0.12:.1f} l3 -4 l3 4" for x in range(50, 90, 7)), 1.4)
    belly = line("M44 66 Q64 70 86 66", 1.2)
    fin = line("M100 28 L106 36 M106 22 L110 34", 1.2)
    return legs + body + jaw + teeth + eye + scutes + belly + fin


def water_carrier():
    water = (line("M86 44 C94 56 84 66 92 78 C98 88 90 94 94 100", 3.2, "#dff4ff")
             + line("M80 46 C86 58 78 68 84 80 C90 90 82 96 86 102", 2.2, "#dff4ff")
             + line("M92 42 C102 54 94 64 102 76 C106 84 100 90 102 94", 2.2, "#dff4ff")
             + line("M68 106 q6 -4 12 0 q6 -4 12 0", 2, "#dff4ff"))
    robe = shape("M42 40 C33 40 29 48 29 58 L24 106 L62 106 L56 58 C56 48 51 40 42 40 Z")
    folds = line("M36 66 L32 104 M44 66 L44 104 M52 66 L56 104", 1.2)
    head = shape("M42 16 A10 10 0 1 1 41.99 16 Z")
    hair = shape("M32 26 C32 16 40 14 46 16 C40 18 36 22 36 30 Z", "#7a4a2a", 1.2)
    pot = shape("M54 30 C52 18 66 12 76 18 C82 22 84 28 82 32 L92 38 L88 44 L78 40 "
                "C72 46 58 44 54 30 Z", "#d9a25a")
    rim = line("M62 22 Q70 28 78 22", 1.2)
    arm = outlined("M48 50 L58 40 L64 32", 4.5)
    return water + robe + folds + head + hair + arm + pot + rim


def fishes():
    def fish(tx, ty, flip):
        body = shape("M-28 0 C-16 -17 14 -17 26 0 C14 17 -16 17 -28 0 Z")
        tail = shape("M-24 0 L-40 -13 C-36 -5 -36 5 -40 13 Z", HORN)
        fin = shape("M-6 -12 C-2 -20 6 -20 10 -11 Z", HORN, 1.4)
        eye = dot(15, -3, 2.6)
        gill = line("M8 -8 Q3 0 8 8", 1.4)
        scales = line("M-4 -5 q3 5 0 10 M-12 -5 q3 5 0 10", 1.1)
        flip_t = " scale(-1 1)" if flip else ""
        return f'<g transform="translate({tx} {ty}){flip_t}">{tail}{fin}{body}{eye}{gill}{scales}</g>'
    cord = line("M24 38 C4 58 112 58 96 82", 1.8, GOLD)
    return cord + fish(64, 36, False) + fish(56, 82, True)


# ---- one sign picture ---------------------------------------------------------

SIGNS = [  # English, Vedic, element, figure, what the figure shows
    ("Aries", "Mesha", "Fire", ram, "the ram"),
    ("Taurus", "Vrishabha", "Earth", bull, "the bull"),
    ("Gemini", "Mithuna", "Air", twins, "the twins, a man with a mace and a woman with a veena"),
    ("Cancer", "Kataka", "Water", crab, "the crab"),
    ("Leo", "Simha", "Fire", lion, "the lion"),
    ("Virgo", "Kanya", "Earth", maiden, "the maiden with ears of grain and a lamp"),
    ("Libra", "Thula", "Air", balance, "the balance"),
    ("Scorpio", "Vrischika", "Water", scorpion, "the scorpion"),
    ("Sagittarius", "Dhanus", "Fire", archer, "the archer"),
    ("Capricorn", "Makara", "Earth", makara, "the makara, a crocodile with a fish's tail"),
    ("Aquarius", "Kumbha", "Air", water_carrier, "the water carrier"),
    ("Pisces", "Meena", "Water", fishes, "the two fishes"),
]

STARS = [(20, 70, 0.9), (178, 74, 1.1), (14, 120, 0.8), (186, 128, 0.9), (26, 150, 1.2),
         (172, 156, 0.8), (60, 14, 0.8), (140, 12, 1.0), (100, 8, 0.7), (36, 100, 0.6),
         (166, 104, 0.7)]


def night_defs():
    return (f'<linearGradient id="night" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{NIGHT_TOP}"/><stop offset="1" stop-color="{NIGHT_BOTTOM}"/>'
            f'</linearGradient>'
            f'<linearGradient id="gold" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{GOLD_LIGHT}"/><stop offset="1" stop-color="{GOLD}"/>'
            f'</linearGradient>')


def frame():
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GOLD_LIGHT}" opacity="0.7"/>' for x, y, r in STARS)
    return (f'<rect x="2.5" y="2.5" width="195" height="195" rx="16" fill="url(#night)" '
            f'stroke="{GOLD}" stroke-width="3"/>'
            f'<rect x="8" y="8" width="184" height="184" rx="12" fill="none" stroke="{GOLD}" '
            f'stroke-width="0.8" opacity="0.55"/>' + stars)


def badge(cx, cy, inner):
    return (f'<circle cx="{cx}" cy="{cy}" r="20" fill="{NIGHT_BOTTOM}" stroke="{GOLD}" stroke-width="1.6"/>'
            f'<g transform="translate({cx} {cy})">{inner}</g>')


def glyph_path(d, width=2.8, colour=GOLD_LIGHT):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def sign_svg(english, vedic, element, figure, shows):
    centre, rim = ELEMENTS[element]
    defs = (night_defs()
            + f'<radialGradient id="element" cx="100" cy="80" r="70" gradientUnits="userSpaceOnUse">'
              f'<stop offset="0" stop-color="{centre}"/><stop offset="1" stop-color="{rim}"/>'
              f'</radialGradient>')
    medallion = (f'<circle cx="100" cy="86" r="67" fill="none" stroke="{GOLD}" stroke-width="0.8" opacity="0.7"/>'
                 f'<circle cx="100" cy="86" r="62" fill="url(#element)" stroke="{GOLD}" stroke-width="3"/>')
    art = f'<g transform="translate(40 26)">{figure()}</g>'
    glyph = badge(30, 30, glyph_path(GLYPHS[english]))
    mark = badge(170, 30, glyph_path(ELEMENT_MARKS[element], 2, ELEMENTS[element][0]))
    size = 19 if len(english) < 10 else 17
    text = (f'<text x="100" y="172" font-family="{FONT}" font-size="{size}" font-weight="bold" '
            f'fill="url(#gold)" text-anchor="middle">{english}</text>'
            f'<text x="100" y="188" font-family="{FONT}" font-size="11" font-style="italic" '
            f'fill="{MIST}" text-anchor="middle">{vedic}</text>')
    return svg(200, 200, defs, frame() + medallion + art + glyph + mark + text,
               f"{english} ({vedic}): {shows}, the sign's glyph and the mark of {element.lower()}")


def svg(width, height, defs, body, title):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            f'<title>{title}</title>\n<defs>{defs}</defs>\n{body}\n</svg>\n')


# ---- the zodiac wheel: default picture, product, banner, icon -------------------

def wheel(cx, cy, r_out, r_in, glyph_scale, tinted=True):
    """A ring of twelve sectors, Aries at the east (left) and the signs running
    anticlockwise as in a chart, each sector tinted by its element and carrying
    its glyph."""
    parts = []
    for k, (english, _, element, _, _) in enumerate(SIGNS):
        a0 = math.radians(180 + 30 * k - 15)   # sector of Aries centred on the left
        a1 = math.radians(180 + 30 * k + 15)
        def pt(r, a):
            return cx + r * math.cos(a), cy - r * math.sin(a)
        p0, p1, p2, p3 = pt(r_out, a0), pt(r_out, a1), pt(r_in, a1), pt(r_in, a0)
        fill = ELEMENTS[element][1] if tinted else NIGHT_BOTTOM
        parts.append(f'<path d="M{p0[0]:.2f} {p0[1]:.2f} A{r_out} {r_out} 0 0 0 {p1[0]:.2f} {p1[1]:.2f} '
                     f'L{p2[0]:.2f} {p2[1]:.2f} A{r_in} {r_in} 0 0 1 {p3[0]:.2f} {p3[1]:.2f} Z" '
                     f'fill="{fill}" stroke="{GOLD}" stroke-width="0.8"/>')
        gx, gy = pt((r_out + r_in) / 2, math.radians(180 + 30 * k))
        parts.append(f'<g transform="translate({gx:.2f} {gy:.2f}) scale({glyph_scale})">'
                     f'{glyph_path(GLYPHS[english], 2.6, GOLD_LIGHT)}</g>')
    return "".join(parts)


def default_svg():
    defs = night_defs() + (
        f'<radialGradient id="sky" cx="100" cy="80" r="70" gradientUnits="userSpaceOnUse">'
        f'<stop offset="0" stop-color="#4a3d8f"/><stop offset="1" stop-color="{NIGHT_BOTTOM}"/>'
        f'</radialGradient>')
    body = (frame()
            + f'<circle cx="100" cy="86" r="67" fill="none" stroke="{GOLD}" stroke-width="0.8" opacity="0.7"/>'
            + f'<circle cx="100" cy="86" r="62" fill="url(#sky)" stroke="{GOLD}" stroke-width="3"/>'
            + wheel(100, 86, 60, 40, 0.55)
            + f'<circle cx="100" cy="86" r="40" fill="none" stroke="{GOLD}" stroke-width="1.5"/>'
            + sun(100, 86, 15, 24)
            + f'<text x="100" y="172" font-family="{FONT}" font-size="19" font-weight="bold" '
              f'fill="url(#gold)" text-anchor="middle">Lagna</text>'
              f'<text x="100" y="188" font-family="{FONT}" font-size="11" font-style="italic" '
              f'fill="{MIST}" text-anchor="middle">the rising sign</text>')
    return svg(200, 200, defs, body, "The zodiac wheel, shown until a sign is known")


def sun(cx, cy, r, rays_r, rays=12):
    rays_d = " ".join(
        f"M{cx + (r + 3) * math.cos(2 * math.pi * i / rays):.2f} {cy + (r + 3) * math.sin(2 * math.pi * i / rays):.2f} "
        f"L{cx + rays_r * math.cos(2 * math.pi * i / rays):.2f} {cy + rays_r * math.sin(2 * math.pi * i / rays):.2f}"
        for i in range(rays))
    return (glyph_path(rays_d, 2, GOLD)
            + f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="1.2"/>')


def rising_sun_emblem(cx, cy, r):
    """The product's emblem: the eastern horizon inside the zodiac ring, with
    the Sun on it at the left, where the ascendant rises."""
    horizon = f'<path d="M{cx - r} {cy} L{cx + r} {cy}" stroke="{GOLD}" stroke-width="{r * 0.05:.2f}"/>'
    ground = (f'<path d="M{cx - r} {cy} A{r} {r} 0 0 0 {cx + r} {cy} Z" fill="{NIGHT_BOTTOM}"/>')
    sky = (f'<path d="M{cx - r} {cy} A{r} {r} 0 0 1 {cx + r} {cy} Z" fill="url(#dawn)"/>')
    sx = cx - r * 0.42
    sr = r * 0.3
    rays = " ".join(
        f"M{sx + (sr * 1.25) * math.cos(a):.2f} {cy - (sr * 1.25) * math.sin(a):.2f} "
        f"L{sx + (sr * 1.7) * math.cos(a):.2f} {cy - (sr * 1.7) * math.sin(a):.2f}"
        for a in (math.radians(d) for d in range(15, 180, 30)))
    sun_disc = (f'<path d="M{sx - sr:.2f} {cy} A{sr:.2f} {sr:.2f} 0 0 1 {sx + sr:.2f} {cy} Z" '
                f'fill="url(#gold)"/>')
    stars = "".join(f'<circle cx="{cx + r * x:.2f}" cy="{cy - r * y:.2f}" r="{r * s:.2f}" fill="{GOLD_LIGHT}"/>'
                    for x, y, s in ((0.35, 0.55, 0.04), (0.6, 0.25, 0.03), (0.15, 0.75, 0.025), (0.5, 0.7, 0.02)))
    return sky + ground + stars + glyph_path(rays, r * 0.05, GOLD) + sun_disc + horizon


def dawn_defs(cx, cy, r):
    return (f'<linearGradient id="dawn" x1="{cx}" y1="{cy - r}" x2="{cx}" y2="{cy}" gradientUnits="userSpaceOnUse">'
            f'<stop offset="0" stop-color="#3b2c7a"/><stop offset="0.65" stop-color="#b0477a"/>'
            f'<stop offset="1" stop-color="#f19a52"/></linearGradient>')


def product_svg():
    defs = night_defs() + dawn_defs(100, 100, 52)
    body = (f'<rect x="2.5" y="2.5" width="195" height="195" rx="30" fill="url(#night)" stroke="{GOLD}" stroke-width="3"/>'
            + wheel(100, 100, 86, 58, 0.8)
            + f'<circle cx="100" cy="100" r="86" fill="none" stroke="{GOLD}" stroke-width="2.5"/>'
            + f'<circle cx="100" cy="100" r="55" fill="{NIGHT_BOTTOM}" stroke="{GOLD}" stroke-width="2.5"/>'
            + rising_sun_emblem(100, 100, 52))
    return svg(200, 200, defs, body, "Tarovel Rorud Uvovaravi: the ascendant rising in the zodiac")


def icon_svg():
    # few, bold shapes: it has to read at 16 pixels
    defs = night_defs() + dawn_defs(32, 34, 24)
    body = (f'<rect x="1" y="1" width="62" height="62" rx="12" fill="url(#night)"/>'
            f'<circle cx="32" cy="32" r="27" fill="none" stroke="{GOLD}" stroke-width="4"/>'
            f'<path d="M9 36 A23 23 0 0 1 55 36 Z" fill="url(#dawn)"/>'
            f'<path d="M12 36 A10 10 0 0 1 32 36 Z" fill="{GOLD_LIGHT}"/>'
            f'<path d="M6 36 L58 36" stroke="{GOLD}" stroke-width="4" stroke-linecap="round"/>')
    return svg(64, 64, defs, body, "Tarovel Rorud Uvovaravi")


def banner_svg():
    w, h = 640, 110
    defs = (night_defs() + dawn_defs(58, 56, 34)
            + f'<linearGradient id="band" x1="0" y1="0" x2="1" y2="0">'
              f'<stop offset="0" stop-color="{NIGHT_TOP}"/><stop offset="0.6" stop-color="#1c1543"/>'
              f'<stop offset="1" stop-color="{NIGHT_BOTTOM}"/></linearGradient>')
    stars = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{GOLD_LIGHT}" opacity="0.65"/>'
                    for x, y, r in ((120, 14, 1), (180, 96, 0.8), (260, 12, 0.7), (330, 100, 1),
                                    (410, 16, 0.9), (455, 95, 0.7), (300, 92, 0.6), (222, 96, 0.9)))
    # the right end: a large wheel, cut by the banner's edge, rising like the sign it finds
    big = (f'{wheel(612, 122, 100, 76, 0.95)}'
           f'<circle cx="612" cy="122" r="76" fill="{NIGHT_BOTTOM}" stroke="{GOLD}" stroke-width="1.5"/>'
           f'{sun(612, 122, 22, 40, 16)}')
    emblem = (wheel(58, 56, 50, 36, 0.45)
              + f'<circle cx="58" cy="56" r="50" fill="none" stroke="{GOLD}" stroke-width="2"/>'
              + f'<circle cx="58" cy="56" r="35" fill="{NIGHT_BOTTOM}" stroke="{GOLD}" stroke-width="1.6"/>'
              + rising_sun_emblem(58, 56, 33))
    border = (f'<path d="M0 {h - 1.5} L{w} {h - 1.5}" stroke="{GOLD}" stroke-width="3"/>'
              f'<path d="M120 86 L440 86" stroke="{GOLD}" stroke-width="0.8" opacity="0.6"/>'
              + "".join(f'<path d="M{x} 82 L{x + 4} 86 L{x} 90 L{x - 4} 86 Z" fill="{GOLD}"/>'
                        for x in (120, 280, 440)))
    title = (f'<text x="122" y="52" font-family="{SERIF}" font-size="30" font-weight="bold" '
             f'fill="url(#gold)">Tarovel Rorud Uvovaravi</text>'
             f'<text x="124" y="74" font-family="{FONT}" font-size="13" fill="{MIST}">'
             f'Your Vedic ascendant, from the moment and place of birth</text>')
    body = (f'<rect width="{w}" height="{h}" fill="url(#band)"/>' + stars + big + border + emblem + title)
    return svg(w, h, defs, body, "Tarovel Rorud Uvovaravi")


def write(name, text):
    path = os.path.join(ROOT, name)
    # one element a line, so that a change to a figure reads as a small diff
    text = text.replace("><", ">\n<")
    with open(path, "w", encoding="ascii") as f:
        f.write(text)


def main():
    for english, vedic, element, figure, shows in SIGNS:
        write(f"signs/{english}.svg", sign_svg(english, vedic, element, figure, shows))
    write("default.svg", default_svg())
    write("product.svg", product_svg())
    write("icon.svg", icon_svg())
    write("banner.svg", banner_svg())


if __name__ == "__main__":
    main()
