"""Writes the catalogue document the game reads: one element per atlas, one per picture."""
from xml.sax.saxutils import escape, quoteattr

from .languages import SUFFIXES

BLANK_ALPHA = 0
BLANK_COLOUR = "0xFFFFFF"


def _Picture(p):
    attrs = [("key", p.key), ("x", p.x), ("y", p.y), ("w", p.pixels.shape[1]), ("h", p.pixels.shape[0]),
             ("area_size", p.size)]
    attrs += [(f"name_{s}", p.titles[s]) for s in SUFFIXES]
    head = "    <img " + " ".join(f"{k}={quoteattr(str(v))}" for k, v in attrs)
    if not p.contents:
        return head + " />"
    body = [f"      <contents_{s}>{escape(p.contents[s])}</contents_{s}>" for s in SUFFIXES]
    return "\n".join([head + ">"] + body + ["    </img>"])


def CatalogueText(atlases):
    """atlases: list of (resource path, atlas code, pictures in catalogue order)."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<data>"]
    for path, code, pictures in atlases:
        lines.append(f'  <img_atlas imgPath={quoteattr(path)} blankAlphaValue="{BLANK_ALPHA}" '
                     f'blankColorValue="{BLANK_COLOUR}" atlasCode={quoteattr(code)}>')
        lines += [_Picture(p) for p in pictures]
        lines.append("  </img_atlas>")
    lines.append("</data>")
    return "\n".join(lines) + "\n"
