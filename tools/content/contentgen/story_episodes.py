"""The thirteen episodes' backdrops: each shows the places of its pictures.

World units, the ground line near y = -2.6, characters standing near y = -4.2; the camera starts
at the right end, so each episode's story reads from right to left.
"""
import random

from PIL import ImageFilter

from .story_canvas import Canvas
from .story_outdoors import Front, Lantern, Outdoors
from .story_paint import Bolt, Emoji, Fog, Glow, Hills, Layer, Mix, Sparkle
from .story_places import Birdcage, Clouds, Flowers, Moon, Path, Room, Sparkles, Window

BEDROOM_WALL = [(0.0, "#1d1f4a"), (0.7, "#2c2f66"), (1.0, "#3a3b78")]
BEDROOM_STRIPE = "#34387a"
FLOORBOARDS = ("#5a3f35", "#4f372f", "#634638")
WINDOW_NIGHT = [(0.0, "#0b1030"), (1.0, "#33407a")]


def Bedroom(canvas, wall=BEDROOM_WALL, stripe=BEDROOM_STRIPE, window=(4.0, 1.6), morning=False, rain=False):
    room = canvas.Layer("Room", pixelsPerUnit=50)
    Room(room, wall, stripe, -2.4, FLOORBOARDS)
    walls = canvas.Layer("Wall", bottom=-2.6)
    sky = [(0.0, "#ffc98a"), (0.6, "#ffe3b0"), (1.0, "#bfe3ff")] if morning else WINDOW_NIGHT
    Window(walls, window[0], window[1], 3.0, 3.4, sky, rain=rain, morning=morning)
    canvas.Spot("Window", window[0], window[1] - 1.7 - 0.18)
    if not morning:
        _WallStars(walls, window[0])
    floor = canvas.Layer("Ground", top=3.2)
    floor.Ellipse(0.5, -4.6, 5.5, 1.1, "#7a3f5c")
    floor.Ellipse(0.5, -4.6, 4.9, 0.85, "#8f4f6e")
    return room, walls, floor


def _Shadows(layer, places):
    """Shadow creatures gathering on the ground: soft dark shapes with glinting eyes."""
    shade = Layer("shade", layer.left, layer.right, layer.bottom, layer.top, layer.pixelsPerUnit)
    for x, y, size in places:
        shade.Ellipse(x, y, size * 0.7, size, (24, 8, 36, 210))
        shade.Ellipse(x, y - size * 0.7, size * 1.1, size * 0.4, (24, 8, 36, 210))
    layer.Overlay(shade.image.filter(ImageFilter.GaussianBlur(layer.L(0.18))))
    for x, y, size in places:
        for dx in (-0.16, 0.16):
            Glow(layer, x + dx * size, y + size * 0.25, 0.14 * size, "#ff5a8a", 0.8)
            layer.Ellipse(x + dx * size, y + size * 0.25, 0.06 * size, 0.035 * size, "#ffd0e0")


def _WallStars(layer, windowX):
    """Glow-in-the-dark stars stuck on a child's wall, away from the window."""
    rnd = random.Random(round(windowX * 10))
    for _ in range(22):
        x, y = rnd.uniform(layer.left + 1, layer.right - 1), rnd.uniform(0.5, 6.5)
        if abs(x - windowX) < 2.8:
            continue
        size = rnd.uniform(0.12, 0.22)
        Glow(layer, x, y, size * 3, "#d8ffb0", 0.35)
        Sparkle(layer, x, y, size, "#e8ffc8")


def _Nightstand(layer, x, colour="#6a4a3a"):
    layer.Rect(x - 1.0, -3.3, x + 1.0, -3.1, colour, 0.06)
    layer.Rect(x - 0.85, -3.3, x + 0.85, -4.2, Mix(colour, "#000000", 0.15), 0.04)
    layer.Rect(x - 0.1, -3.75, x + 0.1, -3.65, "#e8c27a", 0.05)
    for dx in (-0.8, 0.7):
        layer.Rect(x + dx, -4.2, x + dx + 0.1, -5.0, Mix(colour, "#000000", 0.3))


def _Shelf(layer, x, y):
    layer.Rect(x - 1.4, y, x + 1.4, y - 0.18, "#7a5238", 0.05)
    for dx in (-1.1, 1.0):
        layer.Polygon([(x + dx, y - 0.18), (x + dx + 0.1, y - 0.18), (x + dx + 0.1, y - 0.6)], "#5a3a2c")


def _Door(layer, x, colour="#8a5a3a"):
    """A tall panelled door with a glow under it, on the floor line."""
    layer.Rect(x - 1.25, -2.4, x + 1.25, 2.6, "#5a3a2a", 0.1)
    layer.Rect(x - 1.05, -2.4, x + 1.05, 2.4, colour, 0.08)
    for y0, y1 in ((0.4, 2.1), (-2.1, -0.1)):
        layer.Rect(x - 0.8, y0, x + 0.8, y1, Mix(colour, "#000000", 0.18), 0.06)
        layer.Rect(x - 0.7, y0 + 0.1, x + 0.7, y1 - 0.1, Mix(colour, "#ffffff", 0.06), 0.05)
    layer.Ellipse(x + 0.75, 0.15, 0.12, 0.12, "#e8c27a")
    layer.Rect(x + 0.7, -0.2, x + 0.8, 0.05, "#2a1a10")
    layer.Rect(x - 1.05, -2.4, x + 1.05, -2.48, "#fff2b8")


def Chapter1_1():
    canvas, layers = Outdoors(11, moon=(1.6, 4.4, 1.5))
    middle, soil = layers["Middle"], layers["Ground"]
    for x, size in ((-7.5, 4.6), (-3.6, 3.8), (2.6, 4.2), (7.9, 5.0)):
        Emoji(middle, "1F332", x, -2.0, size, "#101733", 0.7)
    Path(soil, [(12.0, -3.4, 0.9), (7.5, -4.0, 1.3), (3.0, -4.6, 1.7), (-1.5, -4.4, 1.5), (-6.0, -3.8, 1.1),
                (-12.0, -3.2, 0.8)], "#4a5a3c", "#2f4429")
    for x in (-8.5, -4.5, 5.0, 9.0):
        Emoji(soil, "1F344", x, -4.9, 0.6)
    Sparkles(middle, 26, 111, (canvas.left, -3.4, canvas.right, 0.5), ("#d8ff9a", "#f4ffb8"))
    for x, y in ((-5.6, -1.6), (0.8, -1.2), (5.4, -1.8), (9.6, -1.4)):
        for dx in (-0.14, 0.14):
            Glow(middle, x + dx, y, 0.16, "#fff27a", 0.9)
            middle.Ellipse(x + dx, y, 0.05, 0.035, "#fffbd0")
    Front(canvas, 12)
    canvas.Spot("Path", 0.0)
    return canvas


def Chapter1_2():
    canvas = Canvas()
    room, walls, floor = Bedroom(canvas, window=(4.6, 1.8))
    Emoji(floor, "1F6CF", 4.8, -5.0, 5.6)
    Glow(floor, -2.6, -2.0, 3.2, "#ffcf7a", 0.5)
    _Nightstand(floor, -2.6)
    Emoji(floor, "1F56F", -2.6, -3.15, 0.9)
    Emoji(walls, "1F5BC", -5.4, 0.6, 2.2)
    _Shelf(walls, -5.6, -1.2)
    Emoji(walls, "1FA86", -6.2, -1.05, 0.9)
    Emoji(walls, "1F4DA", -5.0, -1.05, 0.8)
    canvas.Spot("Bed", 4.8)
    canvas.Spot("Candle", -2.6)
    canvas.Spot("Shelf", -5.6)
    return canvas


def Chapter1_3():
    canvas = Canvas()
    room, walls, floor = Bedroom(canvas, wall=[(0.0, "#1b2350"), (1.0, "#2e3a72")], window=(5.6, 1.6))
    for x, y in ((3.8, 3.6), (7.2, 3.2), (5.4, 4.2)):
        Sparkle(walls, x, y, 0.25, "#fff3b0")
    _Nightstand(floor, 2.2, "#7a5238")
    Birdcage(floor, 2.2, -3.2, 1.6, 2.8)
    Glow(floor, -4.6, -2.0, 3.0, "#ffe9a0", 0.3)
    _Door(floor, -4.6)
    Emoji(floor, "1F511", -2.6, -5.3, 0.7)
    canvas.Spot("Cage", 2.2, -3.2)
    canvas.Spot("Door", -4.6)
    canvas.Spot("Key", -2.6)
    return canvas


GLITTER_SKY = [(0.0, "#1c1238"), (0.5, "#2e2452"), (0.8, "#4a3468"), (1.0, "#6a4470")]


def Chapter1_4():
    canvas, layers = Outdoors(14, sky=GLITTER_SKY, farHills="#3a2a5e", midHills="#2a2048",
                              trees=("1F333", 8, (2.6, 3.6)), treeTint="#1d1436", moon=(-5.5, 4.4, 1.2))
    middle, soil = layers["Middle"], layers["Ground"]
    Sparkles(middle, 60, 141, (canvas.left, -2.5, canvas.right, 3.0))
    for x, size in ((-5.6, 4.6), (5.4, 5.0)):
        Glow(middle, x, -2.2 + size * 0.6, size * 0.8, "#ffe080", 0.35)
        Emoji(middle, "1F333", x, -2.2, size, ramp=("#5a3004", "#ffc93a"))
        for dx, dy, gem in ((-0.9, 2.6, "1F48E"), (0.7, 3.2, "1FA99"), (0.1, 2.0, "1F34E"), (1.2, 2.2, "1F48E")):
            Glow(middle, x + dx * size / 4.6, -2.2 + dy * size / 4.6, 0.5, "#fff0a0", 0.6)
            Emoji(middle, gem, x + dx * size / 4.6, -2.2 + dy * size / 4.6, 0.45, anchor=(0.5, 0.5))
    Emoji(soil, "1F48E", 0.6, -5.2, 1.0)
    for x, y in ((-2.2, -5.4), (3.0, -4.9), (5.6, -5.6), (-5.0, -5.0), (-7.8, -5.5), (8.4, -5.2)):
        Emoji(soil, "1FA99", x, y, 0.55)
    Emoji(soil, "1F451", 6.2, -4.7, 0.9)
    Sparkles(soil, 24, 142, (canvas.left, -6.0, canvas.right, -3.0))
    Front(canvas, 15, "#150e28")
    canvas.Spot("Treasure", 0.6)
    canvas.Spot("Crown", 6.2)
    return canvas


def Chapter1_5():
    canvas, layers = Outdoors(15, sky=[(0.0, "#1a1a40"), (0.6, "#3a3468"), (1.0, "#6e5a86")], farHills="#33305e",
                              midHills="#252446", trees=("1F333", 7, (2.4, 3.4)), treeTint="#181733", moon=(-1.8, 4.8, 1.3),
                              landmarkTop=5.0)
    soil = layers["Ground"]
    Emoji(soil, "1F333", -5.4, -2.9, 7.2, "#2c2a4c", 0.35)
    soil.Rect(-4.2, 0.3, -2.6, 0.45, "#5b4534", 0.07)
    for x, y in ((3.6, -5.0), (4.6, -5.5), (5.6, -5.0)):
        Emoji(soil, "1F4B0", x, y, 1.0)
    Emoji(soil, "1F48E", 2.6, -5.4, 0.6)
    Emoji(soil, "231B", -1.0, -5.3, 0.7)
    Front(canvas, 16)
    canvas.Spot("OwlBranch", -3.4, 0.45)
    canvas.Spot("Tree", -5.4)
    canvas.Spot("Sacks", 4.6)
    return canvas


def Chapter1_6():
    canvas, layers = Outdoors(16, sky=[(0.0, "#3b3f8f"), (0.5, "#8a79c2"), (0.85, "#f2a7c3"), (1.0, "#ffd0b0")],
                              stars=40, moon=None, farHills="#8d8acb", midHills="#6f9a78", treeTint="#4f7a63",
                              trees=("1F333", 6, (2.0, 2.8)), ground=("#5e9a4e", "#4c8542", "#3d6e36"), landmarkTop=0.5)
    sky, soil = layers["Stars"], layers["Ground"]
    Emoji(sky, "1F308", -4.2, -1.5, 7.5, anchor=(0.5, 0.0))
    Clouds(sky, [(3.6, 3.6, 1.8), (6.8, 4.6, 1.4), (-8.8, 4.2, 1.6)], "#fbe7ff", 0.3)
    Emoji(soil, "26F2", -4.2, -4.6, 3.2)
    soil.Polygon([(3.0, -2.7), (5.0, -2.7), (9.5, -9.0), (-1.5, -9.0)], "#d9b98a")
    Flowers(soil, 40, 161, (canvas.left, -6.5, canvas.right, -3.0))
    Front(canvas, 17, "#2e5a34", "1F33F")
    canvas.Spot("Fountain", -4.2)
    canvas.Spot("FlowerPath", 4.2)
    return canvas


def Chapter1_7():
    canvas = Canvas()
    morning = [(0.0, "#ffe7c4"), (0.7, "#fff3dc"), (1.0, "#ffe2c8")]
    room, walls, floor = Bedroom(canvas, wall=morning, stripe="#fbe0c0", window=(-3.4, 1.6), morning=True)
    Glow(walls, -3.4, 1.0, 5.0, "#fff0b0", 0.45)
    walls.Polygon([(-5.0, -0.2), (-1.8, -0.2), (1.5, -6.0), (-7.5, -6.0)], (255, 246, 200, 70))
    Emoji(floor, "1F6CF", 3.8, -4.9, 4.6)
    _Nightstand(floor, 7.2, "#9a7355")
    Emoji(floor, "23F0", 7.2, -3.15, 0.9)
    Emoji(walls, "1F989", -2.4, 0.9, 0.9)
    canvas.Spot("Bed", 3.8)
    canvas.Spot("Clock", 7.2, -3.15)
    return canvas


def Chapter2_1():
    canvas, layers = Outdoors(21, moon=(-1.0, 4.8, 1.6), trees=("1F333", 7, (2.4, 3.4)), landmarkTop=5.6)
    stars, soil = layers["Stars"], layers["Ground"]
    Emoji(stars, "1F31F", -3.4, 3.6, 0.8)
    Emoji(soil, "1F333", -5.6, -3.0, 8.0, "#1b2a40", 0.45)
    soil.Rect(-4.3, 1.4, -2.8, 1.55, "#4e3a2c", 0.07)
    Sparkles(soil, 30, 211, (-9, -2, -1, 5))
    soil.Ellipse(5.0, -4.8, 3.2, 0.6, "#3e4f7a")
    Emoji(soil, "1F6CF", 5.0, -5.1, 4.2)
    Sparkles(soil, 14, 212, (-2.5, -5.5, 0.5, -3.0), ("#c8f6ff", "#fff6b0"))
    Front(canvas, 22)
    canvas.Spot("Bed", 5.0)
    canvas.Spot("OwlBranch", -3.5, 1.55)
    canvas.Spot("GreatTree", -5.6)
    canvas.Spot("Guardian", -1.0)
    return canvas


def Chapter2_2():
    canvas, layers = Outdoors(22, sky=[(0.0, "#0e1434"), (0.6, "#23305e"), (1.0, "#3a4c7c")], moon=(4.0, 4.6, 1.4),
                              trees=("1F332", 10, (1.8, 2.8)))
    soil = layers["Ground"]
    soil.Ellipse(2.0, -4.9, 2.0, 0.5, "#4a3a2a")
    Emoji(soil, "1F331", 2.0, -5.0, 0.9)
    Emoji(soil, "1F330", 3.0, -5.3, 0.5)
    Lantern(soil, -3.6, -4.4, "#ffb347", 2.2)
    Emoji(soil, "1F383", -3.6, -5.2, 1.0)
    for x, y in ((-7.5, -5.0), (6.8, -5.5), (-1.0, -5.8)):
        Emoji(soil, "1F344", x, y, 0.5)
    Sparkles(soil, 16, 221, (-5.5, -4.5, -1.5, -2.0), ("#ffd08a", "#fff6b0"))
    Front(canvas, 23)
    canvas.Spot("Seed", 2.0)
    canvas.Spot("Lantern", -3.6)
    return canvas


ATTIC_WALL = [(0.0, "#20182c"), (1.0, "#3a2c3c")]


def Chapter2_3():
    canvas = Canvas()
    room = canvas.Layer("Room", pixelsPerUnit=50)
    Room(room, ATTIC_WALL, "#2a2036", -2.6, ("#4a3428", "#3f2c22", "#553c2e"))
    beams = canvas.Layer("Beams")
    for side in (-1, 1):
        beams.Polygon([(0, 8.5), (side * 0.5, 8.5), (side * 13.0, -1.0), (side * 12.2, -1.0)], "#2a1c16")
    for x in (-7.5, -2.5, 2.5, 7.5):
        beams.Rect(x - 0.22, -2.6, x + 0.22, 9.0, "#35251c")
    beams.Rect(canvas.left, 3.6, canvas.right, 4.0, "#35251c")
    Glow(beams, 5.2, 1.4, 2.4, "#8fa6ff", 0.3)
    beams.Ellipse(5.2, 1.4, 1.2, 1.2, "#c9a66b")
    beams.Ellipse(5.2, 1.4, 1.02, 1.02, "#1a2356")
    Moon(beams, 5.0, 1.6, 0.9, hexcode="1F315")
    beams.Rect(5.16, 0.4, 5.24, 2.4, "#c9a66b")
    beams.Rect(4.2, 1.36, 6.2, 1.44, "#c9a66b")
    Emoji(beams, "1F578", -6.0, 2.2, 2.0, anchor=(0.5, 0.5))
    Emoji(beams, "1F578", 1.6, 3.0, 1.4, anchor=(0.5, 0.5))
    floor = canvas.Layer("Ground", top=0.5)
    Emoji(floor, "1FA9C", 2.4, -5.3, 5.4)
    for x, y, size in ((-4.2, -4.9, 1.8), (-2.8, -5.2, 1.4), (-3.6, -3.4, 1.3), (-7.4, -5.1, 1.6), (7.6, -5.0, 1.2)):
        Emoji(floor, "1F4E6", x, y, size)
    Lantern(floor, 6.4, -3.8, "#ffcf7a", 2.6)
    Emoji(floor, "1F3EE", 6.4, -4.8, 1.0)
    Emoji(floor, "1F56F", -5.8, -4.9, 0.7)
    Emoji(floor, "1F5DD", -1.4, -5.4, 0.6)
    canvas.Spot("Ladder", 2.4)
    canvas.Spot("Window", 5.2, 0.2)
    canvas.Spot("Boxes", -3.6)
    canvas.Spot("Lantern", 6.4)
    canvas.Spot("Key", -1.4)
    return canvas


STORM_SKY = [(0.0, "#0c0614"), (0.5, "#241230"), (0.85, "#40203c"), (1.0, "#5a2a3e")]


def Chapter2_4():
    canvas, layers = Outdoors(24, sky=STORM_SKY, stars=40, moon=(3.8, 4.8, 1.3), moonEmoji="1F311",
                              farHills="#2a1630", midHills="#1c0f22", trees=("1F333", 6, (2.4, 3.4)),
                              treeTint="#1a0c22", treeAmount=0.96, ground=("#2a2230", "#211a26", "#18121c"))
    stars, middle, soil = layers["Stars"], layers["Middle"], layers["Ground"]
    Clouds(stars, [(-6.0, 4.5, 2.4), (-2.0, 5.4, 2.0), (7.4, 3.8, 2.2)], "#2c1a36", 0.8)
    Bolt(stars, -3.6, 4.0, 3.6)
    for x, size in ((-6.6, 5.0), (5.6, 4.4), (1.2, 3.2)):
        Emoji(middle, "1F333", x, -2.4, size, "#0a0410", 1.0)
    Fog(soil, -3.4, 0.9, "#6b4a7a", 60, 241)
    _Shadows(soil, [(-6.4, -3.0, 1.3), (-3.6, -2.6, 1.0), (-0.6, -3.1, 1.2), (2.6, -2.8, 0.9), (6.6, -3.0, 1.1)])
    for x, y, size in ((-4.6, -5.0, 1.6), (5.2, -5.3, 1.2)):
        Emoji(soil, "1FAA8", x, y, size, "#2a2030", 0.5)
    Front(canvas, 25, "#06030a")
    canvas.Spot("Shadows", -2.0)
    canvas.Spot("Rock", -4.6)
    return canvas


MIST_SKY = [(0.0, "#1a1a2e"), (0.5, "#3a3a58"), (1.0, "#6a6a86")]


def Chapter2_5():
    canvas, layers = Outdoors(25, sky=MIST_SKY, stars=30, moon=(-4.2, 5.0, 1.2), farHills="#4a4a66", midHills="#33334c",
                              trees=("1F332", 8, (2.0, 3.0)), treeTint="#242438", ground=("#3a3a4e", "#2e2e40", "#242434"))
    stars, far, soil = layers["Stars"], layers["Far"], layers["Ground"]
    Clouds(stars, [(2.5, 4.2, 2.6), (6.5, 5.2, 2.0), (-8.0, 3.6, 2.4)], "#8a8aa6", 0.45)
    Bolt(stars, 5.6, 3.4, 3.0)
    Fog(far, -0.8, 1.0, "#b8b8d8", 90, 251)
    Emoji(soil, "1F3AD", 2.6, -5.3, 0.9)
    Emoji(soil, "1F6E1", -3.0, -5.4, 0.9)
    Fog(soil, -4.4, 0.7, "#c8c8e6", 70, 252, puffs=10)
    Front(canvas, 26, "#14141f")
    canvas.Spot("Mist", 2.6)
    canvas.Spot("Standoff", -3.0)
    return canvas


def Chapter2_6():
    canvas, layers = Outdoors(26, sky=[(0.0, "#050a24"), (0.5, "#16205a"), (1.0, "#3b3f8f")], stars=260,
                              moon=(-1.6, 4.6, 2.0), trees=("1F332", 7, (1.8, 2.6)), landmarkTop=0.5)
    stars, soil = layers["Stars"], layers["Ground"]
    Sparkles(stars, 40, 261, (canvas.left, -1, canvas.right, 6.5))
    Emoji(stars, "2B50", 5.6, 4.2, 0.8, anchor=(0.5, 0.5))
    Hills(soil, -2.9, 0.15, 1, 262, "#27345e", bottom=-3.8)
    for x, height in ((-6.0, 1.4), (-4.9, 1.9), (-3.8, 2.2), (-2.7, 1.9), (-1.6, 1.4)):
        soil.Rect(x - 0.3, -3.3, x + 0.3, -3.3 + height, "#5a6690", 0.12)
        soil.Rect(x - 0.3, -3.3, x - 0.12, -3.3 + height, "#6e7aa6", 0.08)
        Glow(soil, x, -3.3 + height * 0.6, 0.35, "#9fe8ff", 0.7)
        Sparkle(soil, x, -3.3 + height * 0.6, 0.1, "#c8f6ff")
    Emoji(soil, "1F9ED", 2.4, -5.4, 0.8)
    Sparkles(soil, 12, 263, (1.4, -5.2, 3.6, -3.4), ("#fff6b0", "#c8f6ff"))
    Front(canvas, 27)
    canvas.Spot("Compass", 2.4)
    canvas.Spot("StoneCircle", -3.8)
    return canvas


EPISODES = {
    "Chapter1_1": Chapter1_1, "Chapter1_2": Chapter1_2, "Chapter1_3": Chapter1_3, "Chapter1_4": Chapter1_4,
    "Chapter1_5": Chapter1_5, "Chapter1_6": Chapter1_6, "Chapter1_7": Chapter1_7, "Chapter2_1": Chapter2_1,
    "Chapter2_2": Chapter2_2, "Chapter2_3": Chapter2_3, "Chapter2_4": Chapter2_4, "Chapter2_5": Chapter2_5,
    "Chapter2_6": Chapter2_6,
}
