"""Normal pictures: one emoji per picture, tried in several styles, the first good one kept."""
import json

import numpy as np

from .picture import Picture
from .pixelize import PixelizeEmoji, PixelizeStyle
from .rules import IsPlainBlob, RuleFaults, Tiles
from .paths import NORMAL_LIST

# Most readable first: dark details carved out, then plainer or smaller variants.
STYLES = [
    PixelizeStyle(darkDetail=35, alphaThreshold=0.4),
    PixelizeStyle(darkDetail=35, alphaThreshold=0.5),
    PixelizeStyle(darkDetail=45, alphaThreshold=0.4),
    PixelizeStyle(darkDetail=35, alphaThreshold=0.4, bSeams=True),
    PixelizeStyle(darkDetail=25, alphaThreshold=0.4),
    PixelizeStyle(darkDetail=35, lightDetail=45, alphaThreshold=0.4),
    PixelizeStyle(alphaThreshold=0.5, bHoles=False),
    PixelizeStyle(darkDetail=35, alphaThreshold=0.4, padding=1),
    PixelizeStyle(alphaThreshold=0.6, bHoles=False),
    PixelizeStyle(alphaThreshold=0.5, bHoles=False, padding=1),
]

CATEGORIES = {"10": (1001, 10), "15": (2001, 15), "20": (3001, 20)}
UNIT_TOTALS = {"10": 150, "15": 80, "20": 30}


def _Entries(category):
    with open(NORMAL_LIST, encoding="utf-8") as f:
        listed = json.load(f)[category]
    for item in listed:
        if isinstance(item, str):
            yield item, 1, 1, [item]
        else:
            across, down = item["grid"]
            parts = item.get("parts", [item["emoji"]])
            if len(parts) > 1 and (len(parts) != across or down != 1):
                raise ValueError(f"{category}: {item['emoji']}: parts need one tile each in a single row")
            yield item["emoji"], across, down, parts


def _Render(images, size, across, down, style):
    if len(images) == 1:
        return PixelizeEmoji(images[0], size * across, size * down, style)
    # A row of emoji, one per tile, such as a locomotive pulling its cars.
    return np.concatenate([PixelizeEmoji(image, size, size, style) for image in images], axis=1)


def _Candidates(images, size, across, down):
    for style in STYLES:
        pixels = _Render(images, size, across, down, style)
        filled = pixels[..., 3] > 0
        tiles = Tiles(filled, size)
        if not IsPlainBlob(filled) and not any(RuleFaults(t) for t in tiles):
            yield pixels, tiles


def BuildCategory(category, emoji, solver, report):
    """Walks the category's list in order and keeps pictures until the clear units add up exactly."""
    firstKey, size = CATEGORIES[category]
    total = UNIT_TOTALS[category]
    pending = []
    for code, across, down, parts in _Entries(category):
        if not all(emoji.Has(part) for part in [code] + parts):
            report.rejects.append(f"{category}: {code} has no picture or labels")
            continue
        candidates = list(_Candidates([emoji.Image(part) for part in parts], size, across, down))
        pending.append((code, across, down, candidates))

    grids = [t for *_, candidates in pending for _, tiles in candidates for t in tiles]
    verdicts = iter(solver.SolvedUniquely(grids))

    pictures, units, used = [], 0, set()
    for code, across, down, candidates in pending:
        chosen = None
        for index, (pixels, tiles) in enumerate(candidates):
            # Every verdict of every candidate is taken, so the answers stay aligned with the pack.
            if all([next(verdicts) for _ in tiles]) and chosen is None:
                chosen = pixels
                report.retries += index
        if chosen is None:
            report.rejects.append(f"{category}: {code} failed every style (rules, plain blob or line logic)")
            continue
        if code in used or units + across * down > total:
            continue
        used.add(code)
        pictures.append(Picture(firstKey + len(pictures), size, across, down, chosen, emoji.Titles(code)))
        units += across * down
    if units != total:
        raise RuntimeError(f"category {category}: {units} clear units, need exactly {total}; list more emoji")
    return pictures
