"""Packs pictures into one atlas image, row by row in catalogue order."""
import numpy as np
from PIL import Image

ATLAS_WIDTH = 512
GAP = 1


def Pack(pictures):
    """Gives each picture its (x, y) from the atlas's top-left; returns the atlas as HxWx4."""
    x, y, rowHeight, places = GAP, GAP, 0, []
    for p in pictures:
        h, w = p.pixels.shape[:2]
        if w + 2 * GAP > ATLAS_WIDTH:
            raise ValueError(f"picture {p.key} is wider than the atlas")
        if x + w + GAP > ATLAS_WIDTH:
            x, y, rowHeight = GAP, y + rowHeight + GAP, 0
        places.append((x, y))
        x += w + GAP
        rowHeight = max(rowHeight, h)
    height = y + rowHeight + GAP
    atlas = np.zeros((height, ATLAS_WIDTH, 4), dtype=np.uint8)
    for p, (px, py) in zip(pictures, places):
        h, w = p.pixels.shape[:2]
        atlas[py:py + h, px:px + w] = p.pixels
        p.x, p.y = px, py
    return atlas


def WriteAtlas(path, atlas):
    path.parent.mkdir(parents=True, exist_ok=True)
    # Fixed encoder settings and no metadata keep the file byte-identical between runs.
    Image.fromarray(atlas, "RGBA").save(path, optimize=False, compress_level=9)
