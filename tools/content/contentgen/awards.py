"""The normal award list: per size category, how many further clears each award takes."""
import json

# (category, count, art name); each category's last award takes 20, 15 and 10 clears, and the
# counts of a category never add up to more puzzles than it has.
AWARDS = [
    ("10", 5, "Teddy"), ("10", 5, "Chair"), ("10", 10, "Teacup"), ("10", 10, "Clock"), ("10", 15, "Books"),
    ("10", 15, "Window"), ("10", 20, "Plant"), ("10", 20, "Mirror"), ("10", 20, "Couch"), ("10", 20, "Bed"),
    ("15", 5, "Sprout"), ("15", 10, "Nest"), ("15", 10, "Ladybug"), ("15", 15, "Kite"), ("15", 15, "Fountain"),
    ("15", 15, "Tent"),
    ("20", 5, "Tulip"), ("20", 10, "Rose"), ("20", 10, "Sunflower"),
]

# The emoji each award's shelf picture is drawn from.
AWARD_EMOJI = {
    "Teddy": "1F9F8", "Chair": "1FA91", "Teacup": "1F375", "Clock": "1F570-FE0F", "Books": "1F4DA",
    "Window": "1FA9F", "Plant": "1FAB4", "Mirror": "1FA9E", "Couch": "1F6CB-FE0F", "Bed": "1F6CF-FE0F",
    "Sprout": "1F331", "Nest": "1FABA", "Ladybug": "1F41E", "Kite": "1FA81", "Fountain": "26F2", "Tent": "26FA",
    "Tulip": "1F337", "Rose": "1F339", "Sunflower": "1F33B",
}


def AwardFaults(totals):
    faults = []
    for category, total in totals.items():
        counts = [c for cat, c, _ in AWARDS if cat == category]
        if sum(counts) > total:
            faults.append(f"awards of {category} need {sum(counts)} clears, only {total} exist")
    lasts = {cat: c for cat, c, _ in AWARDS}
    if lasts != {"10": 20, "15": 15, "20": 10}:
        faults.append(f"last award counts are {lasts}")
    return faults


def AwardListText():
    entries = [{"Category": cat, "Count": count, "ImageName": name} for cat, count, name in AWARDS]
    return json.dumps(entries, indent=2) + "\n"
