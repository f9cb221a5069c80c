"""A backdrop layer in world units and the strokes the story backdrops are painted with.

World y points up, x to the right, as in the game; a layer covers a rectangle of the world at a
given pixel density and is painted at twice that density, then scaled down for smooth edges.
"""
import math
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from .backgrounds import HexColour
from .emoji_vectors import EmojiImage

SUPERSAMPLE = 2


def Rgba(colour, alpha=255):
    if isinstance(colour, str):
        return (*(int(c) for c in HexColour(colour)), alpha)
    return colour if len(colour) == 4 else (*colour, alpha)


def Mix(a, b, t):
    a, b = Rgba(a), Rgba(b)
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(4))


class Layer:
    def __init__(self, name, left, right, bottom, top, pixelsPerUnit, parallax=0.0):
        self.name, self.parallax, self.pixelsPerUnit = name, parallax, pixelsPerUnit
        self.left, self.right, self.bottom, self.top = left, right, bottom, top
        self.scale = pixelsPerUnit * SUPERSAMPLE
        self.image = Image.new("RGBA", (round((right - left) * self.scale), round((top - bottom) * self.scale)))
        self.draw = ImageDraw.Draw(self.image)

    def P(self, x, y):
        return ((x - self.left) * self.scale, (self.top - y) * self.scale)

    def L(self, length):
        return length * self.scale

    def Polygon(self, points, colour):
        self.draw.polygon([self.P(x, y) for x, y in points], fill=Rgba(colour))

    def Ellipse(self, x, y, rx, ry, colour):
        (x0, y0), (x1, y1) = self.P(x - rx, y + ry), self.P(x + rx, y - ry)
        self.draw.ellipse([x0, y0, x1, y1], fill=Rgba(colour))

    def Rect(self, x0, y0, x1, y1, colour, radius=0):
        (a, b), (c, d) = self.P(x0, max(y0, y1)), self.P(x1, min(y0, y1))
        self.draw.rounded_rectangle([a, b, c, d], radius=self.L(radius), fill=Rgba(colour))

    def Line(self, points, colour, width):
        self.draw.line([self.P(x, y) for x, y in points], fill=Rgba(colour), width=max(1, round(self.L(width))),
                       joint="curve")

    def Paste(self, image, x, y, anchor=(0.5, 0.5)):
        """Puts `image` (at this layer's drawing density) with its anchor point at world x, y."""
        px, py = self.P(x, y)
        self.image.alpha_composite(image, (round(px - anchor[0] * image.width), round(py - (1 - anchor[1]) * image.height)))

    def Overlay(self, other):
        self.image.alpha_composite(other)

    def Blank(self):
        return Image.new("RGBA", self.image.size)

    def Finished(self):
        return self.image.resize((self.image.width // SUPERSAMPLE, self.image.height // SUPERSAMPLE), Image.LANCZOS)


def Gradient(width, height, stops):
    """A vertical gradient, `stops` (position from the top 0..1, colour) in order."""
    ys = np.linspace(0, 1, height)
    positions = [p for p, _ in stops]
    colours = np.array([Rgba(c) for _, c in stops], dtype=float)
    column = np.stack([np.interp(ys, positions, colours[:, i]) for i in range(4)], axis=1)
    pixels = np.repeat(column[:, None, :], width, axis=1)
    return Image.fromarray(np.round(pixels).astype(np.uint8), "RGBA")


def Emoji(layer, hexcode, x, y, size, tint=None, amount=1.0, flip=False, anchor=(0.5, 0.0), rotate=0, ramp=None):
    """Emoji `size` world units square with its anchor (default: bottom centre) at x, y; `tint`
    recolours it by `amount` toward a silhouette of that colour, keeping its shape; `ramp` (dark,
    light) repaints it in those two colours by its brightness, keeping its shading."""
    image = EmojiImage(hexcode, max(1, round(layer.L(size))))
    if flip:
        image = image.transpose(Image.FLIP_LEFT_RIGHT)
    if tint is not None:
        image = Tinted(image, tint, amount)
    if ramp is not None:
        image = Ramped(image, *ramp)
    if rotate:
        image = image.rotate(rotate, resample=Image.BICUBIC, expand=True)
    layer.Paste(image, x, y, anchor)


def Tinted(image, colour, amount):
    pixels = np.asarray(image).astype(float)
    target = np.array(Rgba(colour)[:3], dtype=float)
    pixels[..., :3] = pixels[..., :3] * (1 - amount) + target * amount
    return Image.fromarray(np.round(pixels).astype(np.uint8), "RGBA")


def Ramped(image, dark, light):
    pixels = np.asarray(image).astype(float)
    brightness = (pixels[..., :3] @ np.array([0.3, 0.59, 0.11]) / 255)[..., None]
    low, high = np.array(Rgba(dark)[:3], dtype=float), np.array(Rgba(light)[:3], dtype=float)
    pixels[..., :3] = low + (high - low) * np.clip(brightness * 1.25, 0, 1)
    return Image.fromarray(np.round(pixels).astype(np.uint8), "RGBA")


def Glow(layer, x, y, radius, colour, strength=1.0):
    """A soft round light: alpha falls off from the centre to `radius`."""
    side = max(2, round(layer.L(radius * 2)))
    ys, xs = np.mgrid[0:side, 0:side]
    d = np.hypot(xs - side / 2, ys - side / 2) / (side / 2)
    alpha = np.clip(1 - d, 0, 1) ** 2 * 255 * strength
    rgba = np.zeros((side, side, 4), dtype=np.uint8)
    rgba[..., :3] = Rgba(colour)[:3]
    rgba[..., 3] = np.round(alpha).astype(np.uint8)
    layer.Paste(Image.fromarray(rgba, "RGBA"), x, y, (0.5, 0.5))


def Stars(layer, count, seed, bottom, colour="#fff8dc", sparkles=0.08, big=0.045):
    rnd = random.Random(seed)
    for _ in range(count):
        x = rnd.uniform(layer.left, layer.right)
        y = rnd.uniform(bottom, layer.top)
        r = rnd.choice([0.018, 0.022, 0.028, 0.035]) * (1.6 if rnd.random() < 0.1 else 1)
        shade = Mix(colour, "#9fb4ff", rnd.random() * 0.5)
        Glow(layer, x, y, r * 5, shade, 0.35)
        layer.Ellipse(x, y, r, r, shade)
        if rnd.random() < sparkles:
            Sparkle(layer, x, y, big + rnd.random() * 0.06, shade)


def Sparkle(layer, x, y, size, colour):
    """A four-pointed star."""
    thin = size * 0.18
    layer.Polygon([(x, y + size), (x + thin, y + thin), (x + size, y), (x + thin, y - thin), (x, y - size),
                   (x - thin, y - thin), (x - size, y), (x - thin, y + thin)], colour)


def Ridge(layer, base, amplitude, waves, seed, step=0.1):
    """Points of a rolling line across the layer: sums of a few sines about `base`."""
    rnd = random.Random(seed)
    terms = [(rnd.uniform(0.6, 1.0) / (k + 1), rnd.uniform(0.15, 0.5) * (k + 1) * waves / 4, rnd.uniform(0, 6.3))
             for k in range(3)]
    points = []
    x = layer.left - step
    while x <= layer.right + step:
        y = base + amplitude * sum(a * math.sin(f * x + p) for a, f, p in terms)
        points.append((x, y))
        x += step
    return points


def Hills(layer, base, amplitude, waves, seed, colour, bottom=None):
    ridge = Ridge(layer, base, amplitude, waves, seed)
    low = layer.bottom - 1 if bottom is None else bottom
    layer.Polygon(ridge + [(layer.right + 1, low), (layer.left - 1, low)], colour)
    return ridge


def Grass(layer, ridge, colour, seed, height=0.16, density=9):
    """Blades along a ridge line."""
    rnd = random.Random(seed)
    for (x0, y0), (x1, y1) in zip(ridge, ridge[1:]):
        for _ in range(max(1, round(density * (x1 - x0)))):
            t = rnd.random()
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t - 0.02
            h = height * rnd.uniform(0.5, 1.2)
            lean = rnd.uniform(-0.06, 0.06)
            w = 0.025
            layer.Polygon([(x - w, y - 0.03), (x + lean, y + h), (x + w, y - 0.03)], colour)


def Fog(layer, y, thickness, colour, alpha, seed, puffs=14):
    fog = Layer("fog", layer.left, layer.right, layer.bottom, layer.top, layer.pixelsPerUnit)
    rnd = random.Random(seed)
    for _ in range(puffs):
        x = rnd.uniform(layer.left, layer.right)
        fog.Ellipse(x, y + rnd.uniform(-thickness, thickness) * 0.4, rnd.uniform(1.5, 3.5), thickness * rnd.uniform(0.5, 1),
                    Rgba(colour, alpha))
    blurred = fog.image.filter(ImageFilter.GaussianBlur(layer.L(thickness) * 0.5))
    layer.Overlay(blurred)


def Rain(layer, count, seed, colour="#b9c8ff", alpha=90):
    rnd = random.Random(seed)
    for _ in range(count):
        x, y = rnd.uniform(layer.left, layer.right), rnd.uniform(layer.bottom, layer.top)
        length = rnd.uniform(0.25, 0.5)
        layer.Line([(x, y), (x - length * 0.25, y - length)], Rgba(colour, alpha), 0.018)


def Bolt(layer, x, y, length, colour="#fff6b0"):
    rnd = random.Random(round(x * 100))
    points = [(x, y)]
    for _ in range(6):
        x += rnd.uniform(-0.35, 0.35)
        y -= length / 6
        points.append((x, y))
    Glow(layer, points[2][0], points[2][1], length * 0.6, colour, 0.35)
    layer.Line(points, colour, 0.07)
    layer.Line(points, "#ffffff", 0.025)
