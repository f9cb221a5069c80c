"""Turns an emoji picture into puzzle pixels: a few flat colours, and empty cells where detail lives.

A puzzle only shows which cells are filled, so a plain silhouette reads as a blob. Cells much
darker (or lighter) than the shape around them become holes (eyes, mouths, drawn lines), so do
small colour patches that stand out from their surroundings, and optionally the seams between
large, strongly different colour regions become empty lines.
"""
from dataclasses import dataclass

import numpy as np
from PIL import Image

@dataclass(frozen=True)
class PixelizeStyle:
    padding: int = 0
    alphaThreshold: float = 0.5
    colours: int = 5
    bHoles: bool = True
    bSeams: bool = False
    contrast: float = 60.0
    darkDetail: float = 0.0
    lightDetail: float = 0.0


def FitToBox(image, width, height, padding):
    """Scales the opaque part of image to fit width x height minus padding, centred."""
    box = image.getchannel("A").getbbox()
    if box is None:
        raise ValueError("emoji picture is fully transparent")
    cropped = image.crop(box)
    innerW, innerH = max(1, width - 2 * padding), max(1, height - 2 * padding)
    scale = min(innerW / cropped.width, innerH / cropped.height)
    w = max(1, round(cropped.width * scale))
    h = max(1, round(cropped.height * scale))
    return Downscale(cropped, w, h), (width - w) // 2, (height - h) // 2


def Downscale(image, width, height):
    """Area-averaged downscale that does not bleed transparent black into the edges."""
    small = image.convert("RGBa").resize((width, height), Image.BOX).convert("RGBA")
    return np.asarray(small, dtype=np.uint8).copy()


def ColourDistance(a, b):
    a = np.asarray(a, dtype=np.float64)
    b = np.asarray(b, dtype=np.float64)
    rMean = (a[..., 0] + b[..., 0]) / 2
    d = a[..., :3] - b[..., :3]
    # The "red mean" weighting: close enough to perceived difference for telling regions apart.
    squared = (2 + rMean / 256) * d[..., 0] ** 2 + 4 * d[..., 1] ** 2 + (2 + (255 - rMean) / 256) * d[..., 2] ** 2
    return np.sqrt(squared) / 3


def Luminance(rgb):
    rgb = np.asarray(rgb, dtype=np.float64)
    return 0.299 * rgb[..., 0] + 0.587 * rgb[..., 1] + 0.114 * rgb[..., 2]


def Quantise(pixels, mask, count):
    """Deterministic k-means over the masked pixels; returns (palette, label grid with -1 outside)."""
    points = pixels[mask][:, :3].astype(np.float64)
    labels = np.full(mask.shape, -1, dtype=np.int64)
    if len(points) == 0:
        return np.zeros((0, 3)), labels
    centres = [points[np.argmax(Luminance(points))]]
    while len(centres) < min(count, len(points)):
        dist = np.min([ColourDistance(points, c) for c in centres], axis=0)
        if dist.max() < 12:
            break
        centres.append(points[np.argmax(dist)])
    centres = np.array(centres)
    for _ in range(12):
        assign = np.argmin([ColourDistance(points, c) for c in centres], axis=0)
        for i in range(len(centres)):
            members = points[assign == i]
            if len(members):
                centres[i] = members.mean(axis=0)
    assign = np.argmin([ColourDistance(points, c) for c in centres], axis=0)
    labels[mask] = assign
    return np.clip(np.round(centres), 0, 255), labels


def Components(labels):
    """4-connected regions of equal label; returns (component id grid, sizes)."""
    h, w = labels.shape
    ids = np.full((h, w), -1, dtype=np.int64)
    sizes = []
    for y in range(h):
        for x in range(w):
            if labels[y, x] < 0 or ids[y, x] >= 0:
                continue
            current = len(sizes)
            stack = [(y, x)]
            ids[y, x] = current
            count = 0
            while stack:
                cy, cx = stack.pop()
                count += 1
                for ny, nx in ((cy + 1, cx), (cy - 1, cx), (cy, cx + 1), (cy, cx - 1)):
                    if 0 <= ny < h and 0 <= nx < w and ids[ny, nx] < 0 and labels[ny, nx] == labels[cy, cx]:
                        ids[ny, nx] = current
                        stack.append((ny, nx))
            sizes.append(count)
    return ids, np.array(sizes, dtype=np.int64)


def _Neighbours(h, w):
    for y in range(h):
        for x in range(w):
            for ny, nx in ((y + 1, x), (y, x + 1)):
                if ny < h and nx < w:
                    yield (y, x), (ny, nx)


def _LocalContrast(rgba, mask, style):
    """Cells much darker (or lighter) than the shape around them: eyes, mouths, drawn lines."""
    h, w = mask.shape
    lum = Luminance(rgba[..., :3])
    marked = np.zeros(mask.shape, dtype=bool)
    if style.darkDetail <= 0 and style.lightDetail <= 0:
        return marked
    for y in range(h):
        for x in range(w):
            if not mask[y, x]:
                continue
            y0, y1, x0, x1 = max(0, y - 1), min(h, y + 2), max(0, x - 1), min(w, x + 2)
            window = mask[y0:y1, x0:x1].copy()
            window[y - y0, x - x0] = False
            if window.sum() < 4:
                continue
            mean = lum[y0:y1, x0:x1][window].mean()
            if style.darkDetail > 0 and lum[y, x] < mean - style.darkDetail:
                marked[y, x] = True
            if style.lightDetail > 0 and lum[y, x] > mean + style.lightDetail:
                marked[y, x] = True
    return marked


def Pixelize(rgba, style):
    """rgba: HxWx4 uint8 at puzzle resolution. Returns HxWx4 uint8, empty cells fully transparent."""
    h, w = rgba.shape[:2]
    mask = rgba[..., 3] >= style.alphaThreshold * 255
    palette, labels = Quantise(rgba, mask, style.colours)
    keep = mask & ~_LocalContrast(rgba, mask, style)
    ids, sizes = Components(labels)
    smallMax = max(2, (h * w) // 90)
    colourOf = lambda p: palette[labels[p]]

    if style.bHoles:
        for i, size in enumerate(sizes):
            if size > smallMax:
                continue
            cells = np.argwhere(ids == i)
            around = []
            for y, x in cells:
                for ny, nx in ((y + 1, x), (y - 1, x), (y, x + 1), (y, x - 1)):
                    if not (0 <= ny < h and 0 <= nx < w) or not mask[ny, nx]:
                        around = None
                        break
                    if ids[ny, nx] != i:
                        around.append(colourOf((ny, nx)))
                if around is None:
                    break
            if around and ColourDistance(np.mean(around, axis=0), palette[labels[tuple(cells[0])]]) > style.contrast:
                keep[ids == i] = False

    if style.bSeams:
        for a, b in _Neighbours(h, w):
            if not (mask[a] and mask[b]) or ids[a] == ids[b]:
                continue
            if sizes[ids[a]] <= smallMax or sizes[ids[b]] <= smallMax:
                continue
            if ColourDistance(colourOf(a), colourOf(b)) <= style.contrast:
                continue
            smaller = a if sizes[ids[a]] < sizes[ids[b]] else b
            keep[smaller] = False

    out = np.zeros((h, w, 4), dtype=np.uint8)
    for i, colour in enumerate(palette):
        cells = keep & (labels == i)
        out[cells, :3] = colour
        out[cells, 3] = 255
    return AvoidBlankColour(out)


def AvoidBlankColour(pixels):
    """Opaque white is the catalogue's blank colour: a filled cell in it would read as empty."""
    white = (pixels[..., :3] == 255).all(axis=-1) & (pixels[..., 3] > 0)
    pixels[white, :3] = 250
    return pixels


def PixelizeEmoji(image, width, height, style):
    """Fits an emoji into a width x height puzzle and pixelizes it."""
    scaled, ox, oy = FitToBox(image, width, height, style.padding)
    canvas = np.zeros((height, width, 4), dtype=np.uint8)
    sh, sw = scaled.shape[:2]
    canvas[oy:oy + sh, ox:ox + sw] = scaled
    return Pixelize(canvas, style)
