"""The quality rules every puzzle tile must meet, apart from solvability."""
import numpy as np

MIN_FILL = 0.2
MAX_FILL = 0.85


def FillRatio(filled):
    return float(np.count_nonzero(filled)) / filled.size


def RuleFaults(filled):
    """filled: 2D bool array of one tile. Returns the broken rules, empty when the tile is fine."""
    faults = []
    count = np.count_nonzero(filled)
    if count == 0:
        faults.append("no filled cell")
    if count == filled.size:
        faults.append("completely filled")
    ratio = FillRatio(filled)
    if not MIN_FILL <= ratio <= MAX_FILL:
        faults.append(f"fill ratio {ratio:.2f} outside {MIN_FILL}..{MAX_FILL}")
    return faults


def Tiles(filled, side):
    """Tiles of a picture in catalogue order: row by row from the top-left."""
    h, w = filled.shape
    return [filled[r * side:(r + 1) * side, c * side:(c + 1) * side]
            for r in range(h // side) for c in range(w // side)]


def IsPlainBlob(filled):
    """True when every row and column is a single run: a convex lump that only its colours explain."""
    lines = list(filled) + list(filled.T)
    return all(np.count_nonzero(np.diff(np.concatenate(([0], line.astype(np.int8), [0]))) == 1) <= 1
               for line in lines)
