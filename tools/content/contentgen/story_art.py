"""Writes the story scenes' art into assets/story/: the cast, the backdrops and story_art.json."""
import json

from .paths import ASSETS
from .story_cast import DrawCast

STORY_DIR = ASSETS / "story"
MANIFEST = STORY_DIR / "story_art.json"


def _Save(image, relative):
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, optimize=True)
    return relative


def _WriteCast():
    entries = {}
    for name, parts in DrawCast().items():
        base = f"story/cast/{name.lower()}"
        entry = {"body": _Save(parts["body"], f"{base}.png"), "shadowWidth": parts["shadowWidth"]}
        if parts["lids"] is not None:
            entry["lids"] = _Save(parts["lids"], f"{base}_lids.png")
        if parts["glow"] is not None:
            entry["glow"] = _Save(parts["glow"], f"{base}_glow.png")
            entry["glowPad"] = parts["glowPad"]
        entries[name] = entry
    return entries


def main():
    manifest = {"scenes": {}, "cast": _WriteCast()}
    MANIFEST.parent.mkdir(parents=True, exist_ok=True)
    MANIFEST.write_text(json.dumps(manifest, indent=1, sort_keys=True) + "\n", encoding="utf-8")
    print(f"story art: {len(manifest['cast'])} characters, {len(manifest['scenes'])} backdrops")


if __name__ == "__main__":
    main()
