"""Drawn backgrounds for the story pictures, at one pixel per cell.

Each pattern fills a band of rows and leaves regular empty cells in it (stars, mortar, seams), so
that every tile holds some filled cells and some empty ones whatever stands in front of it. The
scattered parts draw from a per-tile seed: a tile that does not solve by line logic is redrawn
with another seed without touching its neighbours.
"""
import numpy as np


def HexColour(text):
    text = text.lstrip("#")
    return np.array([int(text[i:i + 2], 16) for i in (0, 2, 4)], dtype=np.uint8)


def Random(seeds, xs, ys):
    """Deterministic value in [0, 1) per cell from its seed and position."""
    h = (xs.astype(np.uint64) * np.uint64(73856093)) ^ (ys.astype(np.uint64) * np.uint64(19349663))
    h ^= seeds.astype(np.uint64) * np.uint64(83492791)
    h &= np.uint64(0xFFFFFFFF)
    h ^= h >> np.uint64(13)
    h = (h * np.uint64(0x5BD1E995)) & np.uint64(0xFFFFFFFF)
    h ^= h >> np.uint64(15)
    return h.astype(np.float64) / 2.0 ** 32


def _Bands(colours, rows):
    """Colour index per row: the band of rows split evenly among the colours, top to bottom."""
    return np.minimum((np.arange(rows) * len(colours)) // max(rows, 1), len(colours) - 1)


def _Sky(ys, xs, rnd, spec):
    filled = rnd >= spec.get("density", 0.03)
    twinkle = spec.get("twinkle", 0.04)
    if twinkle:
        # Plus-shaped stars read as stars in the solution too, where single holes read as noise.
        centre = rnd < twinkle
        star = centre.copy()
        star[1:, :] |= centre[:-1, :]
        star[:-1, :] |= centre[1:, :]
        star[:, 1:] |= centre[:, :-1]
        star[:, :-1] |= centre[:, 1:]
        filled &= ~star
    return filled


def _Ground(ys, xs, rnd, spec):
    filled = rnd >= spec.get("density", 0.03)
    # Short upright gaps read as blades of grass; the top row is left ragged like a lawn's edge.
    blade = rnd > 1 - spec.get("blades", 0.09)
    filled &= ~blade
    filled[:-1, :] &= ~blade[1:, :]
    top = ys == ys.min()
    filled[top] = rnd[top] < 0.55
    return filled


def _Bricks(ys, xs, rnd, spec):
    w, h = spec.get("brick", [4, 2])
    local = ys - ys.min()
    course = local // (h + 1)
    mortarRow = local % (h + 1) == h
    joint = (xs + (course % 2) * ((w + 1) // 2)) % (w + 1) == w
    return ~(mortarRow | joint)


def _Planks(ys, xs, rnd, spec):
    h = spec.get("plank", 2)
    local = ys - ys.min()
    seam = local % (h + 1) == h
    joints = rnd < spec.get("joints", 0.12)
    return ~(seam | (joints & ~seam))


def _Bars(ys, xs, rnd, spec):
    gap = spec.get("gap", 4)
    return (xs - spec.get("offset", 0)) % gap == 0


PATTERNS = {
    "sky": _Sky,
    "ground": _Ground,
    "bricks": _Bricks,
    "planks": _Planks,
    "bars": _Bars,
}

# Overlay patterns only add their filled cells; the others own every cell of their band.
OVERLAYS = {"bars"}


def DrawPattern(canvas, spec, tileSeeds):
    """Draws one background layer into canvas (HxWx4) in place."""
    n = canvas.shape[0]
    top = round(spec.get("top", 0.0) * n)
    bottom = round(spec.get("bottom", 1.0) * n)
    left = round(spec.get("left", 0.0) * n)
    right = round(spec.get("right", 1.0) * n)
    ys, xs = np.mgrid[top:bottom, left:right]
    seeds = spec.get("seed", 1) + 7919 * tileSeeds[top:bottom, left:right]
    rnd = Random(seeds, xs, ys)
    filled = PATTERNS[spec["pattern"]](ys, xs, rnd, spec)
    colours = [HexColour(c) for c in spec["colours"]]
    bands = _Bands(colours, bottom - top)[:, None].repeat(right - left, axis=1)
    if spec.get("mottle"):
        # A second shade scattered over the band keeps large areas from looking flat in colour.
        bands = np.where(rnd > 1 - spec["mottle"], (bands + 1) % len(colours), bands)
    region = canvas[top:bottom, left:right]
    if spec["pattern"] not in OVERLAYS:
        region[...] = 0
    for i, colour in enumerate(colours):
        cells = filled & (bands == i)
        region[cells, :3] = colour
        region[cells, 3] = 255
