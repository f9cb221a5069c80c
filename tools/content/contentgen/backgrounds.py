"""Drawn backgrounds for the story pictures, at one pixel per cell.

Each pattern fills a band of cells and leaves regular empty cells in it (stars, clouds, mortar,
seams, blades of grass, the gaps between wallpaper stripes), so that every tile holds some filled
cells and some empty ones whatever stands in front of it. The empty cells come in shapes a person
reads at full size, never as scattered single cells. What varies with a tile's seed (where the
stars and clouds sit, the phase of a grass row, which bricks are long) lets a tile that does not
solve by line logic be redrawn without touching its neighbours.

The same cells make the illustration's backdrop: there the empty cells are painted in the
pattern's detail colour, and the sky's stars are split off so that they can twinkle.
"""
import numpy as np

TILES_ACROSS = 5
# Share of a sky tile's cells left empty as stars or puffs of cloud: a little over the fill rule.
SKY_GAPS = 0.18
# How the illustration paints a pattern's empty cells: the sky's stars in their own colour, the
# rest as the band's colour mixed towards white (mortar, grass, wallpaper) or black (seams).
STAR_COLOUR = "#fff1b8"
DETAIL_MIX = {"ground": (255, 0.28), "bricks": (255, 0.25), "stripes": (255, 0.55), "planks": (0, 0.45)}
CLOUD_COLOUR = "#f4f8ff"
CLOUD_OUTLINE = "#b9c8e0"


def HexColour(text):
    text = text.lstrip("#")
    return np.array([int(text[i:i + 2], 16) for i in (0, 2, 4)], dtype=np.uint8)


def Random(seeds, xs, ys):
    """Deterministic value in [0, 1) per cell from its seed and position."""
    h = (np.asarray(xs).astype(np.uint64) * np.uint64(73856093)) ^ (np.asarray(ys).astype(np.uint64) * np.uint64(19349663))
    h ^= np.asarray(seeds).astype(np.uint64) * np.uint64(83492791)
    h &= np.uint64(0xFFFFFFFF)
    h ^= h >> np.uint64(13)
    h = (h * np.uint64(0x5BD1E995)) & np.uint64(0xFFFFFFFF)
    h ^= h >> np.uint64(15)
    return h.astype(np.float64) / 2.0 ** 32


class Band:
    """One pattern's rectangle of cells and what it draws there. `filled` and `colour` (an index
    into the colours, per cell) are the puzzle's cells; `details` names groups of empty cells
    (stars, cloud outlines) that the illustration paints in their own colours."""

    def __init__(self, spec, n, tileSeeds):
        self.spec = spec
        self.n = n
        self.tile = n // TILES_ACROSS
        self.top = round(spec.get("top", 0.0) * n)
        self.bottom = round(spec.get("bottom", 1.0) * n)
        self.left = round(spec.get("left", 0.0) * n)
        self.right = round(spec.get("right", 1.0) * n)
        self.ys, self.xs = np.mgrid[self.top:self.bottom, self.left:self.right]
        self.tileSeeds = tileSeeds[self.top:self.bottom, self.left:self.right]
        self.seeds = spec.get("seed", 1) + 7919 * self.tileSeeds
        self.colours = [HexColour(c) for c in spec["colours"]]
        self.filled = np.ones(self.ys.shape, dtype=bool)
        self.colour = _Bands(len(self.colours), self.bottom - self.top)[:, None].repeat(self.right - self.left, axis=1)
        self.details = {}
        self.cloud = np.zeros(self.ys.shape, dtype=bool)

    def Local(self, y, x):
        return y - self.top, x - self.left


def _Bands(count, rows):
    """Colour index per row: the band of rows split evenly among the colours, top to bottom."""
    return np.minimum((np.arange(rows) * count) // max(rows, 1), count - 1)


def _Plus(arm):
    cells = [(0, 0)]
    for k in range(1, arm + 1):
        cells += [(k, 0), (-k, 0), (0, k), (0, -k)]
    return np.array(cells)


def _Puff(arm):
    """A small cloud: a flat base with a rounder top, (arm + 2) rows by (2 arm + 3) columns."""
    w, h = 2 * arm + 3, arm + 2
    cells = []
    for dy in range(h):
        inset = max(0, arm - dy) if dy < arm else 0
        inset = max(inset, 1 if dy == 0 else 0)
        for dx in range(inset, w - inset):
            cells.append((dy - h // 2, dx - w // 2))
    return np.array(cells)


def _Scatter(band, shape, target, name):
    """Empties copies of `shape` (offsets dy, dx) in every tile of the band, at seeded places one
    free cell apart and off the large clouds, until a share `target` of the tile's band cells is
    empty."""
    filled = band.filled
    hh, ww = filled.shape
    reach = np.abs(shape).max() + 1
    mark = band.details.setdefault(name, np.zeros(filled.shape, dtype=bool))
    for r in range(TILES_ACROSS):
        for c in range(TILES_ACROSS):
            y0, y1 = max(r * band.tile, band.top), min((r + 1) * band.tile, band.bottom)
            x0, x1 = max(c * band.tile, band.left), min((c + 1) * band.tile, band.right)
            if y1 <= y0 or x1 <= x0:
                continue
            ly0, lx0 = band.Local(y0, x0)
            ly1, lx1 = band.Local(y1, x1)
            cells = (ly1 - ly0) * (lx1 - lx0)
            need = int(np.ceil(target * cells))
            ys, xs = np.mgrid[ly0:ly1, lx0:lx1]
            order = np.argsort(Random(band.seeds[ly0, lx0] + 17, xs + band.left, ys + band.top).ravel(), kind="stable")
            for i in order:
                if np.count_nonzero(~filled[ly0:ly1, lx0:lx1]) >= need:
                    break
                cy, cx = int(ys.ravel()[i]), int(xs.ravel()[i])
                py, px = shape[:, 0] + cy, shape[:, 1] + cx
                if py.min() < 0 or px.min() < 0 or py.max() >= hh or px.max() >= ww:
                    continue
                near = (slice(max(cy - reach, 0), cy + reach + 1), slice(max(cx - reach, 0), cx + reach + 1))
                if not filled[near].all() or band.cloud[near].any():
                    continue
                filled[py, px] = False
                mark[py, px] = True


def _Cloud(band, box):
    """A large cloud: three round bumps on a flat base, filled in the cloud colour with an empty
    outline a cell wide."""
    x, y, w, h = box
    n = band.n
    cx0, cy0 = round((x - w / 2) * n), round((y - h / 2) * n)
    cw, ch = max(5, round(w * n)), max(4, round(h * n))
    ys, xs = np.mgrid[0:ch, 0:cw]
    u, v = (xs + 0.5) / cw, (ys + 0.5) / ch
    shape = np.zeros((ch, cw), dtype=bool)
    for bx, by, rx, ry in ((0.3, 0.62, 0.24, 0.4), (0.56, 0.45, 0.3, 0.48), (0.8, 0.66, 0.19, 0.36)):
        shape |= ((u - bx) / rx) ** 2 + ((v - by) / ry) ** 2 <= 1
    shape |= (v > 0.62) & (u > 0.1) & (u < 0.92)
    inner = shape.copy()
    for dy, dx in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        inner &= np.roll(shape, (dy, dx), axis=(0, 1))
    inner[[0, -1], :] = False
    inner[:, [0, -1]] = False
    outline = shape & ~inner
    ly, lx = band.Local(cy0, cx0)
    for dy in range(ch):
        for dx in range(cw):
            py, px = ly + dy, lx + dx
            if not (0 <= py < band.filled.shape[0] and 0 <= px < band.filled.shape[1]):
                continue
            if outline[dy, dx]:
                band.filled[py, px] = False
                band.details.setdefault("outline", np.zeros(band.filled.shape, dtype=bool))[py, px] = True
            elif inner[dy, dx]:
                band.cloud[py, px] = True


def _Sky(band):
    for box in band.spec.get("clouds", []):
        _Cloud(band, box)
    arm = band.spec.get("star", {10: 1, 15: 2}.get(band.tile, 3))
    if band.spec.get("puffs"):
        _Scatter(band, _Puff(arm), band.spec.get("gaps", SKY_GAPS), "puffs")
    else:
        _Scatter(band, _Plus(arm), band.spec.get("gaps", SKY_GAPS), "stars")


def _Ground(band):
    # Rows of grass: upright blades two cells tall, evenly spaced, every other row half a step
    # along and a redrawn tile's rows slid by its seed; the top row is a regular edge of tufts.
    period = band.spec.get("blade", 4)
    local = band.ys - band.top
    row = local % 3 == 1
    group = local // 3
    phase = (group % 2) * (period // 2) + np.floor(Random(band.seeds, 0, group) * period).astype(np.int64) * (band.tileSeeds > 0)
    blade = row & ((band.xs + phase) % period == 0)
    gaps = blade.copy()
    gaps[1:, :] |= blade[:-1, :]
    top = local == 0
    gaps[top] = band.xs[top] % 2 == 1
    band.filled &= ~gaps


def _Bricks(band):
    w, h = band.spec.get("brick", [4, 2])
    local = band.ys - band.top
    course = local // (h + 1)
    mortarRow = local % (h + 1) == h
    shifted = band.xs + (course % 2) * ((w + 1) // 2)
    joint = shifted % (w + 1) == w
    # A redrawn tile joins a few neighbouring bricks into long ones; the wall stays regular.
    longBrick = (band.tileSeeds > 0) & (Random(band.seeds, shifted // (w + 1), course) < 0.2)
    band.filled &= ~(mortarRow | (joint & ~longBrick))


def _Planks(band):
    h = band.spec.get("plank", 2)
    length = band.spec.get("length", band.tile + 2)
    local = band.ys - band.top
    course = local // (h + 1)
    seam = local % (h + 1) == h
    # Boards laid in a staggered bond; a tile's seed slides its boards' ends along.
    shift = (course * (length * 3 // 5) + np.floor(Random(band.seeds, 0, course) * 3).astype(np.int64) *
             (band.tileSeeds > 0)) % length
    along = band.xs + shift
    joint = along % length == 0
    band.filled &= ~(seam | joint)
    board = course * 31 + along // length
    band.colour = np.floor(Random(band.spec.get("seed", 1), board, course) * len(band.colours)).astype(np.int64)


def _Stripes(band):
    # Wallpaper: upright stripes in turn of the colours, an empty line between them, and small
    # notches down the wider stripes' middles where a tile's seed asks for them.
    period = band.spec.get("stripe", 5)
    local = band.xs - band.left
    gap = local % period == period - 1
    stripe = local // period
    band.colour = stripe % len(band.colours)
    notch = ((band.tileSeeds > 0) & (local % period == period // 2) &
             (Random(band.seeds, stripe, band.ys // 4) < 0.3) & (band.ys % 4 == 0))
    band.filled &= ~(gap | notch)


def _Bars(band):
    gap = band.spec.get("gap", 4)
    band.filled = (band.xs - band.spec.get("offset", 0)) % gap == 0


PATTERNS = {
    "sky": _Sky,
    "ground": _Ground,
    "bricks": _Bricks,
    "planks": _Planks,
    "stripes": _Stripes,
    "bars": _Bars,
}

# Overlay patterns only add their filled cells; the others own every cell of their band.
OVERLAYS = {"bars"}


def MakeBand(spec, n, tileSeeds):
    band = Band(spec, n, tileSeeds)
    PATTERNS[spec["pattern"]](band)
    return band


def _Paint(region, cells, colour):
    region[cells, :3] = colour
    region[cells, 3] = 255


def DrawPattern(canvas, spec, tileSeeds):
    """Draws one background layer into canvas (HxWx4) in place."""
    band = MakeBand(spec, canvas.shape[0], tileSeeds)
    region = canvas[band.top:band.bottom, band.left:band.right]
    if spec["pattern"] not in OVERLAYS:
        region[...] = 0
    for i, colour in enumerate(band.colours):
        _Paint(region, band.filled & (band.colour == i) & ~band.cloud, colour)
    _Paint(region, band.filled & band.cloud, HexColour(spec.get("cloudColour", CLOUD_COLOUR)))


def PatternImages(spec, n, tileSeeds):
    """The layer as the illustration paints it: (name, NxNx4) pairs, the band with its empty
    cells in the detail colour first, then the sky's stars split into three groups that twinkle
    out of step."""
    band = MakeBand(spec, n, tileSeeds)
    canvas = np.zeros((n, n, 4), dtype=np.uint8)
    DrawPattern(canvas, spec, tileSeeds)
    region = canvas[band.top:band.bottom, band.left:band.right]
    gaps = ~band.filled
    stars = band.details.get("stars", np.zeros(gaps.shape, dtype=bool))
    outline = band.details.get("outline", np.zeros(gaps.shape, dtype=bool))
    if spec["pattern"] not in OVERLAYS:
        # Under the stars lies the sky's own colour, so a dimmed star shows the night around it.
        under = np.stack(band.colours)[band.colour].astype(np.float64)
        _Paint(region, stars, under[stars].astype(np.uint8))
        _Paint(region, outline, HexColour(CLOUD_OUTLINE))
        rest = gaps & ~stars & ~outline
        if spec["pattern"] == "sky":
            _Paint(region, rest, HexColour(CLOUD_COLOUR))
        else:
            towards, share = DETAIL_MIX[spec["pattern"]]
            _Paint(region, rest, np.round(under[rest] * (1 - share) + towards * share).astype(np.uint8))
    images = [("", canvas)]
    if stars.any():
        colour = HexColour(spec.get("detail", STAR_COLOUR))
        labels = _StarGroups(stars, band)
        for group in range(3):
            layer = np.zeros((n, n, 4), dtype=np.uint8)
            _Paint(layer[band.top:band.bottom, band.left:band.right], stars & (labels == group), colour)
            images.append((f"stars{group}", layer))
    return images


def _StarGroups(stars, band):
    """Per star cell, the twinkle group (0-2) of the star it belongs to, chosen by its centre."""
    labels = np.full(stars.shape, -1, dtype=np.int64)
    ys, xs = np.nonzero(stars)
    for y, x in zip(ys, xs):
        if labels[y, x] >= 0:
            continue
        group = int(Random(7, x + band.left, y + band.top) * 3)
        stack = [(y, x)]
        while stack:
            cy, cx = stack.pop()
            if not (0 <= cy < stars.shape[0] and 0 <= cx < stars.shape[1]) or not stars[cy, cx] or labels[cy, cx] >= 0:
                continue
            labels[cy, cx] = group
            stack += [(cy + 1, cx), (cy - 1, cx), (cy, cx + 1), (cy, cx - 1)]
    return labels
