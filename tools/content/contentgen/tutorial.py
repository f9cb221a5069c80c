"""Writes the how-to pages' content: the 5 x 5 practice picture and the text pictures of the
first four pages, one set per language, drawn with the game's own font.

Run from tools/content: /usr/bin/python3 -m contentgen.tutorial [--solver PATH]
Exits non-zero and writes nothing when the practice picture breaks a quality rule or a text
uses a character the font subset lacks.
"""
import argparse
import json
import sys

import numpy as np
from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont

from .paths import ASSETS, CONTENT_DIR
from .rules import RuleFaults
from .solver import FindSolver, Solver

TUTORIAL_DIR = ASSETS / "tutorial"
TEXTS = CONTENT_DIR / "tutorial_texts.json"
FONT = ASSETS / "fonts" / "NotoSansCJKjp-Bold-Subset.otf"

# The practice picture, a high-heeled shoe, in the colours the pages paint it with; None is empty.
PINK, ROSE, PLUM, HEEL = (222, 151, 194), (222, 141, 194), (197, 103, 160), (132, 74, 85)
PRACTICE = [
    [PINK, PINK, None, None, None],
    [ROSE, ROSE, ROSE, None, None],
    [PLUM, None, ROSE, PINK, None],
    [PLUM, None, ROSE, ROSE, PINK],
    [HEEL, None, None, HEEL, HEEL],
]

TEXT_COLOR = (46, 53, 82, 255)
TEXT_WIDTH = 940
FONT_SIZE = 50
LINE_GAP = 1.35


def PracticeImage():
    image = Image.new("RGBA", (5, 5), (0, 0, 0, 0))
    for y, row in enumerate(PRACTICE):
        for x, colour in enumerate(row):
            if colour:
                image.putpixel((x, y), colour + (255,))
    return image


def PracticeFaults(solver):
    filled = np.array([[c is not None for c in row] for row in PRACTICE])
    faults = RuleFaults(filled)
    if not solver.SolvedUniquely([filled])[0]:
        faults.append("not solvable by line logic alone")
    return faults


def Wrap(draw, font, text, width):
    """Splits at spaces where there are any, else between characters (Japanese)."""
    lines = []
    for paragraph in text.split("\n"):
        words = paragraph.split(" ") if " " in paragraph else list(paragraph)
        joiner = " " if " " in paragraph else ""
        line = ""
        for word in words:
            candidate = line + joiner + word if line else word
            if draw.textlength(candidate, font=font) <= width or not line:
                line = candidate
            else:
                lines.append(line)
                line = word
        lines.append(line)
    return lines


def TextImage(text, font):
    probe = ImageDraw.Draw(Image.new("RGBA", (1, 1)))
    lines = Wrap(probe, font, text, TEXT_WIDTH)
    step = int(FONT_SIZE * LINE_GAP)
    image = Image.new("RGBA", (TEXT_WIDTH, step * len(lines) + FONT_SIZE // 3), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    for i, line in enumerate(lines):
        draw.text((TEXT_WIDTH / 2, i * step + step / 2), line, font=font, fill=TEXT_COLOR, anchor="mm")
    return image


def MissingCharacters(texts):
    cmap = TTFont(FONT).getBestCmap()
    used = {c for pages in texts.values() for text in pages.values() for c in text}
    return sorted(c for c in used if not c.isspace() and ord(c) not in cmap)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--solver")
    args = parser.parse_args()
    texts = json.loads(TEXTS.read_text(encoding="utf-8"))
    faults = PracticeFaults(Solver(FindSolver(args.solver)))
    missing = MissingCharacters(texts)
    if missing:
        faults.append("characters missing from the font: " + "".join(missing))
    if faults:
        print("tutorial content not written:", "; ".join(faults), file=sys.stderr)
        return 1
    TUTORIAL_DIR.mkdir(parents=True, exist_ok=True)
    PracticeImage().save(TUTORIAL_DIR / "ClueImg.png")
    font = ImageFont.truetype(str(FONT), FONT_SIZE)
    for folder, pages in texts.items():
        out = TUTORIAL_DIR / "HowToText" / folder
        out.mkdir(parents=True, exist_ok=True)
        for page, text in pages.items():
            TextImage(text, font).save(out / f"tutorial_lang_{folder}_{page}.png", optimize=True)
    print(f"tutorial content: practice picture and {sum(len(p) for p in texts.values())} text pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
