"""Contact sheets: every picture enlarged, solution beside colour, so a person can judge them."""
import numpy as np
from PIL import Image, ImageDraw, ImageFont

SHEET_WIDTH = 1600
GAP = 8
LABEL_HEIGHT = 14
# The CJK font is already a build dependency (the game's text pictures use it) and covers every title.
FONT_PATH = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"


def _Font():
    try:
        return ImageFont.truetype(FONT_PATH, 11)
    except OSError:
        return ImageFont.load_default()


def _Enlarged(pixels, cell, bSolution):
    h, w = pixels.shape[:2]
    filled = pixels[..., 3] > 0
    if bSolution:
        rgb = np.where(filled[..., None], 20, 245).astype(np.uint8).repeat(3, axis=2)
    else:
        checker = ((np.indices((h, w)).sum(axis=0) % 2) * 20 + 215).astype(np.uint8)
        rgb = np.where(filled[..., None], pixels[..., :3], checker[..., None])
    img = Image.fromarray(rgb.astype(np.uint8), "RGB").resize((w * cell, h * cell), Image.NEAREST)
    return img


def _TileLines(img, cell, tile, width, height):
    draw = ImageDraw.Draw(img)
    for x in range(tile, width, tile):
        draw.line([(x * cell, 0), (x * cell, height * cell)], fill=(230, 40, 40), width=1)
    for y in range(tile, height, tile):
        draw.line([(0, y * cell), (width * cell, y * cell)], fill=(230, 40, 40), width=1)


def WriteSheet(path, entries, cell):
    """entries: list of (label, pixels HxWx4, tile side). Lays them out in rows, solution left."""
    font = _Font()
    boxes = []
    for label, pixels, tile in entries:
        h, w = pixels.shape[:2]
        pair = Image.new("RGB", (2 * w * cell + GAP, h * cell + LABEL_HEIGHT), (255, 255, 255))
        for i, bSolution in enumerate((True, False)):
            img = _Enlarged(pixels, cell, bSolution)
            _TileLines(img, cell, tile, w, h)
            pair.paste(img, (i * (w * cell + GAP), LABEL_HEIGHT))
        ImageDraw.Draw(pair).text((0, 1), label, fill=(0, 0, 0), font=font)
        boxes.append(pair)
    rows, row, rowWidth = [], [], 0
    for box in boxes:
        if row and rowWidth + box.width > SHEET_WIDTH:
            rows.append(row)
            row, rowWidth = [], 0
        row.append(box)
        rowWidth += box.width + 3 * GAP
    if row:
        rows.append(row)
    height = sum(max(b.height for b in r) + 2 * GAP for r in rows) + GAP
    sheet = Image.new("RGB", (SHEET_WIDTH, max(height, 1)), (200, 205, 210))
    y = GAP
    for r in rows:
        x = GAP
        for box in r:
            sheet.paste(box, (x, y))
            x += box.width + 3 * GAP
        y += max(b.height for b in r) + 2 * GAP
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(path)
