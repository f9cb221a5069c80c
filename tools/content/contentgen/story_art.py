"""Writes the story scenes' art into assets/story/: the cast, the backdrops and story_art.json.

    /usr/bin/python3 -m contentgen.story_art [SCENE ...]   (from tools/content; default: all)
"""
import json
import sys

from . import qoi
from .paths import ASSETS, OUT_DIR
from .story_cast import DrawCast
from .story_cinematics import CINEMATICS
from .story_episodes import EPISODES

STORY_DIR = ASSETS / "story"
MANIFEST = STORY_DIR / "story_art.json"
SCENES = {**EPISODES, **CINEMATICS}


def _Save(image, relative):
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".qoi":
        path.write_bytes(qoi.Encode(image))
    else:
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


def _WriteScene(name, canvas):
    """The scene's manifest entry, and its layers' pictures for the preview. The backdrops are QOI
    files: each is decoded as its scene starts, and QOI decodes several times faster than PNG."""
    layers, images = [], []
    for layer in canvas.layers:
        image = layer.Finished()
        images.append(image)
        layers.append({
            "name": layer.name,
            "image": _Save(image, f"story/backdrops/{name}/{layer.name.lower()}.qoi"),
            "centre": [round((layer.left + layer.right) / 2, 3), round((layer.bottom + layer.top) / 2, 3)],
            "pixelsPerUnit": layer.pixelsPerUnit,
            "parallax": layer.parallax,
        })
    return {"width": canvas.width, "top": canvas.top, "bottom": canvas.bottom, "layers": layers,
            "spots": {k: list(v) for k, v in canvas.spots.items()}}, images


def _Preview(name, entry, images):
    """The layers flattened at camera x = 0, for a quick look without the game."""
    from PIL import Image
    ppu = 50
    width = round((canvasWidth := entry["width"] + 6.4) * ppu)
    height = round((entry["top"] - entry["bottom"] + 3.4) * ppu)
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 255))
    for layer, image in zip(entry["layers"], images):
        image = image.convert("RGBA")
        scale = ppu / layer["pixelsPerUnit"]
        image = image.resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS)
        cx, cy = layer["centre"]
        x = round((cx + canvasWidth / 2) * ppu - image.width / 2)
        y = round((entry["top"] + 1.7 - cy) * ppu - image.height / 2)
        sheet.alpha_composite(image, (max(0, x), max(0, y)))
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    sheet.save(OUT_DIR / f"story_{name}.png")


def main(argv):
    chosen = argv or list(SCENES)
    unknown = [n for n in chosen if n not in SCENES]
    if unknown:
        print(f"error: no such story scene: {', '.join(unknown)}", file=sys.stderr)
        return 2
    manifest = json.loads(MANIFEST.read_text(encoding="utf-8")) if MANIFEST.exists() else {"scenes": {}}
    manifest["cast"] = _WriteCast()
    for name in chosen:
        manifest["scenes"][name], images = _WriteScene(name, SCENES[name]())
        _Preview(name, manifest["scenes"][name], images)
        print(f"  {name}: {len(manifest['scenes'][name]['layers'])} layers")
    MANIFEST.parent.mkdir(parents=True, exist_ok=True)
    MANIFEST.write_text(json.dumps(manifest, indent=1, sort_keys=True) + "\n", encoding="utf-8")
    print(f"story art: {len(manifest['cast'])} characters, {len(manifest['scenes'])} backdrops")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
