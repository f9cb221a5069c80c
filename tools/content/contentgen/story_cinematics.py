"""The backdrops of the intros, the cut scenes and the endings."""
from .story_canvas import SIDE_REACH, Canvas
from .story_episodes import Bedroom
from .story_outdoors import Front, Outdoors
from .story_paint import Bolt, Emoji, Glow, Grass, Hills, Mix, Sparkle, Stars
from .story_places import Clouds, Flowers, Moon, Sky, Sparkles, Sun, TreeLine

# CutScene1's camera starts with the view's left edge here and goes down by half a screen; a
# 16:9 landscape screen sees 26 units from there to the right.
CUT1_LEFT = -5.475
CUT1_RIGHT = 21.0


def Intro1():
    canvas = Canvas()
    room, walls, floor = Bedroom(canvas, wall=[(0.0, "#121430"), (1.0, "#22264e")], stripe="#1c2048",
                                 window=(-1.6, 2.0), rain=True)
    Bolt(walls, -2.0, 3.4, 2.4)
    Glow(walls, -1.6, 2.0, 6.0, "#c8d4ff", 0.25)
    Emoji(floor, "1F6CF", 1.9, -5.0, 4.2)
    canvas.Spot("Bed", 1.9)
    return canvas


def Intro2():
    canvas, layers = Outdoors(72, stars=260, moon=(2.4, 3.6, 2.0), trees=("1F332", 12, (1.4, 2.2)))
    middle = layers["Middle"]
    Emoji(middle, "1F3E0", -1.8, -2.2, 2.6, "#161d3c", 0.55)
    Glow(middle, -1.5, -1.2, 0.7, "#ffd27a", 0.8)
    Sparkles(layers["Stars"], 30, 721, (-9, 0, 9, 7))
    return canvas


def CutScene1():
    canvas = Canvas(top=7.3, bottom=-14.6, left=CUT1_LEFT - SIDE_REACH, right=CUT1_RIGHT)
    sky = canvas.Layer("Sky", pixelsPerUnit=25)
    Sky(sky, [(0.0, "#070b26"), (0.35, "#141c4a"), (0.7, "#28336e"), (1.0, "#3b3f7a")], stars=0)
    stars = canvas.Layer("Stars", bottom=-8.0, pixelsPerUnit=50)
    Stars(stars, 420, 811, -8.0)
    Moon(stars, -1.4, 3.4, 2.2)
    Clouds(stars, [(-3.8, 1.0, 2.2), (2.6, -1.6, 2.6), (6.5, 2.2, 2.0), (-2.5, -5.5, 2.8), (4.5, -6.4, 2.4)],
           "#4a5290", 0.6)
    land = canvas.Layer("Far", top=-3.5, pixelsPerUnit=50)
    Hills(land, -7.4, 0.5, 3, 812, "#1e2752")
    TreeLine(land, "1F332", 16, 818, -7.2, (1.2, 2.0), "#141b3e", 0.85)
    Hills(land, -9.4, 0.5, 2, 819, "#24305e")
    ground = canvas.Layer("Ground", top=-6.0)
    ridge = Hills(ground, -10.8, 0.25, 3, 813, "#2f5a2a")
    Hills(ground, -11.8, 0.2, 2, 814, "#244522")
    Hills(ground, -13.4, 0.2, 2, 815, "#1b3319")
    Grass(ground, ridge, "#3d6a36", 816, 0.18, 10)
    TreeLine(ground, "1F332", 5, 817, -10.6, (1.8, 2.6), "#141c38", 0.7, spread=(4.5, 15.5))
    Emoji(ground, "1F3E1", 1.2, -11.3, 3.4)
    Glow(ground, 1.0, -9.9, 1.6, "#ffd27a", 0.6)
    ground.Line([(1.2, -11.2), (0.4, -12.3), (-1.2, -13.4), (-3.5, -14.5)], "#c9a673", 0.5)
    canvas.Spot("Left", CUT1_LEFT + 1.0, -12.0)
    canvas.Spot("Centre", 0.0, -12.0)
    canvas.Spot("Right", 3.0, -12.0)
    canvas.Spot("House", 1.2, -11.3)
    canvas.Spot("Moon", -1.4, 3.4)
    return canvas


def CutScene2():
    canvas, layers = Outdoors(82, moon=(-2.6, 4.4, 1.4), trees=("1F333", 7, (2.2, 3.2)), landmarkTop=5.6)
    soil = layers["Ground"]
    soil.Rect(2.6, -2.8, 8.6, 2.4, "#3a3050")
    for y in range(-2, 3):
        soil.Rect(2.6, y - 0.03, 8.6, y + 0.03, "#332a48")
    soil.Polygon([(2.0, 2.3), (5.6, 5.4), (9.2, 2.3)], "#5a2e3a")
    soil.Rect(7.2, 3.0, 7.9, 4.9, "#4a2630")
    Glow(soil, 5.6, 0.6, 2.6, "#ffd27a", 0.45)
    soil.Rect(4.4, -0.6, 6.8, 1.8, "#ffd98a", 0.1)
    soil.Rect(5.54, -0.6, 5.66, 1.8, "#3a3050")
    soil.Rect(4.4, 0.54, 6.8, 0.66, "#3a3050")
    soil.Rect(4.2, -0.8, 7.0, -0.6, "#6a5a80", 0.05)
    Emoji(soil, "1F333", -5.2, -3.0, 6.0, "#1a2a3c", 0.5)
    Emoji(soil, "1F33B", 2.6, -5.2, 1.0)
    Front(canvas, 83)
    canvas.Spot("Window", 5.6, -0.8)
    canvas.Spot("Tree", -5.2, 0.6)
    return canvas


def CutScene3():
    canvas, layers = Outdoors(83, sky=[(0.0, "#14163e"), (0.5, "#2a2a60"), (1.0, "#4a3a78")], moon=(0.8, 4.8, 1.3),
                              trees=None, farHills="#33306a", midHills="#26244c")
    stars, middle, soil = layers["Stars"], layers["Middle"], layers["Ground"]
    TreeLine(middle, "1F333", 4, 831, -2.0, (3.0, 4.2), "#2a1f48", 0.5, spread=(canvas.left, -3.5))
    TreeLine(middle, "1F332", 4, 832, -2.0, (2.2, 3.0), "#141c38", 0.8, spread=(2.5, canvas.right))
    Sparkles(middle, 40, 833, (canvas.left, -2.5, -3.0, 3.0))
    Glow(soil, 5.4, -3.2, 2.4, "#fff2b8", 0.55)
    Emoji(soil, "1F6AA", 5.4, -4.8, 3.8)
    for i in range(9):
        x = 3.6 - i * 1.3
        soil.Ellipse(x, -4.8 - 0.1 * (i % 2), 0.42, 0.16, Mix("#d9c08a", "#b98fe0", i / 8))
        Sparkle(soil, x + 0.4, -4.3, 0.1, "#fff6b0")
    Front(canvas, 84)
    canvas.Spot("Door", 5.4)
    canvas.Spot("Path", 0.0)
    canvas.Spot("Forest", -5.6)
    return canvas


def Ending():
    canvas, layers = Outdoors(91, sky=[(0.0, "#7fb6ff"), (0.5, "#ffd6a0"), (0.85, "#ffb08a"), (1.0, "#ff9a8a")],
                              stars=0, moon=None, farHills="#c79ab8", midHills="#7fae76", treeTint="#5e8f5a",
                              trees=("1F333", 6, (2.2, 3.0)), ground=("#6fb05a", "#5c9a4c", "#4c843f"))
    stars, soil = layers["Stars"], layers["Ground"]
    Sun(stars, 0.6, 2.6, 2.2)
    Clouds(stars, [(-5.0, 4.6, 2.0), (4.2, 5.0, 1.6), (7.8, 3.4, 1.4)], "#fff4f0", 0.25)
    for x, y in ((-3.0, 3.4), (3.6, 2.6)):
        Emoji(stars, "1F426", x, y, 0.9, anchor=(0.5, 0.5), flip=x > 0)
    Flowers(soil, 46, 911, (canvas.left, -6.6, canvas.right, -3.0))
    return canvas


def Ending2():
    canvas, layers = Outdoors(92, sky=[(0.0, "#0a0a30"), (0.45, "#2a2a7a"), (0.8, "#6a5aa8"), (1.0, "#e6a0c0")],
                              stars=300, moon=(0.0, 3.6, 2.8), trees=("1F332", 9, (1.8, 2.6)))
    stars, middle = layers["Stars"], layers["Middle"]
    for x, y in ((-5.0, 5.6), (4.6, 4.8)):
        stars.Line([(x, y), (x + 2.2, y + 0.9)], (255, 246, 200, 120), 0.05)
        Sparkle(stars, x, y, 0.22, "#fff6b0")
    Sparkles(stars, 50, 921, (-9, -1, 9, 7))
    Hills(middle, -1.8, 0.3, 1, 922, "#202a58", bottom=-3.0)
    Emoji(middle, "1F3E0", -2.4, -1.9, 2.2, "#161d3c", 0.5)
    Glow(middle, -2.2, -1.0, 0.7, "#ffd27a", 0.8)
    trail = [(-2.0, -0.4), (-1.2, 0.8), (-0.8, 2.0), (-0.3, 3.0)]
    for x, y in trail:
        Glow(stars, x, y, 0.4, "#fff6b0", 0.6)
        Sparkle(stars, x, y, 0.14, "#fff6b0")
    return canvas


CINEMATICS = {
    "Intro1": Intro1, "Intro2": Intro2, "CutScene1": CutScene1, "CutScene2": CutScene2, "CutScene3": CutScene3,
    "Ending": Ending, "Ending2": Ending2,
}
