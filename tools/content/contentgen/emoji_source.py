"""Emoji pictures and their labels from the installed npm packages."""
import json
from PIL import Image

from .languages import LANGUAGES
from .paths import EMOJI_IMAGES, EMOJI_LABELS


def _Canonical(hexcode):
    # The image set writes variation selectors that the label set often drops.
    return "-".join(p for p in hexcode.upper().split("-") if p != "FE0F")


class EmojiSource:
    def __init__(self):
        self.labels = {}
        for suffix, folder in LANGUAGES:
            with open(EMOJI_LABELS / folder / "compact.json", encoding="utf-8") as f:
                entries = json.load(f)
            self.labels[suffix] = {_Canonical(e["hexcode"]): e["label"] for e in entries}
        self.files = {_Canonical(p.stem): p for p in EMOJI_IMAGES.glob("*.png")}
        self.cache = {}

    def Has(self, hexcode):
        key = _Canonical(hexcode)
        return key in self.files and all(key in self.labels[s] for s, _ in LANGUAGES)

    def Image(self, hexcode):
        key = _Canonical(hexcode)
        if key not in self.files:
            raise KeyError(f"no picture for emoji {hexcode}")
        if key not in self.cache:
            self.cache[key] = Image.open(self.files[key]).convert("RGBA")
        return self.cache[key]

    def Titles(self, hexcode):
        key = _Canonical(hexcode)
        return {suffix: _Capitalised(self.labels[suffix][key]) for suffix, _ in LANGUAGES}


def _Capitalised(label):
    return label[:1].upper() + label[1:]
