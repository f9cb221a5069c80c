"""Regenerates the puzzle catalogue: pictures, atlases, document, award list, licences, sheets."""
import argparse
import sys

from . import paths
from .atlas import Pack, WriteAtlas
from .menu_art import WriteMenuArt
from .awards import AwardFaults
from .big_pictures import PART_ONE, BuildBigPictures
from .catalogue import CatalogueText
from .contact_sheet import WriteSheet
from .emoji_source import EmojiSource
from .font_coverage import MissingCharacters
from .illustration_art import LoadMotions, WriteIllustrations, WriteStarterMotions
from .licenses import WriteLicenses
from .normal_pictures import CATEGORIES, UNIT_TOTALS, BuildCategory
from .report import Report
from .rules import FillRatio, Tiles
from .solver import FindSolver, Solver

NORMAL_ATLAS = "catalogue/normal"
BIG_ATLAS = "catalogue/big"
NORMAL_CODE = "2"
BIG_CODE = "1"


def _Summary(name, pictures):
    ratios = [FillRatio(t) for p in pictures for t in Tiles(p.pixels[..., 3] > 0, p.size)]
    if not ratios:
        print(f"  {name}: no pictures")
        return
    units = sum(p.across * p.down for p in pictures)
    cut = sum(1 for p in pictures if p.across * p.down > 1)
    print(f"  {name}: {len(pictures)} pictures ({cut} cut), {units} tiles, fill ratio "
          f"min {min(ratios):.2f} mean {sum(ratios) / len(ratios):.2f} max {max(ratios):.2f}")


def _Sheets(normal, big):
    for category, (_, size) in CATEGORIES.items():
        chosen = [p for p in normal if p.size == size]
        WriteSheet(paths.OUT_DIR / f"normal_{category}.png",
                   [(f"{p.key} {p.titles['en']}", p.pixels, p.size) for p in chosen], 6 if size == 10 else 4)
    for part, bPartOne in (("part1", True), ("part2", False)):
        chosen = [p for p in big if (p.key in PART_ONE) == bPartOne]
        WriteSheet(paths.OUT_DIR / f"big_{part}.png",
                   [(f"{p.key} {p.titles['en']}", p.pixels, p.size) for p in chosen], 3)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--solver", help="path of pixeltale-solve (default: newest build*/bin/pixeltale-solve)")
    args = parser.parse_args()

    try:
        solver = Solver(FindSolver(args.solver))
    except FileNotFoundError as error:
        print(f"error: {error}", file=sys.stderr)
        return 2
    print(f"solver: {solver.path}")
    emoji = EmojiSource()
    normalReport, bigReport = Report(), Report()

    faults = AwardFaults(UNIT_TOTALS)
    normal = []
    for category in CATEGORIES:
        try:
            normal += BuildCategory(category, emoji, solver, normalReport)
        except RuntimeError as error:
            faults.append(str(error))
    big, failing, compositions = BuildBigPictures(emoji, solver, bigReport)
    for spec, _, _ in compositions.values():
        if WriteStarterMotions(spec):
            print(f"  wrote big/{spec['key']}.illustration.json with the default motions: look at them")
        try:
            LoadMotions(spec)
        except (OSError, ValueError, KeyError) as error:
            faults.append(f"illustration of {spec['key']}: {error}")

    if failing:
        faults.append(f"{sum(len(t) for t in failing.values())} story picture tiles still break a rule")

    print("normal pictures:")
    for category, (_, size) in CATEGORIES.items():
        _Summary(category, [p for p in normal if p.size == size])
    print(f"  style retries {normalReport.retries}, rejected {len(normalReport.rejects)}")
    for line in normalReport.rejects:
        print(f"    rejected {line}")
    print("story pictures:")
    for size in (10, 15, 20):
        _Summary(str(size), [p for p in big if p.size == size])
    print(f"  tile redraws {bigReport.retries}, broken tiles {len(bigReport.rejects)}")
    for key, offset in sorted(bigReport.moved.items()):
        print(f"    {key}: emoji moved by {offset} cells to make every tile solvable")
    for line in bigReport.rejects:
        print(f"    broken {line}")
    print(f"solver runs: {solver.calls}")

    _Sheets(normal, big)
    if faults:
        for fault in faults:
            print(f"error: {fault}", file=sys.stderr)
        return 1

    WriteAtlas(paths.ASSETS / f"{NORMAL_ATLAS}.png", Pack(normal))
    WriteAtlas(paths.ASSETS / f"{BIG_ATLAS}.png", Pack(big))
    document = CatalogueText([(NORMAL_ATLAS, NORMAL_CODE, normal), (BIG_ATLAS, BIG_CODE, big)])
    paths.CATALOGUE_DOCUMENT.write_text(document, encoding="utf-8")
    WriteMenuArt(emoji)
    print(f"illustrations: {WriteIllustrations(compositions, emoji)} layer images")
    WriteLicenses()
    print(f"wrote {paths.CATALOGUE_DOCUMENT.relative_to(paths.REPO_ROOT)} and its atlases; sheets in "
          f"{paths.OUT_DIR.relative_to(paths.REPO_ROOT)}")
    missing = MissingCharacters(normal + big)
    if missing:
        print(f"warning: the game's font lacks {''.join(missing)}; rerun tools/font/make_font_subset")
    return 0


if __name__ == "__main__":
    sys.exit(main())
