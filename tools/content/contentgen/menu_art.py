"""The menus' art from emoji: the award shelf (each award as a pixel picture with its glow) and
the menu icons."""
from PIL import Image, ImageFilter

from . import paths
from .awards import AWARDS, AWARD_EMOJI, AwardListText

CELL = 128     # one award picture (and one glow) in the atlas, with room for the glow
PIXELS = 32    # the emoji is redrawn at this many pixels across, then enlarged 3 times
PICTURE = PIXELS * 3
GLOW = (255, 214, 102)


def _Pixelated(emoji):
    small = emoji.resize((PIXELS, PIXELS), Image.LANCZOS)
    alpha = small.getchannel("A").point(lambda a: 255 if a >= 110 else 0)
    small.putalpha(alpha)
    picture = Image.new("RGBA", (CELL, CELL), (0, 0, 0, 0))
    margin = (CELL - PICTURE) // 2
    picture.paste(small.resize((PICTURE, PICTURE), Image.NEAREST), (margin, margin))
    return picture


def _Glow(picture):
    silhouette = picture.getchannel("A").filter(ImageFilter.MaxFilter(11)).filter(ImageFilter.GaussianBlur(9))
    glow = Image.new("RGBA", picture.size, GLOW + (0,))
    glow.putalpha(silhouette)
    return glow


def AwardAtlas(source):
    """Row 0: the pictures in award-list order; row 1: their glows."""
    atlas = Image.new("RGBA", (CELL * len(AWARDS), CELL * 2), (0, 0, 0, 0))
    for i, (_, _, name) in enumerate(AWARDS):
        picture = _Pixelated(source.Image(AWARD_EMOJI[name]))
        atlas.paste(picture, (i * CELL, 0))
        atlas.paste(_Glow(picture), (i * CELL, CELL))
    return atlas


# The menu icons in atlas order (the scenes address them by position).
ICON_EMOJI = [
    "1F3E0",       # house: home
    "1F447",       # hand pointing down: first-run guidance
    "2699-FE0F",   # gear: options
    "1F5FA-FE0F",  # map: journey
    "1F4D6",       # open book: story
    "270F-FE0F",   # pencil: a puzzle left half done
    "1F9E9",       # puzzle piece: a puzzle not started
    "1F381",       # wrapped gift: an award completed in the stage list
    "1F408",       # cat: the hub's resident, who leads the way to the stage lists
]


def IconAtlas(source):
    atlas = Image.new("RGBA", (CELL * len(ICON_EMOJI), CELL), (0, 0, 0, 0))
    for i, code in enumerate(ICON_EMOJI):
        atlas.paste(_Pixelated(source.Image(code)), (i * CELL, 0))
    return atlas


def WriteMenuArt(source):
    paths.AWARDS_DIR.mkdir(parents=True, exist_ok=True)
    (paths.AWARDS_DIR / "normal_award_list.json").write_text(AwardListText(), encoding="utf-8")
    AwardAtlas(source).save(paths.AWARDS_DIR / "shelf.png", optimize=True)
    paths.MENUS_DIR.mkdir(parents=True, exist_ok=True)
    IconAtlas(source).save(paths.MENUS_DIR / "icons.png", optimize=True)


if __name__ == "__main__":
    from .emoji_source import EmojiSource
    WriteMenuArt(EmojiSource())
