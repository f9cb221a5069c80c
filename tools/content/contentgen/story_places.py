"""The places of the story drawn on backdrop layers: rooms, windows, the birdcage, trees, skies."""
import random

from .story_paint import Emoji, Glow, Gradient, Mix, Rgba, Sparkle, Stars

PINE, TREE, MOON, FULL_MOON, SUN, CLOUD = "1F332", "1F333", "1F319", "1F315", "2600", "2601"


def Sky(layer, stops, stars=0, seed=1, starsBottom=-1.0):
    layer.Paste(Gradient(layer.image.width, layer.image.height, stops), layer.left, layer.top, (0, 1))
    if stars:
        Stars(layer, stars, seed, starsBottom)


def Moon(layer, x, y, size, hexcode=MOON, halo="#fff3b0"):
    Glow(layer, x, y, size * 1.6, halo, 0.45)
    Emoji(layer, hexcode, x, y, size, anchor=(0.5, 0.5))


def Sun(layer, x, y, size, halo="#ffd36b"):
    Glow(layer, x, y, size * 3, halo, 0.55)
    Emoji(layer, SUN, x, y, size, anchor=(0.5, 0.5))


def Clouds(layer, places, tint, amount=0.55):
    for x, y, size in places:
        Emoji(layer, CLOUD, x, y, size, tint, amount, anchor=(0.5, 0.5))


def TreeLine(layer, hexcode, count, seed, base, sizes, tint, amount, spread=None):
    """Trees standing on the line y = base across the layer, as silhouettes of `tint`."""
    rnd = random.Random(seed)
    left, right = spread or (layer.left, layer.right)
    step = (right - left) / count
    for i in range(count):
        x = left + step * (i + rnd.uniform(0.1, 0.9))
        Emoji(layer, hexcode, x, base - 0.15, rnd.uniform(*sizes), tint, amount, flip=rnd.random() < 0.5)


def Room(layer, wall, stripe, floorTop, floor, skirting="#3a2a3f"):
    """Papered wall down to the floor line (thin stripes, small diamonds between), then floorboards."""
    layer.Paste(Gradient(layer.image.width, layer.image.height, wall), layer.left, layer.top, (0, 1))
    x, column = layer.left, 0
    while x < layer.right:
        layer.Rect(x, floorTop, x + 0.05, layer.top, stripe)
        y = floorTop + 0.6 + 0.45 * (column % 2)
        while y < layer.top:
            Sparkle(layer, x + 0.45, y, 0.09, stripe)
            y += 0.9
        x, column = x + 0.9, column + 1
    Floor(layer, floorTop, floor)
    layer.Rect(layer.left, floorTop, layer.right, floorTop + 0.22, skirting)


def Floor(layer, top, colours):
    rows = [(top - i * 0.55, colours[i % len(colours)]) for i in range(40) if top - i * 0.55 > layer.bottom - 1]
    for y, colour in rows:
        layer.Rect(layer.left, y, layer.right, y - 0.55, colour)
        layer.Rect(layer.left, y - 0.5, layer.right, y - 0.55, Mix(colour, "#000000", 0.35))
        rnd = random.Random(round(y * 10))
        x = layer.left + rnd.uniform(0, 2)
        while x < layer.right:
            layer.Rect(x, y, x + 0.04, y - 0.55, Mix(colour, "#000000", 0.3))
            x += rnd.uniform(2.2, 3.4)


def Window(layer, x, y, width, height, night, moon=True, frame="#e9d3b0", curtain="#6b4f8f", rain=False,
           morning=False):
    """A window with its view: a night sky with the moon (or a morning sky with the sun), curtains."""
    x0, x1, y0, y1 = x - width / 2, x + width / 2, y - height / 2, y + height / 2
    Glow(layer, x, y, width * 1.1, night[-1][1] if morning else "#8fa6ff", 0.35)
    layer.Rect(x0 - 0.18, y0 - 0.18, x1 + 0.18, y1 + 0.18, frame, 0.12)
    view = Gradient(round(layer.L(width)), round(layer.L(height)), night)
    layer.Paste(view, x0, y1, (0, 1))
    rnd = random.Random(round(x * 7))
    if morning:
        Glow(layer, x + width * 0.15, y0 + height * 0.35, width * 0.45, "#ffe08a", 0.9)
        layer.Ellipse(x + width * 0.15, y0 + height * 0.35, width * 0.12, width * 0.12, "#fff4c2")
        layer.Polygon([(x0, y0 + height * 0.25), (x0 + width * 0.4, y0 + height * 0.33), (x1, y0 + height * 0.2),
                       (x1, y0), (x0, y0)], "#7fb07a")
    else:
        for _ in range(12):
            sx, sy = rnd.uniform(x0 + 0.1, x1 - 0.1), rnd.uniform(y0 + 0.1, y1 - 0.1)
            layer.Ellipse(sx, sy, 0.025, 0.025, "#fff8dc")
        if moon:
            Moon(layer, x - width * 0.18, y + height * 0.2, min(width, height) * 0.32)
    if rain:
        for _ in range(40):
            sx, sy = rnd.uniform(x0, x1 - 0.1), rnd.uniform(y0 + 0.3, y1)
            layer.Line([(sx, sy), (sx - 0.06, sy - 0.3)], Rgba("#c8d4ff", 150), 0.02)
    layer.Rect(x - 0.06, y0, x + 0.06, y1, frame)
    layer.Rect(x0, y - 0.06, x1, y + 0.06, frame)
    layer.Rect(x0 - 0.35, y0 - 0.18, x1 + 0.35, y0 - 0.38, Mix(frame, "#000000", 0.15), 0.06)
    for side in (-1, 1):
        edge = x0 - 0.5 if side < 0 else x1 + 0.5
        inner = x0 + width * 0.12 if side < 0 else x1 - width * 0.12
        layer.Polygon([(edge, y1 + 0.5), (inner, y1 + 0.5), (inner + side * 0.05, y + 0.3), (edge + side * -0.2, y0 - 0.6),
                       (edge - side * 0.1, y0 - 0.6)], curtain)
        layer.Line([(edge + side * -0.1, y1 + 0.4), (edge + side * -0.15, y0 - 0.5)], Mix(curtain, "#000000", 0.25), 0.06)
    layer.Rect(x0 - 0.7, y1 + 0.45, x1 + 0.7, y1 + 0.6, "#8a6a4a", 0.07)


def Birdcage(layer, x, y, width, height, colour="#e8b64c", door=False):
    """A domed birdcage standing on y, bars and rings drawn in gold."""
    x0, x1 = x - width / 2, x + width / 2
    top = y + height
    dome = height * 0.22
    Glow(layer, x, y + height * 0.5, width * 1.2, "#ffe9a0", 0.25)
    layer.Rect(x0 - 0.1, y, x1 + 0.1, y + 0.16, colour, 0.05)
    bars = 9
    for i in range(bars):
        bx = x0 + width * i / (bars - 1)
        t = abs((bx - x) / (width / 2))
        layer.Line([(bx, y + 0.1), (bx, top - dome), (x + (bx - x) * 0.2, top - dome * t * t)], colour, 0.045)
    layer.Rect(x0, top - dome - 0.05, x1, top - dome + 0.05, colour)
    layer.Line([(x, top), (x, top + 0.25)], colour, 0.05)
    layer.Ellipse(x, top + 0.35, 0.12, 0.12, colour)
    layer.Ellipse(x, top + 0.35, 0.06, 0.06, Rgba("#000000", 0))
    if door:
        layer.Rect(x1 - 0.1, y + 0.2, x1 + width * 0.35, y + height * 0.5, Rgba(colour, 200), 0.04)


def Sparkles(layer, count, seed, box, colours=("#fff6b0", "#ffd1f5", "#c8f6ff")):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    for _ in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        colour = rnd.choice(colours)
        size = rnd.uniform(0.05, 0.16)
        Glow(layer, x, y, size * 3, colour, 0.5)
        Sparkle(layer, x, y, size, colour)


def Flowers(layer, count, seed, box, hexcodes=("1F337", "1F338", "1F33C"), sizes=(0.35, 0.6)):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = box
    spots = sorted(((rnd.uniform(x0, x1), rnd.uniform(y0, y1)) for _ in range(count)), key=lambda p: -p[1])
    for x, y in spots:
        Emoji(layer, rnd.choice(hexcodes), x, y, rnd.uniform(*sizes), flip=rnd.random() < 0.5)


def Path(layer, points, colour, edge):
    """A trodden path through (x, y, half width) points, with a darker rim."""
    for grow, shade in ((0.12, edge), (0.0, colour)):
        upper = [(x, y + w * 0.35 + grow * 0.5) for x, y, w in points]
        lower = [(x, y - w * 0.35 - grow * 0.5) for x, y, w in points]
        for (x, y, w) in points:
            layer.Ellipse(x, y, w + grow, w * 0.35 + grow * 0.5, shade)
        layer.Polygon(upper + lower[::-1], shade)
