"""Checks puzzles with the project's line solver (pixeltale-solve) in packs of many at once."""
import re
import subprocess
from pathlib import Path

from .paths import REPO_ROOT

_RESULT = re.compile(r"^puzzle (\d+) (.*) (\d+)x(\d+) solved=(yes|no) steps=(\d+) time_ms=(\S+) goal=(\w+)$")


def FindSolver(explicit=None):
    if explicit:
        path = Path(explicit)
        if not path.is_file():
            raise FileNotFoundError(f"solver not found at {path}")
        return path
    found = sorted(REPO_ROOT.glob("build*/bin/pixeltale-solve"), key=lambda p: p.stat().st_mtime, reverse=True)
    if not found:
        raise FileNotFoundError("pixeltale-solve not found in build*/bin; build it or pass --solver")
    return found[0]


def Runs(line):
    runs, count = [], 0
    for cell in line:
        if cell:
            count += 1
        elif count:
            runs.append(count)
            count = 0
    if count:
        runs.append(count)
    return runs or [0]


def NonText(title, filled):
    """filled: 2D bool array, row 0 at the top."""
    h, w = filled.shape
    lines = [f"title {title}", f"width {w}", f"height {h}", "rows"]
    lines += [",".join(map(str, Runs(filled[y]))) for y in range(h)]
    lines.append("columns")
    lines += [",".join(map(str, Runs(filled[:, x]))) for x in range(w)]
    lines.append("goal")
    lines += ["".join("1" if c else "0" for c in filled[y]) for y in range(h)]
    return "\n".join(lines) + "\n"


class Solver:
    def __init__(self, path):
        self.path = Path(path)
        self.calls = 0

    def SolvedUniquely(self, grids):
        """grids: list of 2D bool arrays. True where line logic alone reproduces exactly the grid."""
        if not grids:
            return []
        self.calls += 1
        text = "====\n".join(NonText(f"p{i}", g) for i, g in enumerate(grids))
        done = subprocess.run([str(self.path), "-"], input=text, capture_output=True, text=True, check=False)
        verdicts = {}
        for line in done.stdout.splitlines():
            match = _RESULT.match(line.strip())
            if match:
                verdicts[int(match.group(1))] = match.group(5) == "yes" and match.group(8) == "match"
        if len(verdicts) != len(grids):
            raise RuntimeError(f"solver answered {len(verdicts)} of {len(grids)} puzzles "
                               f"(exit {done.returncode}): {done.stderr.strip()[:500]}")
        return [verdicts[k] for k in sorted(verdicts)]
