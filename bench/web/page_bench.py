#!/usr/bin/env python3
"""The game in a browser, measured in headless Chromium: the bytes of the
site as sent with gzip, the start against a blank page that loads the same
font, the cost of a frame of a busy turn, turns against their pauses, and
what runs while the game waits. Prints one table, each figure beside its
reference or goal, as bench/run_web.sh runs it.

Usage: page_bench.py SITE_FOLDER TEST_SITE_FOLDER (the page with its probes)
Environment: RUNS (starts of each page, 5), IDLE (seconds of waiting, 10).
"""
import gzip
import os
import pathlib
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from page_driver import Page, Site  # noqa: E402

# Stage 20 with five guns, as the desktop's benchmarks play it.
STAGE20 = [20, 2000, 90, 60, 220, 5, 100, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0]
SPEEDS = ["speed_slow", "speed_rather_slow", "speed_normal", "speed_rather_fast", "speed_fast"]
PEER_BYTES = 190e6  # the best-known browser port of a game of this kind, on its first visit
# Every timer and animation-frame callback of the page, whoever set it.
COUNTER = """
window.cirrovaneCallbacks = 0;
for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame',
                    'requestIdleCallback']) {
  const own = window[name];
  if (!own) continue;
  window[name] = function (callback, ...rest) {
    const counted = typeof callback === 'function'
        ? function (...args) { window.cirrovaneCallbacks += 1; return callback.apply(this, args); }
        : callback;
    return own.call(window, counted, ...rest);
  };
}
"""


def site_bytes(site):
    """Each file as a static host sends it: gzipped where that is smaller."""
    total, rows = 0, []
    for path in sorted(p for p in site.rglob("*") if p.is_file()):
        raw = path.read_bytes()
        sent = min(len(raw), len(gzip.compress(raw, 9)))
        rows.append((str(path.relative_to(site)), len(raw), sent))
        total += sent
    return total, rows


def start_ms(served, page_name, mark):
    page = Page(size=(1280, 800))
    try:
        page.driver.get(served.url(page_name))
        page.wait_for(lambda: page.js(f"return performance.getEntriesByName('{mark}').length"),
                      mark)
        return page.js(f"return performance.getEntriesByName('{mark}')[0].startTime")
    finally:
        page.close()


def stage20(page, folder):
    save = folder / "stage20.txt"
    save.write_bytes(b"".join(f"{v}\r\n".encode() for v in STAGE20))
    page.import_file(save)
    page.answer(yes=True)
    page.wait_idle()
    page.press("next_stage")
    return page.wait_idle()


def busy_turn(page):
    """Orders a turn into the fleet and waits for its end: its frames' costs
    and its timing."""
    game = page.wait_idle()
    inside = lambda x, y: (min(max(x, 1), 398), min(max(y, 1), 198))
    me, flagship = game["ships"][0], game["ships"][1]
    page.click_battle(*inside(me["x"], me["y"]))
    page.mouse("mouseMoved", *inside(flagship["x"], flagship["y"]))
    page.record()
    page.mouse("mousePressed", *inside(flagship["x"], flagship["y"]), "left")
    game = page.wait_idle(timeout=120)
    page.mouse("mouseReleased", *inside(flagship["x"], flagship["y"]), "left")
    if len(game["shows"]) < 10:
        raise SystemExit(f"page_bench: the turn was not played: {game}")
    return game["shows"], game["turn"]


def median(values):
    return statistics.median(values) if values else float("nan")


def main():
    # The site a player downloads, for its bytes and its start; the same page
    # with its probes, for what is read through them.
    site, probed_site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    runs = int(os.environ.get("RUNS", "5"))
    idle_seconds = float(os.environ.get("IDLE", "10"))
    folder = pathlib.Path(tempfile.mkdtemp(prefix="cirrovane-bench-"))
    served_folder = folder / "site"
    shutil.copytree(site, served_folder)
    shutil.copy(pathlib.Path(__file__).with_name("blank.html"), served_folder / "blank.html")
    shipped = Site(served_folder)
    shutil.copytree(probed_site, folder / "probed")
    served = Site(folder / "probed")
    rows = []
    try:
        total, files = site_bytes(site)
        for name, raw, sent in files:
            print(f"  {name:40} {raw:8} bytes, {sent:8} sent", file=sys.stderr)
        rows.append(("Bytes: the whole site as sent with gzip", f"{total / 1024:.1f} KB",
                     f"{PEER_BYTES / 1e6:.0f} MB", f"{total / PEER_BYTES:.5f}", "<= 300 KB"))

        # In turns, so that the load of a shared machine weighs on both alike.
        game_starts, blank_starts = [], []
        for _ in range(runs):
            game_starts.append(start_ms(shipped, "?seed=1", "cirrovane-battle-drawn"))
            blank_starts.append(start_ms(shipped, "blank.html", "blank-drawn"))
        game_start, blank_start = median(game_starts), median(blank_starts)
        print(f"  starts: game {game_starts}, blank {blank_starts}", file=sys.stderr)
        rows.append(("Start: navigation to the first drawn battle area (median)",
                     f"{game_start:.1f} ms", f"{blank_start:.1f} ms",
                     f"{game_start / blank_start:.2f}", "<= 1.5 x blank"))

        for label, size, ratio in (("1280 x 800 at 1", (1280, 800), 1),
                                   ("phone, 390 x 844 at 3", (390, 844), 3)):
            page = Page(size=size, ratio=ratio, mobile=ratio > 1)
            try:
                page.open(served.url("?seed=20"))
                page.choose("speed_menu", "speed_fast")
                stage20(page, folder)
                shows, _ = busy_turn(page)
                rows.append((f"Frame of a stage-20 turn, {label} (median)",
                             f"{median(shows):.3f} ms", "1 ms", f"{median(shows):.3f}",
                             "<= 1.00"))
                slow = sorted(shows)[int(len(shows) * 0.95)]
                rows.append((f"Frame of a stage-20 turn, {label} (95th percentile)",
                             f"{slow:.3f} ms", "1 ms", f"{slow:.3f}", "(reference)"))
                rows.append((f"Busiest frame, {label}", f"{max(shows):.3f} ms", "1 ms",
                             f"{max(shows):.3f}", "(worst)"))
            finally:
                page.close()

        page = Page(size=(1280, 800))
        page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": COUNTER})
        try:
            page.open(served.url("?seed=20"))
            stage20(page, folder)
            for speed, frame in zip(SPEEDS, (30, 25, 20, 15, 10)):
                page.choose("speed_menu", speed)
                _, turn = busy_turn(page)
                rows.append((f"Turn at {frame} ms a frame: wall vs pauses",
                             f"{turn['wall']:.1f} ms", f"{turn['paused']:.1f} ms",
                             f"{turn['wall'] / turn['paused']:.4f}", "<= 1.005"))
                if page.game()["refit"]:
                    page.press("next_stage")
            page.wait_idle()
            time.sleep(0.5)
            ours, everyone = page.callbacks(), page.js("return window.cirrovaneCallbacks")
            time.sleep(idle_seconds)
            ours = page.callbacks() - ours
            everyone = page.js("return window.cirrovaneCallbacks") - everyone
            rows.append((f"Idle: game's callbacks over {idle_seconds:.0f} s waiting", str(ours),
                         "0", "-", "0"))
            rows.append((f"Idle: the page's timer and frame callbacks, {idle_seconds:.0f} s",
                         str(everyone), "0", "-", "0"))
        finally:
            page.close()
    finally:
        served.close()
        shipped.close()
        shutil.rmtree(folder, ignore_errors=True)

    heads = ("Figure", "Cirrovane", "Reference", "Ratio", "Goal")
    widths = [max(len(r[i]) for r in rows + [heads]) for i in range(5)]
    line = lambda r: "| " + " | ".join(f"{c:{'<' if i == 0 else '>'}{widths[i]}}"
                                       for i, c in enumerate(r)) + " |"
    print(line(heads))
    print("| " + " | ".join("-" * w for w in widths) + " |")
    for row in rows:
        print(line(row))


if __name__ == "__main__":
    main()
