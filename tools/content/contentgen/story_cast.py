"""The story's recurring characters as standing figures: the body, closed eyelids and a glow."""
from PIL import Image, ImageDraw, ImageFilter

from .emoji_vectors import EmojiImage

# Pixels of a figure's height; the game scales them to the height a scene asks for.
FIGURE_HEIGHT = 320
SUPERSAMPLE = 2
GLOW_PAD = 40

# Name, emoji, glow colour (None: no glow), eyelid ovals as (x, y, width, height) fractions of the
# emoji's square and the lid colour, the shadow's width as a fraction of the figure's width.
CAST = [
    ("Girl", "1F467", None, [(0.30, 0.56, 0.13, 0.09), (0.57, 0.56, 0.13, 0.09)], "#fbc11b", 0.55),
    ("Bear", "1F9F8", None, [(0.36, 0.30, 0.07, 0.06), (0.57, 0.30, 0.07, 0.06)], "#a65f3e", 0.75),
    ("Wizard", "1F9D9", "#9fc8ff", [(0.4125, 0.4925, 0.08, 0.085), (0.6125, 0.4925, 0.08, 0.085)], "#fcc21b", 0.7),
    ("Fairy", "1F9DA", "#b8fff0", [(0.44, 0.17, 0.04, 0.035), (0.52, 0.17, 0.04, 0.035)], "#fbc11b", 0.4),
    ("Owl", "1F989", None, [(0.27, 0.22, 0.2, 0.18), (0.53, 0.22, 0.2, 0.18)], "#c48c5c", 0.6),
    ("Bluebird", "1F426", None, [], None, 0.6),
    ("Ghost", "1F47B", "#e6e9ff", [], None, 0.6),
    ("Nightmare", "1F47F", None, [], None, 0.7),
    ("Bat", "1F987", None, [], None, 0.35),
    ("Cat", "1F408", None, [], None, 0.7),
    ("Butterfly", "1F98B", "#b9e4ff", [], None, 0.35),
]

NAMES = [entry[0] for entry in CAST]

NIGHTGOWN = "#f3e6ff"
NIGHTGOWN_SHADE = "#d9c4f0"
SKIN = "#fbc11b"


def _Crop(image):
    return image.crop(image.getbbox())


def _GirlFigure(head, side):
    """The girl emoji is a head only: she gets a nightgown, arms and feet drawn under it."""
    width, height = side, int(side * 1.75)
    figure = Image.new("RGBA", (width, height))
    draw = ImageDraw.Draw(figure)
    neck = int(side * 0.86)
    hem = int(height * 0.92)
    # Feet first, so the hem overlaps them.
    for x in (0.40, 0.60):
        cx = int(x * width)
        draw.ellipse([cx - side * 0.07, hem - side * 0.05, cx + side * 0.07, height - 1], fill=SKIN)
    draw.polygon([(width * 0.38, neck), (width * 0.62, neck), (width * 0.80, hem), (width * 0.20, hem)], fill=NIGHTGOWN)
    draw.ellipse([width * 0.20, hem - side * 0.06, width * 0.80, hem + side * 0.05], fill=NIGHTGOWN)
    draw.polygon([(width * 0.50, neck + side * 0.1), (width * 0.56, neck + side * 0.1), (width * 0.70, hem),
                  (width * 0.58, hem)], fill=NIGHTGOWN_SHADE)
    for side_sign in (-1, 1):
        shoulder = width * (0.5 + side_sign * 0.12)
        hand = width * (0.5 + side_sign * 0.27)
        draw.line([(shoulder, neck + side * 0.05), (hand, neck + side * 0.42)], fill=NIGHTGOWN, width=int(side * 0.11))
        draw.ellipse([hand - side * 0.055, neck + side * 0.38, hand + side * 0.055, neck + side * 0.49], fill=SKIN)
    figure.alpha_composite(head, (0, 0))
    return figure, (0, 0, side)


def _Figure(emoji, side):
    """The figure and where the emoji's square lies in it (left, top, side), for the eyelids."""
    image = EmojiImage(emoji, side)
    if emoji == "1F467":
        return _GirlFigure(image, side)
    box = image.getbbox()
    return image.crop(box), (-box[0], -box[1], side)


def _Lids(size, square, ovals, colour):
    lids = Image.new("RGBA", size)
    draw = ImageDraw.Draw(lids)
    left, top, side = square
    for x, y, w, h in ovals:
        x0, y0 = left + x * side, top + y * side
        draw.ellipse([x0, y0, x0 + w * side, y0 + h * side], fill=colour)
        draw.arc([x0, y0 + h * side * 0.1, x0 + w * side, y0 + h * side * 0.9], 20, 160, fill="#5b3a1e",
                 width=max(2, int(side * 0.012)))
    return lids


def _Glow(body, colour):
    pad = GLOW_PAD * SUPERSAMPLE
    alpha = Image.new("L", (body.width + 2 * pad, body.height + 2 * pad))
    alpha.paste(body.getchannel("A"), (pad, pad))
    alpha = alpha.filter(ImageFilter.MaxFilter(9)).filter(ImageFilter.GaussianBlur(pad / 2.5))
    alpha = alpha.point(lambda v: int(v * 0.8))
    glow = Image.new("RGBA", alpha.size, colour)
    glow.putalpha(alpha)
    return glow


def _Scaled(image, height):
    width = max(1, round(image.width * height / image.height))
    return image.resize((width, height), Image.LANCZOS)


def DrawCast():
    """{name: {"body": image, "lids": image or None, "glow": image or None, "shadowWidth": fraction}}."""
    out = {}
    for name, emoji, glowColour, ovals, lidColour, shadow in CAST:
        side = FIGURE_HEIGHT * SUPERSAMPLE
        body, square = _Figure(emoji, side)
        # The girl's figure is taller than the emoji square; keep her drawing at the same detail.
        scale = FIGURE_HEIGHT / body.height
        lids = _Lids(body.size, square, ovals, lidColour) if ovals else None
        glow = _Glow(body, glowColour) if glowColour else None
        out[name] = {
            "body": _Scaled(body, FIGURE_HEIGHT),
            "lids": _Scaled(lids, FIGURE_HEIGHT) if lids else None,
            "glow": glow.resize((round(glow.width * scale), round(glow.height * scale)), Image.LANCZOS) if glow else None,
            "glowPad": round(GLOW_PAD * SUPERSAMPLE * scale),
            "shadowWidth": shadow,
        }
    return out
