"""Story pictures: five by five tiles composed from their data files, redrawn tile by tile until
every tile meets the rules and solves by line logic."""
import json

import numpy as np

from .compose import Compose, TILES_ACROSS
from .picture import Picture
from .paths import BIG_DIR
from .rules import RuleFaults, Tiles

MAX_REDRAWS = 60
# When redrawing tiles is not enough, the emoji move together by a cell or two and redrawing starts over.
PLACEMENTS = [(0, 0), (1, 0), (-1, 0), (0, 1), (0, -1), (2, 0), (-2, 0)]
PART_KEYS = [range(10001, 10015), range(20001, 20012), range(30001, 30009)]
PART_ONE = set(range(10001, 10009)) | set(range(20001, 20007)) | set(range(30001, 30005))
TILE_SIDES = {1: 10, 2: 15, 3: 20}


def ExpectedKeys():
    return [k for keys in PART_KEYS for k in keys]


def LoadSpecs():
    specs = []
    for key in ExpectedKeys():
        path = BIG_DIR / f"{key}.json"
        with open(path, encoding="utf-8") as f:
            spec = json.load(f)
        if spec.get("tile") != TILE_SIDES[key // 10000]:
            raise ValueError(f"{path}: tile side must be {TILE_SIDES[key // 10000]}")
        spec["key"] = key
        specs.append(spec)
    return specs


def _Failing(specs, pixels, solver):
    """Per picture key, the failing tiles and why."""
    grids, owners, failing = [], [], {}
    for s in specs:
        for index, t in enumerate(Tiles(pixels[s["key"]][..., 3] > 0, s["tile"])):
            faults = RuleFaults(t)
            if faults:
                failing.setdefault(s["key"], {})[index] = "; ".join(faults)
            else:
                grids.append(t)
                owners.append((s["key"], index))
    for (key, index), bSolved in zip(owners, solver.SolvedUniquely(grids)):
        if not bSolved:
            failing.setdefault(key, {})[index] = "not solvable by line logic"
    return failing


def BuildBigPictures(emoji, solver, report):
    """Returns the pictures, the tiles that still fail, and per key the composition as drawn:
    (spec, tile seeds, emoji offset), from which the illustrations are made."""
    specs = LoadSpecs()
    fresh = lambda: np.zeros((TILES_ACROSS, TILES_ACROSS), dtype=np.int64)
    seeds = {s["key"]: fresh() for s in specs}
    placement = {s["key"]: 0 for s in specs}
    redraws = {s["key"]: 0 for s in specs}
    pixels = {s["key"]: Compose(s, emoji, seeds[s["key"]]) for s in specs}
    failing = _Failing(specs, pixels, solver)
    while failing:
        active = [s for s in specs if s["key"] in failing and
                  (redraws[s["key"]] < MAX_REDRAWS or placement[s["key"]] + 1 < len(PLACEMENTS))]
        if not active:
            break
        for s in active:
            key = s["key"]
            if redraws[key] >= MAX_REDRAWS:
                placement[key] += 1
                redraws[key] = 0
                seeds[key] = fresh()
                report.retries += 1
            else:
                for index in failing[key]:
                    seeds[key][index // TILES_ACROSS, index % TILES_ACROSS] += 1
                    report.retries += 1
                redraws[key] += 1
            pixels[key] = Compose(s, emoji, seeds[key], PLACEMENTS[placement[key]])
        failing = _Failing(specs, pixels, solver)
    for key, tiles in sorted(failing.items()):
        for index, why in sorted(tiles.items()):
            report.rejects.append(f"big {key} tile {index}: {why}")
    report.moved = {k: PLACEMENTS[i] for k, i in placement.items() if i}
    pictures = [Picture(s["key"], s["tile"], TILES_ACROSS, TILES_ACROSS, pixels[s["key"]], s["title"], s["story"])
                for s in specs]
    compositions = {s["key"]: (s, seeds[s["key"]], PLACEMENTS[placement[s["key"]]]) for s in specs}
    return pictures, failing, compositions
