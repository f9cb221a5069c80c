"""Emoji drawn from their vector outlines at any size, for art larger than the 64-pixel images.

The outlines are the same design as the small images (the npm package @iconify-json/noto holds
them as SVG bodies keyed by name, with a table from code points to names); rsvg-convert draws them.
"""
import io
import json
import subprocess
from functools import lru_cache

from PIL import Image

from .paths import EMOJI_VECTORS


def _CodePoints(hexcode):
    # The table writes lower-case code points joined by "-" and drops the emoji variation selector.
    return "-".join(p for p in hexcode.lower().split("-") if p != "fe0f")


class EmojiVectors:
    def __init__(self, folder=EMOJI_VECTORS):
        with open(folder / "icons.json", encoding="utf-8") as f:
            self.set = json.load(f)
        with open(folder / "chars.json", encoding="utf-8") as f:
            self.names = json.load(f)
        self.cache = {}

    def Has(self, hexcode):
        return self._Name(hexcode) is not None

    def Image(self, hexcode, size):
        """The emoji as an RGBA image of size x size pixels; KeyError when the set lacks it."""
        if size < 1:
            raise ValueError(f"emoji size must be at least 1 pixel, got {size}")
        name = self._Name(hexcode)
        if name is None:
            raise KeyError(f"no vector outline for emoji {hexcode}")
        if (name, size) not in self.cache:
            self.cache[(name, size)] = self._Draw(name, size)
        return self.cache[(name, size)].copy()

    def _Name(self, hexcode):
        name = self.names.get(_CodePoints(hexcode))
        while name is not None and name not in self.set["icons"]:
            name = self.set.get("aliases", {}).get(name, {}).get("parent")
        return name

    def _Draw(self, name, size):
        icon = self.set["icons"][name]
        width = icon.get("width", self.set.get("width", 16))
        height = icon.get("height", self.set.get("height", 16))
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
               f'viewBox="0 0 {width} {height}" width="{size}" height="{size}">{icon["body"]}</svg>')
        drawn = subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), "--format", "png"],
                               input=svg.encode("utf-8"), capture_output=True, check=True)
        return Image.open(io.BytesIO(drawn.stdout)).convert("RGBA")


@lru_cache(maxsize=1)
def _DefaultSet():
    return EmojiVectors()


def EmojiImage(hexcode, size):
    """Emoji `hexcode` (as in the story pictures, e.g. "1F9F8") as a size x size RGBA image."""
    return _DefaultSet().Image(hexcode, size)
