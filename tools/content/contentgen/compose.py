"""Composes a story picture from its data file: drawn backgrounds with emoji placed in front."""
import numpy as np

import json

from .backgrounds import DrawPattern
from .pixelize import AvoidBlankColour, ColourDistance, PixelizeEmoji, PixelizeStyle
from .rules import MAX_FILL, MIN_FILL

TILES_ACROSS = 5
# Over-full tiles are carved down to this fill, a little under the limit.
CARVE_TARGET = MAX_FILL - 0.03
# Carving for solvability never takes a tile below this fill.
CARVE_FLOOR = MIN_FILL + 0.1
# Redraws after which a tile that still fails also loses one more detail cell per redraw.
CARVE_AFTER = 30
_sprites = {}


def _Style(layer):
    options = {"darkDetail": 35.0, "alphaThreshold": 0.45}
    options.update(layer.get("style", {}))
    return PixelizeStyle(**options)


def _Halo(mask):
    """Cells next to the shape (8-neighbourhood): kept empty so the shape stands out."""
    grown = mask.copy()
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            shifted = np.zeros_like(mask)
            ys = slice(max(dy, 0), mask.shape[0] + min(dy, 0))
            yd = slice(max(-dy, 0), mask.shape[0] + min(-dy, 0))
            xs = slice(max(dx, 0), mask.shape[1] + min(dx, 0))
            xd = slice(max(-dx, 0), mask.shape[1] + min(-dx, 0))
            shifted[ys, xs] = mask[yd, xd]
            grown |= shifted
    return grown & ~mask


def _Sprite(layer, side, emoji):
    # Redraws compose a picture many times; the emoji in it never change.
    cacheKey = (json.dumps(layer, sort_keys=True), side)
    if cacheKey not in _sprites:
        image = emoji.Image(layer["emoji"])
        if layer.get("flip"):
            image = image.transpose(0)  # mirror left to right
        _sprites[cacheKey] = PixelizeEmoji(image, side, side, _Style(layer))
    return _sprites[cacheKey]


def _Contrast(canvas):
    """Per filled cell, the strongest colour step to a filled 4-neighbour: where detail lines go."""
    filled = canvas[..., 3] > 0
    best = np.zeros(filled.shape)
    for axis in (0, 1):
        for shift in (1, -1):
            other = np.roll(canvas, shift, axis=axis)
            otherFilled = np.roll(filled, shift, axis=axis)
            edge = np.ones(filled.shape, dtype=bool)
            index = [slice(None), slice(None)]
            index[axis] = 0 if shift == 1 else -1
            edge[tuple(index)] = False
            step = ColourDistance(canvas, other)
            best = np.where(filled & otherFilled & edge, np.maximum(best, step), best)
    return best


def _Carve(canvas, tile, tileSeeds):
    """Empties the most contrasting cells of tiles that are too full or keep failing."""
    contrast = _Contrast(canvas)
    for r in range(TILES_ACROSS):
        for c in range(TILES_ACROSS):
            block = canvas[r * tile:(r + 1) * tile, c * tile:(c + 1) * tile]
            filled = block[..., 3] > 0
            excess = int(np.ceil(filled.mean() * filled.size - CARVE_TARGET * filled.size))
            extra = min(max(0, int(tileSeeds[r][c]) - CARVE_AFTER),
                        max(0, int(filled.sum() - CARVE_FLOOR * filled.size)))
            count = max(excess, 0) + extra
            if count <= 0:
                continue
            rank = contrast[r * tile:(r + 1) * tile, c * tile:(c + 1) * tile].ravel()
            order = [i for i in np.lexsort((np.arange(rank.size), -rank)) if filled.ravel()[i]]
            for i in order[:count]:
                block[i // tile, i % tile] = 0


def _PlaceEmoji(canvas, layer, emoji, offset):
    n = canvas.shape[0]
    side = max(3, round(layer["size"] * n))
    sprite = _Sprite(layer, side, emoji)
    left = round(layer["x"] * n) - side // 2 + offset[0]
    top = round(layer["y"] * n) - side // 2 + offset[1]
    full = np.zeros((n, n, 4), dtype=np.uint8)
    y0, x0 = max(top, 0), max(left, 0)
    y1, x1 = min(top + side, n), min(left + side, n)
    full[y0:y1, x0:x1] = sprite[y0 - top:y1 - top, x0 - left:x1 - left]
    mask = full[..., 3] > 0
    if layer.get("halo", True):
        halo = _Halo(mask)
        canvas[halo] = 0
    canvas[mask] = full[mask]


def Compose(spec, emoji, tileSeeds, offset=(0, 0)):
    """tileSeeds: per-tile redraw counter (5 x 5 ints); offset: cells to shift every emoji by.
    Returns the picture as NxNx4."""
    tile = spec["tile"]
    n = tile * TILES_ACROSS
    seedGrid = np.kron(np.asarray(tileSeeds, dtype=np.int64), np.ones((tile, tile), dtype=np.int64))
    canvas = np.zeros((n, n, 4), dtype=np.uint8)
    for layer in spec["layers"]:
        if "pattern" in layer:
            DrawPattern(canvas, layer, seedGrid)
        else:
            _PlaceEmoji(canvas, layer, emoji, offset)
    _Carve(canvas, tile, tileSeeds)
    return AvoidBlankColour(canvas)
