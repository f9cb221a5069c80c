"""Where the generator reads its sources and writes its output."""
from pathlib import Path

CONTENT_DIR = Path(__file__).resolve().parent.parent
REPO_ROOT = CONTENT_DIR.parent.parent
NODE_MODULES = CONTENT_DIR / "node_modules"
EMOJI_IMAGES = NODE_MODULES / "emoji-datasource-google" / "img" / "google" / "64"
EMOJI_LABELS = NODE_MODULES / "emojibase-data"
EMOJI_VECTORS = NODE_MODULES / "@iconify-json" / "noto"
NORMAL_LIST = CONTENT_DIR / "normal.json"
BIG_DIR = CONTENT_DIR / "big"
OUT_DIR = CONTENT_DIR / "out"

ASSETS = REPO_ROOT / "assets"
CATALOGUE_DOCUMENT = ASSETS / "imgInfo.xml"
AWARDS_DIR = ASSETS / "awards"
MENUS_DIR = ASSETS / "menus"
LICENSES_DIR = ASSETS / "licenses"
