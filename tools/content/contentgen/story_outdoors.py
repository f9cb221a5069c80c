"""The open-air layers most story backdrops share: sky, far hills, a tree line, the ground."""
from .story_canvas import Canvas
from .story_paint import Emoji, Glow, Grass, Hills, Mix, Stars
from .story_places import Moon, Sky, TreeLine

NIGHT = [(0.0, "#0b1030"), (0.45, "#1c2556"), (0.8, "#33407a"), (1.0, "#4a4f8a")]
GREEN = ("#2f5a2a", "#244522", "#1b3319")


def Outdoors(seed, sky=NIGHT, stars=160, moon=(5.2, 4.6, 1.5), farHills="#27305f", midHills="#1f2a4a",
             ground=GREEN, trees=("1F332", 9, (2.2, 3.4)), treeTint="#141c38", groundTop=-2.6, width=16.8,
             moonEmoji="1F319", landmarkTop=None, treeAmount=0.82, **reach):
    """A night landscape; returns the canvas and its layers by name, to paint on further. The
    "Ground" layer stays put as the camera moves, so whatever a character stands at or sits on is
    painted there: `landmarkTop` raises its top for a tall landmark (a great tree, a fountain)."""
    canvas = Canvas(width, **reach)
    layers = {}
    layers["Sky"] = canvas.Layer("Sky", pixelsPerUnit=25, parallax=0.95)
    Sky(layers["Sky"], sky)
    layers["Stars"] = canvas.Layer("Stars", bottom=-3, pixelsPerUnit=50, parallax=0.85)
    if stars:
        Stars(layers["Stars"], stars, seed, -1.5)
    if moon:
        Moon(layers["Stars"], *moon, hexcode=moonEmoji)
    layers["Far"] = canvas.Layer("Far", top=3.0, pixelsPerUnit=50, parallax=0.55)
    Hills(layers["Far"], groundTop + 1.6, 0.7, 3, seed + 1, farHills)
    layers["Middle"] = canvas.Layer("Middle", top=5.0, parallax=0.25)
    middle = layers["Middle"]
    ridge = Hills(middle, groundTop + 0.6, 0.35, 4, seed + 2, midHills)
    if trees:
        hexcode, count, sizes = trees
        TreeLine(middle, hexcode, count, seed + 3, groundTop + 0.7, sizes, treeTint, treeAmount)
    Grass(middle, ridge, Mix(midHills, "#000000", 0.2), seed + 4, 0.12, 5)
    layers["Ground"] = canvas.Layer("Ground", top=max(groundTop + 1.2, landmarkTop or groundTop))
    soil = layers["Ground"]
    edge = Hills(soil, groundTop, 0.18, 5, seed + 5, ground[0])
    Hills(soil, groundTop - 0.9, 0.25, 3, seed + 6, ground[1])
    Hills(soil, groundTop - 2.6, 0.3, 2, seed + 7, ground[2])
    Grass(soil, edge, Mix(ground[0], "#ffffff", 0.12), seed + 8, 0.18, 10)
    return canvas, layers


def Front(canvas, seed, colour="#0a1220", hexcode="1F33F", size=1.8):
    """Dark leaves in the bottom corners, sliding a little against the camera."""
    front = canvas.Layer("Front", top=canvas.bottom + 3.0, parallax=-0.2)
    for x, flip in ((canvas.left + 1.2, False), (canvas.left + 2.6, True), (canvas.right - 1.2, True),
                    (canvas.right - 2.8, False), (-1.2, False)):
        Emoji(front, hexcode, x, canvas.bottom - 1.0, size * (0.7 if x == -1.2 else 1), colour, 0.9, flip=flip)
    return front


def Lantern(layer, x, y, colour="#ffcf7a", radius=1.6):
    Glow(layer, x, y, radius, colour, 0.55)
