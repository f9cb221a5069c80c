"""Ships the licences of the source art and labels, and a credits file saying what we changed."""
import json
import shutil

from .paths import LICENSES_DIR, NODE_MODULES

APACHE = "/usr/share/common-licenses/Apache-2.0"

CREDITS = """Pixeltale puzzle pictures: credits

The puzzle pictures in assets/catalogue/ are derived from the Noto Emoji images by Google,
licensed under the Apache License, Version 2.0 (Apache-2.0.txt), as packaged in the npm package
emoji-datasource-google {datasource} (packaging and data: MIT licence, emoji-datasource-MIT.txt).
Changes made: the images were scaled down to puzzle size, reduced to a few colours, had detail
pixels removed to make them readable as picture-logic puzzles, and were combined with drawn
backgrounds into the story pictures. The award pictures in assets/awards/shelf.png and the menu
icons in assets/menus/icons.png are the same Noto Emoji images, redrawn as 32-pixel pictures and
enlarged, with glows drawn from their outlines.

The picture titles of the normal puzzles come from the emoji labels of the npm package
emojibase-data {emojibase}, licensed under the MIT licence (emojibase-data-MIT.txt).

The story scenes' characters and the emoji in their backdrops (assets/story/) are drawn from the
Noto Emoji vector outlines by Google (Apache-2.0.txt), as packaged in the npm package
@iconify-json/noto {vectors} (Apache-2.0). Changes made: drawn at the sizes the scenes need, the
girl given a nightgown, arms and feet, eyelids and glows drawn over them, and in the backdrops
recoloured into silhouettes and combined with drawn skies, hills, rooms and ground.

The story picture titles and story texts were written for Pixeltale.
"""


def _Version(package):
    with open(NODE_MODULES / package / "package.json", encoding="utf-8") as f:
        return json.load(f)["version"]


def WriteLicenses():
    LICENSES_DIR.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(APACHE, LICENSES_DIR / "Apache-2.0.txt")
    shutil.copyfile(NODE_MODULES / "emoji-datasource-google" / "LICENSE", LICENSES_DIR / "emoji-datasource-MIT.txt")
    shutil.copyfile(NODE_MODULES / "emojibase-data" / "LICENSE", LICENSES_DIR / "emojibase-data-MIT.txt")
    text = CREDITS.format(datasource=_Version("emoji-datasource-google"), emojibase=_Version("emojibase-data"),
                          vectors=_Version("@iconify-json/noto"))
    (LICENSES_DIR / "CREDITS.txt").write_text(text, encoding="utf-8")
