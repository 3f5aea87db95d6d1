"""The page on phones and a tablet, as a player meets it with a finger: every
text large enough to read and every control large enough to press, measured
from the page itself; the whole game on one screen; the battle area as wide
as the screen allows; a whole stage played by touch alone; the sight above
the finger; and the battle area's pixels sharp at a scale that is not whole."""
import base64
import os
import pathlib
import unittest

from page_driver import Page, Site, site_folder
from pixels import read_bitmap, read_png

MOVE, ATTACK = "移動指令", "攻撃指令"
STRONG = [1, 30000, 30000, 30, 3000, 5, 30, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0]

# What the page measures of itself: the smallest text shown and the smallest
# control a finger presses, in CSS pixels; the battle area's share of the
# width; and whether anything lies outside the screen or would scroll.
MEASURE = """
const shown = (el) => el.getClientRects().length > 0 &&
    getComputedStyle(el).visibility !== 'hidden';
const inside = (r) => r.left >= -0.5 && r.top >= -0.5 &&
    r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
// The window's own layout is drawn scaled: a text's size is what shows.
const game = document.getElementById('game');
const unit = game.getBoundingClientRect().width / game.offsetWidth;
let text = Infinity, textAt = '', press = Infinity, pressAt = '', outside = [];
for (const el of document.querySelectorAll('#game *')) {
  if (!shown(el) || el.closest('svg')) continue;
  const own = [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
  if (own) {
    const size = parseFloat(getComputedStyle(el).fontSize) * unit;
    if (size < text) { text = size; textAt = el.id || el.className || el.tagName; }
  }
  const pressable = el.matches('button, .option, [role^=menuitem]');
  const r = el.getBoundingClientRect();
  if (pressable) {
    const least = Math.min(r.width, r.height);
    if (least < press) { press = least; pressAt = el.id || el.textContent; }
  }
  if (!inside(r) && !el.closest('.menu')) outside.push(el.id || el.className || el.tagName);
}
const area = document.getElementById('battle_area').getBoundingClientRect();
const root = document.documentElement;
return {text, textAt, press, pressAt, outside, share: area.width / innerWidth,
        scrolls: root.scrollWidth > innerWidth || root.scrollHeight > innerHeight};
"""

SIZES = [("360 x 640 at 2", (360, 640), 2, True), ("640 x 360 at 2", (640, 360), 2, True),
         ("390 x 844 at 3", (390, 844), 3, True), ("844 x 390 at 3", (844, 390), 3, True),
         ("412 x 915 at 2.625", (412, 915), 2.625, True),
         ("915 x 412 at 2.625", (915, 412), 2.625, True),
         ("412 x 823 at 1.75", (412, 823), 1.75, True), ("768 x 1024 at 2", (768, 1024), 2, True),
         ("768 x 1024 at 2, a mouse", (768, 1024), 2, False),
         # Desktop windows, large and small, with a mouse.
         ("1920 x 1080 at 1.5, a mouse", (1920, 1080), 1.5, False),
         ("1280 x 800, a mouse", (1280, 800), 1, False),
         ("900 x 700, a mouse", (900, 700), 1, False),
         ("640 x 480, a mouse", (640, 480), 1, False),
         ("480 x 360, a mouse", (480, 360), 1, False)]


def save_text(values):
    return "".join(f"{v}\r\n" for v in values)


class PhoneTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(site_folder())
        cls.shots = pathlib.Path(os.environ.get("CIRROVANE_SHOTS", "shots"))
        cls.shots.mkdir(parents=True, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def open(self, size, ratio, touch=True, seed=21):
        page = Page(size=size, ratio=ratio, mobile=touch)
        self.addCleanup(page.close)
        page.open(self.site.url(f"?seed={seed}"))
        return page

    def measure(self, page, what):
        m = page.js(MEASURE)
        self.assertGreaterEqual(m["text"], 14, f"{what}: the smallest text, {m['textAt']}")
        self.assertFalse(m["outside"], f"{what}: outside the screen")
        self.assertFalse(m["scrolls"], f"{what}: the page scrolls")
        return m

    # Measured from the page: everything laid out to fit the viewport (the
    # window or its touch layout, the menu bar, the battle area, the panel) is
    # on the screen, and nothing scrolls.
    def test_every_text_reads_and_every_control_takes_a_finger_at_every_size(self):
        for name, size, ratio, touch in SIZES:
            with self.subTest(name):
                page = self.open(size, ratio, touch)
                m = self.measure(page, name)
                if touch:
                    self.assertGreaterEqual(m["press"], 44, f"the smallest control: {m['pressAt']}")
                    least_share = 0.92 if size[0] < size[1] else 0.5
                    self.assertGreaterEqual(m["share"], least_share, "the battle area's share")
                print(f"  {name}: text {m['text']} px, control {m['press']:.1f} px, "
                      f"battle area {m['share']:.0%} of the width")
                if not touch:
                    continue
                # The menus, a box and the refit panel, as a finger meets them.
                for menu in ("data_menu", "speed_menu", "view_menu"):
                    page.tap(menu)
                    m = self.measure(page, f"{name}, {menu} open")
                    items = page.js("return [...document.querySelectorAll("
                                    "'.menu:not([hidden]) > [role^=menuitem]')]"
                                    ".map((e) => e.getBoundingClientRect().height)")
                    self.assertTrue(items and min(items) >= 44, f"{menu}'s items: {items}")
                    page.tap(menu)
                page.js("localStorage.setItem('cirrovane/spdata.txt', arguments[0])",
                        save_text(STRONG))
                page.tap("data_menu")
                page.tap("load_item")
                page.wait_for(lambda: page.js("return document.getElementById('message_box').open"),
                              "the load's question")
                buttons = page.js("return [...document.querySelectorAll('#message_box button')]"
                                  ".filter((b) => !b.hidden).map((b) => {"
                                  "const r = b.getBoundingClientRect();"
                                  "return Math.min(r.width, r.height); })")
                self.assertGreaterEqual(min(buttons), 44, "the box's buttons")
                page.tap("message_yes")
                self.assertTrue(page.wait_idle()["refit"])
                m = self.measure(page, f"{name}, the refit panel")
                self.assertGreaterEqual(m["press"], 44, f"the refit panel: {m['pressAt']}")

    def test_a_whole_stage_by_touch_alone(self):
        page = self.open((390, 844), 3)
        page.js("localStorage.setItem('cirrovane/spdata.txt', arguments[0])", save_text(STRONG))
        page.tap("speed_menu")
        page.tap("speed_fast")
        page.tap("data_menu")
        page.tap("load_item")
        page.wait_for(lambda: page.js("return document.getElementById('message_box').open"),
                      "the load's question")
        page.tap("message_yes")
        self.assertTrue(page.wait_idle()["refit"])
        page.tap("buy_durability")
        page.tap("confirm_purchase")
        page.tap("next_stage")
        for _ in range(20):
            game = page.wait_idle()
            if game["refit"]:
                break
            me, flagship = game["ships"][0], game["ships"][1]
            inside = lambda x, y: (min(max(x, 1), 398), min(max(y, 1), 198))
            page.finger_order(*inside(me["x"], me["y"]))
            self.assertEqual(page.prompt(), ATTACK)
            page.finger_order(*inside(flagship["x"], flagship["y"]))
        else:
            self.fail("the stage was not cleared by touch")
        self.assertGreater(game["score"], 0)
        page.tap("data_menu")
        page.tap("save_item")
        page.wait_for(lambda: page.js("return document.getElementById('message_box').open"),
                      "the save's question")
        page.tap("message_yes")
        page.wait_idle()
        self.assertEqual(page.game()["box"], None)

    # The sight stands above the finger, where the player sees it; lifted on
    # the battle area the order is given where the sight stands, lifted over
    # the panel or taken away it gives none and the preview is as it was.
    def test_the_sight_above_the_finger_and_a_finger_that_changes_its_mind(self):
        page = self.open((390, 844), 3)
        lift = page.game()["finger_lift"]
        self.assertGreater(lift, 40, "the sight stands a fingertip above the finger")
        me = page.game()["ships"][0]
        x, y = me["x"] + 12, me["y"]
        page.touch("touchStart", [(x, y + lift)])
        page.touch("touchMove", [(x, y + lift)])
        sight = page.game()["sight"]
        self.assertEqual(sight[0], 1, "the sight shows while the finger is down")
        self.assertAlmostEqual(sight[1], x, delta=0.5)
        self.assertAlmostEqual(sight[2], y, delta=0.5)
        page.touch("touchEnd", [])
        self.assertEqual(page.prompt(), ATTACK, "the move order where the sight stood")
        page.record()
        for kind in ("touchEnd over the panel", "touchCancel"):
            with self.subTest(kind):
                page.touch("touchStart", [(x, y + lift)])
                if kind.startswith("touchEnd"):
                    # Off the battle area and its strip, over the control panel.
                    panel = page.js("const r = document.getElementById('control_panel')"
                                    ".getBoundingClientRect(); return [r.left + 40, r.top + 40];")
                    left, top, unit = page.battle_origin()
                    page.touch("touchMove", [((panel[0] - left) / unit, (panel[1] - top) / unit)])
                    page.touch("touchEnd", [])
                else:
                    page.cdp("Input.dispatchTouchEvent", {"type": "touchCancel", "touchPoints": []})
                game = page.wait_idle()
                self.assertEqual(page.prompt(), ATTACK, "no order")
                self.assertEqual(game["sight"][0], 0, "the sight is gone")
                self.assertEqual(page.inputs().splitlines()[-1], "sight-withdrawn")
        self.assertFalse(any(line.startswith("sight-lifted") for line in page.inputs().splitlines()))
        page.touch("touchStart", [(200, 100 + lift)])
        page.touch("touchEnd", [])
        self.assertTrue(page.game()["playing"], "lifted on the battle area, the order")

    # At 2.715 device pixels a pixel of the game, the area is drawn at 3 and
    # smoothed down: each pixel of a picture is an even block, with at most a
    # one-pixel blended edge on each side. So it stays when the page is laid
    # out again the same, as a phone's bars coming and going do.
    def test_sharp_pixels_at_a_scale_that_is_not_whole(self):
        page = self.open((390, 844), 3, seed=21)
        page.js("dispatchEvent(new Event('resize'))")
        page.settle()
        shown = page.js("const c = document.getElementById('battle_area');"
                        "const strip = parseFloat(getComputedStyle(c).paddingBottom);"
                        "return [c.clientWidth, c.clientHeight - strip];")
        self.assertEqual(shown[1] * 2, shown[0], "the area keeps its shape")
        # Without the keys' crosshair, which stands on the player's ship.
        page.js("document.activeElement.blur()")
        ratio = page.js("return devicePixelRatio")
        box = page.js("const r = document.getElementById('battle_area').getBoundingClientRect();"
                      "return [r.left, r.top, r.width];")
        scale = box[2] * ratio / 400
        self.assertNotEqual(scale, round(scale), "a scale that is not whole")
        game = page.game()
        me = game["ships"][0]
        picture = read_bitmap(site_folder() / "pictures" / "player.bmp")
        left, top = round(me["left"]), round(me["top"])
        shot = page.cdp("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": False,
            "clip": {"x": box[0], "y": box[1], "width": box[2], "height": box[2] / 2,
                     "scale": 1}})
        area = read_png(base64.b64decode(shot["data"]))
        blended_rows = blended_columns = 0
        for py, row in enumerate(picture):
            for px, colour in enumerate(row):
                x0, x1 = (left + px) * scale, (left + px + 1) * scale
                y0, y1 = (top + py) * scale, (top + py + 1) * scale
                # The device pixels wholly inside this pixel of the picture.
                for dy in range(int(y0) + 1, int(y1)):
                    for dx in range(int(x0) + 1, int(x1)):
                        self.assertEqual(area[dy][dx], colour,
                                         f"pixel ({px}, {py}) at device ({dx}, {dy})")
        # Between two pixels of the picture of different colours, at most one
        # device pixel is neither.
        for py, row in enumerate(picture):
            dy = int(((top + py) + 0.5) * scale)
            for px in range(len(row) - 1):
                if row[px] == row[px + 1]:
                    continue
                edge = (left + px + 1) * scale
                between = [area[dy][dx] for dx in range(int(edge) - 1, int(edge) + 2)
                           if area[dy][dx] not in (row[px], row[px + 1])]
                self.assertLessEqual(len(between), 1, f"row {py}, between {px} and {px + 1}")
                blended_columns += len(between)
        print(f"  {scale:.3f} device pixels a pixel: {blended_columns} blended edge pixels, "
              f"{blended_rows} rows")
        page.screenshot(self.shots / "web-phone-sharp.png")

    def test_pictures_on_phones_and_a_tablet(self):
        for name, size, ratio in (("phone", (390, 844), 3), ("phone-turned", (844, 390), 3),
                                  ("tablet", (820, 1180), 2)):
            with self.subTest(name):
                page = self.open(size, ratio)
                me = page.game()["ships"][0]
                lift = page.game()["finger_lift"]
                page.touch("touchStart", [(me["x"] + 40, me["y"] + 20 + lift)])
                page.touch("touchMove", [(me["x"] + 45, me["y"] + 25 + lift)])
                page.screenshot(self.shots / f"web-{name}.png")
                page.touch("touchEnd", [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
