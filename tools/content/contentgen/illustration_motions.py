"""The motions an illustration's emoji may have, and the first choice of one for each emoji.

A motion is a loop the game runs on time alone: `period` seconds a cycle, `amount` its size
(a share of the picture's side for moves, degrees for turns, a share of the size for swelling),
`phase` where in the cycle it starts (0-1). The story pictures' illustration files name one per
emoji; `DefaultMotion` is what a new file starts from.
"""
import math

KINDS = {
    # a character or object floating up and down
    "bob": {"period": 2.4, "amount": 0.012},
    # a plant or hanging thing turning a little about its foot
    "sway": {"period": 3.2, "amount": 4.0},
    # a star or sparkle fading and swelling
    "twinkle": {"period": 1.8, "amount": 0.5},
    # a light (moon, sun, lantern, heart) with a soft glow behind it breathing
    "glow": {"period": 3.6, "amount": 0.06},
    # a flyer crossing the picture and turning back: how far, as a share of the side, towards
    # the side with more room
    "cross": {"period": 9.0, "amount": 0.45},
    # a cloud or ghost drifting sideways
    "drift": {"period": 8.0, "amount": 0.03},
    # a quick shake (an alarm clock ringing, a candle flame)
    "shake": {"period": 0.5, "amount": 3.0},
    "still": {"period": 1.0, "amount": 0.0},
}
# Stars of the sky's pattern fade in and out without swelling (their layer covers the picture).
BLINK = "blink"
# Nothing moves closer to the picture's edge than this share of its side.
EDGE = 0.02

_BY_EMOJI = {
    "bob": ["1F467", "1F9F8", "1F9D9", "1F9DA", "1F408", "1F47F", "1F3AD", "1F989", "1F4B0", "1F330"],
    "sway": ["1F332", "1F333", "1F331", "1F337", "1F33C", "1F338", "1F34E", "1F511", "1F5DD", "1F578", "1F9ED",
             "231B", "1F3EE"],
    "twinkle": ["2B50", "1F31F", "2728", "1F48E", "1FA99", "26A1"],
    "glow": ["1F319", "1F311", "2600", "2764", "1F451", "1F383", "1F308", "1F56F", "1F6E1"],
    "cross": ["1F987", "1F98B"],
    "drift": ["2601", "1F47B"],
    "shake": ["23F0"],
}
GLOW_COLOURS = {"2600": "#ffe08a", "1F383": "#ffb25a", "2764": "#ff8a9a", "1F56F": "#ffd27a"}
DEFAULT_GLOW = "#fff3c4"


def DefaultMotion(hexcode, bInSky):
    """The motion a new illustration file gives an emoji; birds fly only where there is sky."""
    if hexcode == "1F426":
        return "cross" if bInSky else "bob"
    for kind, codes in _BY_EMOJI.items():
        if hexcode in codes:
            return kind
    return "still"


def Resolved(entry, hexcode, rect):
    """The motion of one illustration-file entry with every value filled in; `rect` (left, top,
    width, height as shares of the side) is where its emoji rests."""
    kind = entry.get("motion", "still")
    if kind not in KINDS:
        raise ValueError(f"unknown motion {kind!r} for emoji {hexcode}")
    motion = {"kind": kind, "period": entry.get("period", KINDS[kind]["period"]),
              "amount": entry.get("amount", KINDS[kind]["amount"]), "phase": entry.get("phase", 0.0)}
    if kind == "glow":
        motion["colour"] = entry.get("colour", GLOW_COLOURS.get(hexcode, DEFAULT_GLOW))
    if kind == "cross":
        left, right = rect[0] - EDGE, 1 - EDGE - rect[0] - rect[2]
        room = max(left, right, 0.0)
        motion["amount"] = round(min(motion["amount"], room) * (1 if right >= left else -1), 4)
    if kind in ("sway", "shake"):
        motion["amount"] = min(motion["amount"], _TurnRoom(rect))
    if motion["period"] <= 0:
        raise ValueError(f"motion period of emoji {hexcode} must be positive")
    return motion


def _TurnRoom(rect):
    """The largest turn (degrees) about its foot that takes the emoji's top corners no further
    than a cell's worth past an edge it is near, or a tenth of its size past one it already
    crosses."""
    left, top, width, height = rect
    room = min(left, 1 - left - width)
    reach = room + 0.01 if room >= 0 else 0.1 * max(width, height) - 0.002
    if reach >= height:
        return 90.0
    return math.floor(math.degrees(math.asin(max(reach, 0.0) / height)) * 10) / 10
