#!/usr/bin/python3
"""The game's page in a real browser (headless Chromium): the page loads, its first screen matches
the headless runner's screenshot of the same scene, a touch drag fills a run of the board and
the board survives a reload, a second tab takes the progress over from the first, the game's
quit leaves the page after a reload, and where the browser refuses storage the game plays on and
says so. With --measure it also reports the page's transferred size, the
time to the first frame of a cached load and the time a dragging frame takes at 1080x1920; those
are measurements, printed, never asserted."""

import argparse
import functools
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "web"))
sys.path.insert(0, HERE)

import devtools  # noqa: E402
import png  # noqa: E402
import serve  # noqa: E402

# The window test's tolerance: animations may sit a frame apart, edges and bilinear sampling may
# round differently; a missing or misplaced element is far above it.
MAX_MEAN_DIFFERENCE = 0.25
SCREEN = (360, 640)
PUZZLE = 1001
FIRST_SCENE = "Preprocessing"

BOARD_STATE = """(function() {
  if (!Module._pixeltale_web_dump_state) return null;
  var text = Module.UTF8ToString(Module._pixeltale_web_dump_state());
  if (!text) return null;
  var state = JSON.parse(text);
  return state.ingame && state.ingame.bPlayingGame ? state : null;
})()"""


class Failure(Exception):
    pass


def start_server(site):
    handler = functools.partial(serve.PageHandler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def check(condition, message):
    if not condition:
        raise Failure(message)


def first_screen(browser, base, headless, out):
    browser.navigate(base + "?frames=90")
    browser.wait_for("Module.pixeltaleStopped", what="the page to run 90 frames")
    shot = os.path.join(out, "first-screen-browser.png")
    with open(shot, "wb") as file:
        file.write(browser.screenshot_png())
    reference = os.path.join(out, "first-screen-headless.png")
    with tempfile.TemporaryDirectory() as data:
        status = subprocess.run([headless, "--screen", f"{SCREEN[0]}x{SCREEN[1]}", "--frames", "90",
                                 "--screenshot", reference, "--data-dir", data], capture_output=True).returncode
    check(status == 0, f"the headless runner failed with status {status}")
    mean, largest = png.mean_difference(png.decode(open(shot, "rb").read()), png.decode(open(reference, "rb").read()))
    print(f"first screen: mean difference {mean:.3f}, max {largest} (browser {shot}, headless {reference})")
    check(mean <= MAX_MEAN_DIFFERENCE, f"the browser's first screen differs from the headless one: mean {mean:.3f}")


def board(browser):
    return browser.wait_for(BOARD_STATE, what="the puzzle board")


def determined_run(state):
    """Cells of the first run of a line whose clue fixes every cell, the longest such run."""
    size, best = state["ingame"]["size"], []
    for kind in ("rows", "cols"):
        for index, clue in enumerate(state["ingame"][kind]):
            runs = [n for n in clue if n > 0]
            if not runs or sum(runs) + len(runs) - 1 != size or runs[0] <= len(best):
                continue
            best = [(i, index) if kind == "rows" else (index, i) for i in range(runs[0])]
    check(len(best) >= 2, "the puzzle has no line whose clue fixes a run of two or more cells")
    return best


def css_point(browser, cell):
    """Where a board cell's centre is on the page, in CSS pixels from the top-left."""
    return browser.evaluate(f"""(function() {{
      var at = Module._pixeltale_web_cell_on_screen({cell[0]}, {cell[1]}) >> 2;
      if (!at) return null;
      var canvas = document.getElementById("canvas"), ratio = canvas.width / canvas.clientWidth;
      return [Module.HEAPF32[at] / ratio, (canvas.height - Module.HEAPF32[at + 1]) / ratio];
    }})()""")


def drag(browser, cells, steps_between=3):
    points = [css_point(browser, cell) for cell in cells]
    check(all(points), "no cell positions from the page")
    browser.touch("touchStart", [(points[0][0], points[0][1], 1)])
    time.sleep(0.05)
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        for step in range(1, steps_between + 1):
            t = step / steps_between
            browser.touch("touchMove", [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 1)])
            time.sleep(0.02)
    time.sleep(0.05)
    browser.touch("touchEnd", [])


def tap_control(browser, state, name):
    """Taps the control of that name in the state snapshot; false when it is not there."""
    rect = next((c["rect"] for c in state.get("ui", []) if c["name"] == name), None)
    if not rect:
        return False
    x, y = browser.evaluate(f"""(function() {{
      var canvas = document.getElementById("canvas"), ratio = canvas.width / canvas.clientWidth;
      return [{rect[0] + rect[2] / 2} / ratio, (canvas.height - {rect[1] + rect[3] / 2}) / ratio];
    }})()""")
    browser.touch("touchStart", [(x, y, 1)])
    time.sleep(0.05)
    browser.touch("touchEnd", [])
    return True


def skip_first_play_tutorial(browser, state):
    """A fresh page's first puzzle opens with the option tutorial over the board: its skip button ends it."""
    if not tap_control(browser, state, "TutorialSkip"):
        return
    browser.wait_for(BOARD_STATE.replace("return state.ingame && state.ingame.bPlayingGame ? state : null",
                                         "return !state.ui.some(function(c) { return c.name == 'TutorialSkip' || c.name == 'MusicToggle'; })"),
                     timeout=20, what="the option tutorial and the panel it opened to close")


def filled(run):
    """An expression: the board's cells of the run are all filled."""
    return BOARD_STATE.replace("return state.ingame && state.ingame.bPlayingGame ? state : null",
                               "var t = state.ingame && state.ingame.tileChecker; return t && " +
                               " && ".join(f"t[{x}][{y}] == 1" for x, y in run))


def drag_and_reload(browser, base):
    browser.navigate(base + f"?puzzle={PUZZLE}")
    state = board(browser)
    check(browser.evaluate("!!(Module.pixeltaleWakeLock && Module.pixeltaleWakeLock.wanted)"),
          "the puzzle did not ask to keep the screen awake")
    skip_first_play_tutorial(browser, state)
    run = determined_run(state)
    drag(browser, run)
    browser.wait_for(filled(run), timeout=20, what=f"the dragged run {run} to be filled")
    before = board(browser)["ingame"]["tileChecker"]
    print(f"touch drag: filled {len(run)} cells {run[0]}..{run[-1]}")
    sound_while_away(browser)
    # The board is saved as the drag ends; the browser's copy follows within the frame.
    time.sleep(1)
    browser.reload()
    after = board(browser)["ingame"]["tileChecker"]
    check(after == before, f"the board after a reload differs from before it:\n{before}\n{after}")
    print("reload: the board came back as it was left")
    second_tab(browser, base, before)


def second_tab(browser, base, before):
    """The page opened in a second tab takes the progress over: the first tab stops and says so,
    and a touch there no longer reaches the storage, where its older copy of the progress would
    overwrite what the second tab keeps."""
    first = browser.open_page()
    second = browser.session
    browser.navigate(base + f"?puzzle={PUZZLE}")
    check(board(browser)["ingame"]["tileChecker"] == before, "the second tab did not open the board as the first left it")
    browser.use_page(first)
    browser.wait_for("Module.pixeltaleStorage.bHandedOver && document.getElementById('notice').style.display === 'flex'",
                     timeout=10, what="the first tab to say that another tab took the game over")
    empty = next((x, y) for x, column in enumerate(before) for y, code in enumerate(column) if code == 0)
    x, y = css_point(browser, empty)
    browser.touch("touchStart", [(x, y, 1)])
    time.sleep(0.05)
    browser.touch("touchEnd", [])
    time.sleep(0.5)
    browser.use_page(second)
    browser.reload()
    check(board(browser)["ingame"]["tileChecker"] == before, "a touch in the tab that handed over changed the stored board")
    print("second tab: took the progress over; the first tab stopped and said so")


def leave_after_reload(browser, base):
    """The game's quit (back twice in the hub) leaves the page also after a reload, which adds a
    history entry of the page's own."""
    hub = base + "?scene=Main"
    browser.navigate(hub)
    # The hub's first visit asks to play as guest or sign in (the answer is kept); a tap while the
    # scene still fades in is not taken.
    ui = "({ui: JSON.parse(Module.UTF8ToString(Module._pixeltale_web_dump_state()) || '{}').ui || []})"
    state = browser.wait_for(f"(function(s) {{ return s.ui.some(function(c) {{ return c.name == 'GuestButton'; }}) && s; }})({ui})",
                             what="the hub's first-run choice")
    for _ in range(20):
        if not tap_control(browser, state, "GuestButton"):
            break
        time.sleep(0.3)
        state = browser.evaluate(ui)
    browser.reload()
    browser.wait_for("Module.pixeltaleSceneShown && Module.pixeltaleSceneShown.Main", what="the hub after a reload")
    for _ in range(2):
        time.sleep(0.5)
        browser.evaluate("history.back()")
    browser.wait_for(f"location.href !== {json.dumps(hub)}", timeout=10, what="the quit to leave the page")
    print("quit after a reload: left the page")


def sound_while_away(browser):
    """Leaving the page silences the game, and coming back plays on. The touches of the drag have
    let the browser start the sound; where this browser has no sound output, nothing is checked."""
    if browser.evaluate("Module.pixeltaleAudio ? Module.pixeltaleAudio.context.state : 'none'") != "running":
        print("sound: this browser did not start the sound; leaving the page not checked")
        return
    show = """(function(state) {
        Object.defineProperty(document, "visibilityState", {configurable: true, get: function() { return state; }});
        document.dispatchEvent(new Event("visibilitychange"));
        if (state === "visible") delete document.visibilityState;
    })"""
    browser.evaluate(show + '("hidden")')
    browser.wait_for("Module.pixeltaleAudio.context.state === 'suspended'", timeout=10, what="the sound to stop while away")
    browser.evaluate(show + '("visible")')
    browser.wait_for("Module.pixeltaleAudio.context.state === 'running'", timeout=10, what="the sound to play on return")
    print("sound: silent while the page is away, playing again on return")


def refused_storage(base):
    """A browser that refuses storage (as some private modes do): the game plays on and says so once."""
    browser = devtools.Browser(*SCREEN)
    try:
        browser.command("Page.addScriptToEvaluateOnNewDocument", source="""
          Object.defineProperty(window, "indexedDB", {get: function() { throw new DOMException("refused", "SecurityError"); }});""")
        browser.navigate(base + f"?puzzle={PUZZLE}")
        state = board(browser)
        notice = browser.wait_for("(function() { var n = document.getElementById('notice');"
                                  " return n && n.style.display === 'flex' && n.textContent; })()", timeout=20,
                                  what="the notice that progress will not be kept")
        # The notice lies over the top of the page, where the tutorial's skip button is.
        browser.evaluate("document.querySelector('#notice button').click()")
        skip_first_play_tutorial(browser, state)
        run = determined_run(state)
        drag(browser, run)
        browser.wait_for(filled(run), timeout=20, what="the dragged run to be filled without storage")
        print(f"refused storage: the game played on and said once: {notice!r}")
    finally:
        browser.close()


def measure(site, base):
    browser = devtools.Browser(*SCREEN)
    try:
        browser.command("Network.setCacheDisabled", cacheDisabled=True)
        browser.navigate(base + "?frames=30")
        browser.wait_for("Module.pixeltaleStopped", what="the first load")
        time.sleep(0.5)
        transferred = browser.transferred_bytes()
        on_disk = sum(os.path.getsize(os.path.join(site, name)) for name in os.listdir(site))
        print(f"page transfer: {transferred / 1e6:.2f} MB compressed ({on_disk / 1e6:.2f} MB on disk)")
        browser.command("Network.setCacheDisabled", cacheDisabled=False)
        for scene in ("Main", FIRST_SCENE):
            address = base + f"?frames=30&scene={scene}"
            browser.navigate(address)  # fills the cache
            browser.wait_for("Module.pixeltaleStopped")
            times, cpu = [], []
            for _ in range(3):
                used = browser.cpu_seconds()
                browser.navigate(address.replace("frames=30", "frames=1"))
                times.append(browser.wait_for("Module.pixeltaleStopped && Module.pixeltaleSceneShown")[scene])
                cpu.append((browser.cpu_seconds() - used) * 1000)
            print(f"cached load, first frame of {scene}: {min(times):.0f} ms after navigation at best of 3 "
                  f"({', '.join(f'{t:.0f}' for t in times)}); the browser's processes used {min(cpu):.0f} ms of CPU")
    finally:
        browser.close()
    browser = devtools.Browser(360, 640, scale=3)
    try:
        browser.navigate(base + "?puzzle=3001")
        state = board(browser)
        skip_first_play_tutorial(browser, state)
        size = state["ingame"]["size"]
        width = browser.evaluate("document.getElementById('canvas').width + 'x' + document.getElementById('canvas').height")
        start = browser.evaluate("Module.pixeltaleFrameTimes.length")
        for sweep in range(3):
            row = [(x, size // 2 + sweep) for x in range(size)]
            drag(browser, row if sweep % 2 == 0 else row[::-1], steps_between=2)
            time.sleep(0.2)
        times = browser.evaluate(f"Module.pixeltaleFrameTimes.slice({start} - Module.pixeltaleFrameTimes.length)")
        # The first touch plays the first sound, which starts the sound manager: a one-time cost
        # of the game's, reported apart from the frames of the drags.
        first = max(times[:10])
        times.remove(first)
        times = sorted(times)
        print(f"dragging on a {size}x{size} board at {width}: {len(times)} frames, mean {sum(times) / len(times):.2f} ms, "
              f"95th percentile {times[int(len(times) * 0.95) - 1]:.2f} ms, max {times[-1]:.2f} ms; "
              f"the first touch's frame {first:.0f} ms")
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", required=True, help="the built page (build-web/site)")
    parser.add_argument("--headless", required=True, help="the headless runner, for the reference screenshot")
    parser.add_argument("--out", default=tempfile.gettempdir(), help="where screenshots are written")
    parser.add_argument("--measure", action="store_true")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "pixeltale.js")):
        print(f"FAIL: no page in {args.site}: build it with scripts/web --build-only "
              "(needs Debian's emscripten package; scripts/deps installs it)")
        return 1
    os.makedirs(args.out, exist_ok=True)
    server, base = start_server(args.site)
    try:
        browser = devtools.Browser(*SCREEN)
    except devtools.BrowserMissing as missing:
        print(f"FAIL: {missing}")
        return 1
    try:
        first_screen(browser, base, args.headless, args.out)
        drag_and_reload(browser, base)
        leave_after_reload(browser, base)
        refused_storage(base)
        if args.measure:
            measure(args.site, base)
    except (Failure, TimeoutError) as failure:
        print(f"FAIL: {failure}")
        return 1
    finally:
        browser.close()
        server.shutdown()
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
