"""The normal award list: per size category, how many further clears each award takes."""
import json

# (category, count, art name); each category's last award takes 20, 15 and 10 clears, and the
# counts of a category never add up to more puzzles than it has.
AWARDS = [
    ("10", 5, "Rug"), ("10", 5, "Stool"), ("10", 10, "Teacup"), ("10", 10, "Clock"), ("10", 15, "Bookshelf"),
    ("10", 15, "Window"), ("10", 20, "Curtain"), ("10", 20, "Mirror"), ("10", 20, "Wardrobe"), ("10", 20, "Bed"),
    ("15", 5, "Fence"), ("15", 10, "Bench"), ("15", 10, "Birdhouse"), ("15", 15, "Swing"), ("15", 15, "Well"),
    ("15", 15, "Gazebo"),
    ("20", 5, "Tulip"), ("20", 10, "Rose"), ("20", 10, "Lily"),
]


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
