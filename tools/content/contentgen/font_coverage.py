"""Warns about title and story characters that the shipped font subset does not hold yet."""
from fontTools.ttLib import TTFont

from .paths import ASSETS

FONT = ASSETS / "fonts" / "NotoSansCJKjp-Regular-Subset.otf"


def MissingCharacters(pictures):
    if not FONT.is_file():
        return []
    cmap = TTFont(FONT).getBestCmap()
    used = set()
    for p in pictures:
        for text in list(p.titles.values()) + list(p.contents.values()):
            used |= set(text)
    return sorted(c for c in used if not c.isspace() and ord(c) not in cmap)
