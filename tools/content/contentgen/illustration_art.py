"""The animated illustrations of the story pictures, made from the same composition as the puzzle.

Each story picture's layers are drawn again in order: its background patterns at one pixel per
cell with their details painted in (the sky's stars split off to twinkle), and its emoji at full
resolution in the very boxes the puzzle's pixel emoji fill. `big/KEY.illustration.json` names one
motion per emoji, in the composition's order. Written to assets/illustrations/: KEY.json (what
the game reads), KEY/ (the pattern layers) and emoji/ (each emoji once, at the largest size a
picture shows it).
"""
import json
import shutil

import numpy as np
from PIL import Image

from .backgrounds import PatternImages
from .compose import TILES_ACROSS
from .emoji_vectors import EmojiImage
from .illustration_motions import BLINK, DefaultMotion, Resolved
from .paths import ASSETS, BIG_DIR

ILLUSTRATION_DIR = ASSETS / "illustrations"
# Emoji pixels per picture side: the popup shows a picture about 800 pixels across on a phone,
# more on a tablet.
EMOJI_PIXELS_PER_SIDE = 1100
EMOJI_MIN, EMOJI_MAX = 96, 640


def MotionsPath(key):
    return BIG_DIR / f"{key}.illustration.json"


def _EmojiLayers(spec):
    return [layer for layer in spec["layers"] if "emoji" in layer]


def _InSky(spec, layer):
    sky = [l for l in spec["layers"] if l.get("pattern") == "sky"]
    return any(l.get("top", 0) <= layer["y"] < l.get("bottom", 1) for l in sky)


def WriteStarterMotions(spec):
    """Writes the illustration file of a picture that has none: the default motion per emoji, with
    repeated emoji out of step. Returns whether it wrote one."""
    path = MotionsPath(spec["key"])
    if path.exists():
        return False
    entries, seen = [], {}
    for layer in _EmojiLayers(spec):
        entry = {"emoji": layer["emoji"], "motion": DefaultMotion(layer["emoji"], _InSky(spec, layer))}
        count = seen.get(layer["emoji"], 0)
        if count:
            entry["phase"] = round(0.37 * count % 1, 2)
        seen[layer["emoji"]] = count + 1
        entries.append(entry)
    lines = ",\n".join("    " + json.dumps(e) for e in entries)
    path.write_text('{\n  "motions": [\n' + lines + '\n  ]\n}\n', encoding="utf-8")
    return True


def LoadMotions(spec):
    """The picture's motion entries, checked against its composition: one per emoji, same emoji."""
    path = MotionsPath(spec["key"])
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)["motions"]
    layers = _EmojiLayers(spec)
    if [e.get("emoji") for e in entries] != [l["emoji"] for l in layers]:
        raise ValueError(f"{path.name}: the motions must name the picture's emoji in order: "
                         f"{' '.join(l['emoji'] for l in layers)}")
    return entries


def _EmojiBox(layer, n, offset, emoji):
    """The rectangle (left, top, width, height as shares of the side) that the puzzle's pixel
    emoji fills, from the same fitting of its picture's opaque part into its square."""
    side = max(3, round(layer["size"] * n))
    left = round(layer["x"] * n) - side // 2 + offset[0]
    top = round(layer["y"] * n) - side // 2 + offset[1]
    box = emoji.Image(layer["emoji"]).getchannel("A").getbbox()
    bw, bh = box[2] - box[0], box[3] - box[1]
    padding = layer.get("style", {}).get("padding", 0)
    inner = max(1, side - 2 * padding)
    scale = min(inner / bw, inner / bh)
    w, h = max(1, round(bw * scale)), max(1, round(bh * scale))
    return ((left + (side - w) // 2) / n, (top + (side - h) // 2) / n, w / n, h / n)


def _Opaque(image):
    box = image.getchannel("A").getbbox()
    return image.crop(box) if box else image


def _SaveArray(pixels, relative):
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(pixels, "RGBA").save(path, optimize=True)
    return relative


def _Layers(spec, seeds, offset, motions, emoji, emojiSides):
    tile = spec["tile"]
    n = tile * TILES_ACROSS
    seedGrid = np.kron(np.asarray(seeds, dtype=np.int64), np.ones((tile, tile), dtype=np.int64))
    layers, nextMotion = [], iter(motions)
    for index, layer in enumerate(spec["layers"]):
        if "pattern" in layer:
            for name, pixels in PatternImages(layer, n, seedGrid):
                entry = {"image": _SaveArray(pixels, f"illustrations/{spec['key']}/{index}{name}.png"),
                         "rect": [0, 0, 1, 1], "pixelArt": True}
                if name:
                    group = int(name[-1])
                    entry["motion"] = {"kind": BLINK, "period": round(2.2 + 0.3 * group, 2), "amount": 0.75,
                                       "phase": round(group / 3, 4)}
                layers.append(entry)
            continue
        rect = _EmojiBox(layer, n, offset, emoji)
        code = layer["emoji"]
        emojiSides[code] = max(emojiSides.get(code, 0), max(rect[2], rect[3]))
        entry = {"image": f"illustrations/emoji/{code}.png", "rect": [round(v, 5) for v in rect],
                 "motion": Resolved(next(nextMotion), code, rect)}
        if layer.get("flip"):
            entry["flip"] = True
        layers.append(entry)
    return layers


def WriteIllustrations(compositions, emoji):
    """compositions: per picture key, (spec, tile seeds, emoji offset) as the puzzle was drawn.
    Returns the number of layer images written."""
    emojiSides, written = {}, 0
    shutil.rmtree(ILLUSTRATION_DIR, ignore_errors=True)
    ILLUSTRATION_DIR.mkdir(parents=True)
    for key, (spec, seeds, offset) in sorted(compositions.items()):
        motions = LoadMotions(spec)
        layers = _Layers(spec, seeds, offset, motions, emoji, emojiSides)
        written += sum(1 for l in layers if l.get("pixelArt"))
        text = ",\n".join("  " + json.dumps(layer, sort_keys=True) for layer in layers)
        (ILLUSTRATION_DIR / f"{key}.json").write_text(
            f'{{\n "key": {key},\n "cells": {spec["tile"] * TILES_ACROSS},\n "layers": [\n{text}\n ]\n}}\n', encoding="utf-8")
    for code, share in sorted(emojiSides.items()):
        side = int(min(EMOJI_MAX, max(EMOJI_MIN, round(share * EMOJI_PIXELS_PER_SIDE / 32) * 32)))
        image = _Opaque(EmojiImage(code, side))
        path = ILLUSTRATION_DIR / "emoji" / f"{code}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        image.save(path, optimize=True)
        written += 1
    return written
