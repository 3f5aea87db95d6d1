"""How the page looks: every sprite its source picture scaled by whole device
pixels at a devicePixelRatio of 1, 1.5, 2 and 3; every text in the shipped font;
the page following the window from a desktop to a phone and back, with
pictures of the desktop."""
import base64
import os
import pathlib
import unittest

from fontTools.ttLib import TTFont

from page_driver import Page, Site, site_folder
from pixels import read_bitmap, read_png

PICTURES = ["player", "enemy", "ghost", "bomb", "shell", "ship2", "ship3", "ship4", "ship5",
            "ship6"]
FONT = "Cirrovane Gothic"


def overlaps(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


class LookTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(site_folder())
        cls.shots = pathlib.Path(os.environ.get("CIRROVANE_SHOTS", "shots"))
        cls.shots.mkdir(parents=True, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def open(self, size, ratio, mobile=False, seed=21):
        page = Page(size=size, ratio=ratio, mobile=mobile)
        self.addCleanup(page.close)
        page.open(self.site.url(f"?seed={seed}"))
        # The keys start in the battle area, whose crosshair would stand on the
        # player's ship and its ring on the edges: taken away, the area shows
        # its pictures alone.
        page.js("document.activeElement.blur()")
        return page

    def shown_at(self, page, left, top, width, height):
        """What the screen shows of a box of the battle area, in device pixels."""
        start_x, start_y, unit = page.battle_origin()
        ratio = page.js("return devicePixelRatio")
        # The box on whole device pixels, where the browser draws the area.
        device = lambda css: round(css * ratio) / ratio
        shot = page.cdp("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": False,
            "clip": {"x": device(start_x) + left * unit, "y": device(start_y) + top * unit,
                     "width": width * unit, "height": height * unit, "scale": 1}})
        return read_png(base64.b64decode(shot["data"]))

    def test_sprites_are_their_pictures_in_whole_device_pixels(self):
        for size, ratio, scale in (((900, 700), 1, 2), ((900, 700), 1.5, 3),
                                   ((900, 700), 2, 4), ((900, 700), 3, 6)):
            # A phone's touch layout fills its width at a scale that need not
            # be whole: phone_test.py looks at its pixels.
            with self.subTest(size=size, ratio=ratio):
                page = self.open(size, ratio)
                self.assertEqual(page.js("return [document.getElementById('battle_area').width, document.getElementById('battle_area').height]"),
                                 [400 * scale, 200 * scale])
                box = page.js("const r = document.getElementById('battle_area').getBoundingClientRect();"
                              "return [r.left, r.top, r.width, r.height]"
                              ".map((v) => v * devicePixelRatio);")
                # The browser places boxes in 64ths of a CSS pixel and draws them on
                # the nearest device pixel: at 1.5, 2/3 of a CSS pixel comes a 64th
                # short.
                self.assertLess(max(abs(v - round(v)) for v in box), 1 / 32,
                                f"the area {box} is on whole device pixels")
                self.assertEqual([round(v) for v in box[2:]], [400 * scale, 200 * scale],
                                 "one pixel of the canvas is one device pixel")
                game = page.game()
                sprites = [s for s in game["ships"] if s["shown"]]
                boxes = [(s["left"], s["top"], s["left"] + s["width"], s["top"] + s["height"])
                         for s in sprites]
                boxes += [(l["left"] - 1, l["top"] - 1, l["left"] + 80, l["top"] + 14)
                          for l in game["labels"] if l["text"]]
                checked = 0
                for i, sprite in enumerate(sprites):
                    if any(overlaps(boxes[i], other) for j, other in enumerate(boxes) if j != i):
                        continue
                    picture = read_bitmap(self.site_picture(sprite["picture"]))
                    left, top = round(sprite["left"]), round(sprite["top"])
                    shown = self.shown_at(page, left, top, len(picture[0]), len(picture))
                    self.assertEqual((len(shown[0]), len(shown)),
                                     (len(picture[0]) * scale, len(picture) * scale))
                    for y, row in enumerate(shown):
                        for x, colour in enumerate(row):
                            self.assertEqual(colour, picture[y // scale][x // scale],
                                             f"sprite {i}, device pixel ({x}, {y})")
                    checked += 1
                self.assertGreaterEqual(checked, 2, "sprites apart from everything were checked")

    def site_picture(self, index):
        return site_folder() / "pictures" / f"{PICTURES[index]}.bmp"

    def fonts_used(self, page):
        """The fonts the browser drew each text of the page in."""
        page.cdp("DOM.enable")
        page.cdp("CSS.enable")
        root = page.cdp("DOM.getDocument", {"depth": -1, "pierce": True})["root"]
        used = {}

        def walk(node):
            texts = [c["nodeValue"].strip() for c in node.get("children", [])
                     if c["nodeType"] == 3 and c["nodeValue"].strip()]
            if texts:
                fonts = page.cdp("CSS.getPlatformFontsForNode", {"nodeId": node["nodeId"]})
                for font in fonts["fonts"]:
                    used.setdefault(font["familyName"], []).append("".join(texts))
            for child in node.get("children", []):
                if child["nodeType"] == 1 and child["nodeName"] not in ("SCRIPT", "STYLE"):
                    walk(child)

        walk(root)
        return used

    def test_every_text_is_in_the_shipped_font(self):
        page = self.open((900, 700), 1)
        seen = {}
        for menu in ("data_menu", "speed_menu", "view_menu"):
            page.driver.find_element("id", menu).click()
            for family, texts in self.fonts_used(page).items():
                seen.setdefault(family, []).extend(texts)
        page.driver.find_element("id", "view_menu").click()  # closes the menu it opened
        page.choose("data_menu", "save_item")
        page.wait_for(lambda: page.js("return document.getElementById('message_box').open"), "the box")
        for family, texts in self.fonts_used(page).items():
            seen.setdefault(family, []).extend(texts)
        self.assertEqual(list(seen), [FONT], f"fonts used: { {f: t[:5] for f, t in seen.items()} }")
        self.assertIn("保存は強化画面でのみ可能です", seen[FONT])
        self.assertIn("最初から", seen[FONT])

        # The canvas's text has no node to ask about: its characters are in the font.
        font = TTFont(site_folder() / "fonts" / "cirrovane-gothic.woff2")
        cmap = font.getBestCmap()
        game = page.game()
        canvas_text = "".join(l["text"] for l in game["labels"]) + game["board"] + game["damage"]
        canvas_text += "Stage 99 Clear!!\r\n-Game Over-0123456789"
        self.assertEqual([c for c in canvas_text if c not in "\r\n" and ord(c) not in cmap], [])

    def test_the_page_follows_the_window_and_the_view_menu(self):
        page = self.open((1280, 800), 1)
        width = lambda: page.js("return document.getElementById('battle_area').width")
        shown = lambda: page.js("return document.getElementById('battle_area')"
                                ".getBoundingClientRect().width")
        self.assertEqual(width(), 800, "2 device pixels a pixel fit 1280 x 800")
        # A phone, turned and upright, gets its touch layout: the area as wide
        # as the room beside or above the panel allows.
        page.emulate((844, 390), 3, mobile=True)
        page.wait_for(lambda: shown() == 508, "the turned phone's layout")
        page.emulate((390, 844), 3, mobile=True)
        page.wait_for(lambda: shown() == 374 - 12, "the phone's layout")
        page.emulate((1280, 800), 1)
        page.wait_for(lambda: width() == 800 and shown() == 800, "the desktop's scale")

        page.choose("view_menu", "zoom_1")
        self.assertEqual(width(), 400)
        checked = "return document.getElementById(arguments[0]).getAttribute('aria-checked')"
        self.assertEqual(page.js(checked, "zoom_1"), "true")
        disabled = "return document.getElementById(arguments[0]).getAttribute('aria-disabled')"
        self.assertEqual(page.js(disabled, "zoom_3"), "true", "3倍 does not fit 1280 x 800")
        page.cdp("Input.dispatchKeyEvent", {"type": "keyDown", "modifiers": 2, "key": "=",
                                            "code": "Equal", "windowsVirtualKeyCode": 187})
        self.assertEqual(width(), 800, "Ctrl+= is one size larger")
        self.assertEqual(page.js(checked, "zoom_2"), "true")
        page.driver.refresh()
        page.open(page.driver.current_url)
        self.assertEqual(width(), 800, "the choice is remembered")
        self.assertEqual(page.js(checked, "zoom_2"), "true")

    # Phones and a tablet are pictured by phone_test.py, in their touch layouts.
    def test_pictures_of_the_page_on_a_desktop(self):
        for name, size, ratio, mobile, scale in (("desktop", (1280, 800), 1, False, 2),
                                                 ("desktop-small", (900, 700), 1, False, 2)):
            with self.subTest(name=name):
                page = self.open(size, ratio, mobile)
                self.assertEqual(page.js("return document.getElementById('battle_area').width"), 400 * scale)
                self.assertEqual(page.js("return [scrollWidth(), scrollHeight()]".replace(
                    "scrollWidth()", "document.documentElement.scrollWidth").replace(
                    "scrollHeight()", "document.documentElement.scrollHeight")),
                    list(size), "the whole page shows, with nothing to scroll")
                game = page.game()
                me = game["ships"][0]
                page.mouse("mouseMoved", me["x"] + 30, me["y"] + 20)
                page.screenshot(self.shots / f"web-{name}.png")


if __name__ == "__main__":
    unittest.main(verbosity=2)
