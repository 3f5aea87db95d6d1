"""The game's page in headless Chromium, for the page's tests and benchmark.

Serves a built site on 127.0.0.1 with Python's own server, and drives
Debian's chromium through chromium-driver: a fresh profile each time, no
network but the site, nothing downloaded by the browser itself. The game is
read through the page's probes (cirrovane_probe_*), which change nothing.
"""
import contextlib
import http.server
import json
import os
import pathlib
import shutil
import socket
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = os.environ.get("CIRROVANE_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("CIRROVANE_CHROMEDRIVER", "/usr/bin/chromedriver")
# Headless, and quiet: no sandbox (CI runs as root), no GPU, nothing fetched
# from the network by the browser on its own account.
FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--disable-default-apps", "--disable-extensions", "--mute-audio",
         "--disable-renderer-backgrounding", "--disable-background-timer-throttling"]


def ask_every_time(path):
    """Every visit asks again, as a freshly deployed site would be asked: what
    the page keeps offline is the service worker's."""
    return {"Cache-Control": "no-cache"}


class Site:
    """The built site served on a free port of 127.0.0.1 until closed.
    `headers` gives the caching headers of each path the host sends, beside
    the Last-Modified that Python's server always sends."""

    def __init__(self, folder, headers=ask_every_time):
        folder = str(folder)

        class Quiet(http.server.SimpleHTTPRequestHandler):
            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def log_message(self, *args):
                pass

            def end_headers(self):
                for name, value in headers(self.path.split("?")[0]).items():
                    self.send_header(name, value)
                super().end_headers()

        Quiet.extensions_map = dict(Quiet.extensions_map, **{
            ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
            ".woff2": "font/woff2", ".js": "text/javascript"})
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Quiet)
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def url(self, path=""):
        return f"http://127.0.0.1:{self.port}/{path}"

    def close(self):
        """Stops serving: the network is cut."""
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None


class Page:
    """One browser with one tab on the game."""

    def __init__(self, size=(900, 700), ratio=1, downloads=None, prefs=None, mobile=False):
        self.profile = tempfile.mkdtemp(prefix="cirrovane-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in FLAGS + [f"--user-data-dir={self.profile}",
                             f"--window-size={size[0]},{size[1]}"]:
            options.add_argument(flag)
        all_prefs = {"download.prompt_for_download": False}
        if downloads:
            all_prefs["download.default_directory"] = str(downloads)
        all_prefs.update(prefs or {})
        options.add_experimental_option("prefs", all_prefs)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        if downloads:
            self.cdp("Browser.setDownloadBehavior",
                     {"behavior": "allow", "downloadPath": str(downloads)})
        self.emulate(size, ratio, mobile)

    def emulate(self, size, ratio, mobile=False):
        self.size = size
        self.emulated = self.driver.current_window_handle
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": size[0], "height": size[1], "deviceScaleFactor": ratio,
                  "mobile": mobile})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5})

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def open(self, url):
        self.driver.get(url)
        self.wait_for(lambda: self.js("return !!(window.Module && Module._cirrovane_probe_game "
                                      "&& performance.getEntriesByName("
                                      "'cirrovane-battle-drawn').length)"),
                      "the battle area to be drawn")
        self.settle()

    def settle(self):
        """Waits until the page has the emulated size and has laid itself out
        for it: a loaded machine can deliver the resize after the first frame."""
        # Only the tab it was asked of is emulated; another tab has its own.
        if self.driver.current_window_handle == self.emulated:
            self.wait_for(lambda: self.js("return [innerWidth, innerHeight]") == list(self.size),
                          "the emulated size")
        self.driver.execute_async_script(
            "requestAnimationFrame(() => requestAnimationFrame(arguments[0]))")

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def game(self):
        """The game as the page's probe sees it."""
        return json.loads(self.js("return UTF8ToString(Module._cirrovane_probe_game())"))

    def callbacks(self):
        return self.js("return Module._cirrovane_probe_callbacks()")

    def record(self):
        self.js("Module._cirrovane_probe_record()")

    def inputs(self):
        return self.js("return UTF8ToString(Module._cirrovane_probe_inputs())")

    def text(self, element_id):
        return self.js("return document.getElementById(arguments[0]).textContent", element_id)

    def prompt(self):
        return self.text("order_prompt")

    def wait_for(self, ready, what, timeout=30):
        end = time.monotonic() + timeout
        while True:
            value = ready()
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError(f"timed out waiting for {what}; "
                                     f"browser log: {self.log()}")
            time.sleep(0.02)

    def wait_idle(self, timeout=60):
        """Waits until no turn plays and no input waits."""
        return self.wait_for(lambda: (lambda g: g if not g["playing"] and g["waiting"] == 0
                                      else None)(self.game()), "the turn to end", timeout)

    def log(self):
        try:
            return [entry["message"] for entry in self.driver.get_log("browser")]
        except Exception:  # the log is only for the failure's message
            return []

    def battle_origin(self):
        """The battle area's top-left corner in CSS pixels, and CSS pixels per
        pixel of the game."""
        return self.js("const r = document.getElementById('battle_area').getBoundingClientRect();"
                       "return [r.left, r.top, r.width / 400];")

    def at(self, x, y):
        """A point of the battle area in CSS pixels of the viewport."""
        left, top, unit = self.battle_origin()
        return left + x * unit, top + y * unit

    def mouse(self, kind, x, y, button="none"):
        px, py = self.at(x, y)
        self.cdp("Input.dispatchMouseEvent",
                 {"type": kind, "x": px, "y": py, "button": button,
                  "buttons": 1 if button == "left" and kind != "mouseReleased" else 0,
                  "clickCount": 1 if button != "none" else 0})

    def click_battle(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, "left")
        self.mouse("mouseReleased", x, y, "left")

    def touch(self, kind, points):
        self.cdp("Input.dispatchTouchEvent",
                 {"type": kind,
                  "touchPoints": [dict(zip(("x", "y"), self.at(*p))) for p in points]})

    def press(self, control_id):
        self.js("document.getElementById(arguments[0]).click()", control_id)

    def tap(self, element_id):
        """A finger's tap in the middle of an element, as the screen sends it."""
        x, y = self.js("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];", element_id)
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart",
                                              "touchPoints": [{"x": x, "y": y}]})
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def finger_order(self, x, y):
        """An order by a finger at a point of the battle area: the finger goes
        down under the point, where the sight stands above it, and lifts."""
        lift = self.game()["finger_lift"]
        self.touch("touchStart", [(x, y + lift)])
        self.touch("touchMove", [(x, y + lift)])
        self.touch("touchEnd", [])

    def choose(self, menu_id, item_id):
        """Opens a menu by its title and chooses an item, as a player clicks."""
        self.driver.find_element("id", menu_id).click()
        self.driver.find_element("id", item_id).click()

    def answer(self, yes=True):
        self.wait_for(lambda: self.js("return document.getElementById('message_box').open"), "a message box")
        self.driver.find_element("id", "message_yes" if yes else "message_no").click()

    def import_file(self, path):
        """Chooses the import item and picks `path` in the file chooser."""
        self.cdp("Page.setInterceptFileChooserDialog", {"enabled": True})
        self.choose("data_menu", "import_item")
        found = self.cdp("Runtime.evaluate",
                         {"expression": "document.getElementById('import_file')"})
        self.cdp("DOM.setFileInputFiles",
                 {"files": [str(path)], "objectId": found["result"]["objectId"]})

    def stored_save(self):
        """The save in the browser's storage, as bytes, or None."""
        text = self.js("try { return localStorage.getItem('cirrovane/spdata.txt'); }"
                       "catch (e) { return null; }")
        return None if text is None else text.encode("latin-1")

    def clear_stage(self, turns=20):
        """Plays turns, aiming at the flagship, until the stage is cleared."""
        for _ in range(turns):
            game = self.wait_idle()
            if game["refit"]:
                return game
            if game["box"]:
                raise AssertionError(f"a box is up: {game['box']}")
            self.order_turn(game)
        raise AssertionError("the stage was not cleared")

    def order_turn(self, game):
        """Stays put and fires at the flagship, with clicks inside the battle
        area (a ship knocked to its edge may be drawn past it)."""
        inside = lambda x, y: (min(max(x, 1), 398), min(max(y, 1), 198))
        me, flagship = game["ships"][0], game["ships"][1]
        self.click_battle(*inside(me["x"], me["y"]))
        self.click_battle(*inside(flagship["x"], flagship["y"]))

    def screenshot(self, path):
        """The viewport as the screen shows it, in device pixels, as PNG."""
        import base64
        shot = self.cdp("Page.captureScreenshot", {"format": "png"})
        pathlib.Path(path).write_bytes(base64.b64decode(shot["data"]))

    def close(self):
        with contextlib.suppress(Exception):
            self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)


def site_folder():
    folder = os.environ.get("CIRROVANE_SITE")
    if not folder:
        raise SystemExit("set CIRROVANE_SITE to the built site (build/web/site)")
    return pathlib.Path(folder)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]
