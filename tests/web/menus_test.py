"""The page's menus as a player meets them: the view menu's sizes enabled as
far as the window allows at every size and density, a menu closing when the
pointer or the focus goes elsewhere or Escape is pressed, and the game's keys
held back from the browser, each doing the game's thing, while the page has
the focus, and no other key."""
import unittest

from page_driver import Page, Site, site_folder
from page_keys import ALT, CTRL, SHIFT, press

ZOOMS = ["zoom_1", "zoom_2", "zoom_3", "zoom_4"]
# Whether the browser was told to leave the last key alone, as the page's
# window sees it once the page's own listeners have run.
WATCH_KEYS = """
window.lastKey = null;
window.addEventListener('keydown', (e) => {
  window.lastKey = {key: e.key, held: e.defaultPrevented};
});
"""


class MenusTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(site_folder())

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def open(self, size=(900, 700), ratio=1, mobile=False):
        page = Page(size=size, ratio=ratio, mobile=mobile)
        self.addCleanup(page.close)
        page.open(self.site.url("?seed=41"))
        return page

    @staticmethod
    def items(page, attribute):
        return page.js("return arguments[0].map((id) => document.getElementById(id)"
                       ".getAttribute(arguments[1]) === 'true');", ZOOMS, attribute)

    @staticmethod
    def resize(page, size, ratio=1):
        """The window at a new size, once the page has followed it: the test's
        listener runs after the page's own."""
        page.js("window.resized = false;"
                "addEventListener('resize', () => { window.resized = true; }, {once: true});")
        page.emulate(size, ratio)
        page.wait_for(lambda: page.js("return window.resized"), f"the page at {size}")

    def enabled(self, page):
        return [not disabled for disabled in self.items(page, "aria-disabled")]

    def checked(self, page):
        return [z for z, on in zip(ZOOMS, self.items(page, "aria-checked")) if on]

    def test_the_view_menu_offers_the_sizes_that_fit(self):
        # The page is 433 × 333 pixels of the game; a size fits when that
        # many device pixels per pixel (the factor times the density, to the
        # nearest whole) fit the window's device pixels. 等倍 is always offered:
        # the page shows all the same. (Each size differs from the one before:
        # Chromium's emulation tells a page of a new density only with a new
        # size, as a resize.)
        cases = [
            ((500, 400), 1, 1),
            ((900, 700), 1, 2),
            ((1300, 1000), 1, 3),
            ((1299, 999), 1, 3),  # 3倍 to the pixel
            ((1298, 999), 1, 2),
            ((1800, 1400), 1, 4),
            ((900, 701), 2, 2),
            ((1300, 1001), 1.5, 2),
            ((1300, 1002), 0.5, 2),
        ]
        page = self.open()
        for size, ratio, largest in cases:
            with self.subTest(size=size, ratio=ratio):
                self.resize(page, size, ratio)
                self.assertEqual(self.enabled(page), [z <= largest for z in range(1, 5)])
        # A phone's page is laid out for a finger, at no size of the menu's.
        with self.subTest(size="a phone"):
            phone = self.open((390, 844), 3, mobile=True)
            self.assertEqual(self.enabled(phone), [True, False, False, False])
            self.assertEqual(self.checked(phone), [])

        # The largest that fits, chosen, is checked; Ctrl++ goes no further. In
        # a smaller window the largest that fits there shows, and the choice
        # holds for a larger one again, even one where 4倍 fits.
        width = lambda: page.js("return document.getElementById('battle_area').width")
        self.resize(page, (1300, 1000))
        page.choose("view_menu", "zoom_3")
        self.assertEqual(self.checked(page), ["zoom_3"])
        press(page, "+", CTRL | SHIFT)
        self.assertEqual(self.checked(page), ["zoom_3"])
        self.assertEqual(width(), 1200)
        self.resize(page, (900, 700))
        self.assertEqual(self.checked(page), ["zoom_2"], "2倍 in the smaller window")
        self.assertEqual(self.enabled(page), [True, True, False, False])
        self.resize(page, (1300, 1000))
        self.assertEqual(self.checked(page), ["zoom_3"], "3倍 again")
        self.assertEqual(width(), 1200)
        self.resize(page, (1800, 1400))
        self.assertEqual(self.checked(page), ["zoom_3"], "where 4倍 fits: Ctrl++ chose none")
        # Nothing is kept yet to write to a file; a file can always be read.
        disabled = "return document.getElementById(arguments[0]).getAttribute('aria-disabled')"
        self.assertEqual(page.js(disabled, "export_item"), "true")
        self.assertIsNone(page.js(disabled, "import_item"))

    def test_a_menu_closes_when_the_pointer_or_the_focus_goes_elsewhere(self):
        page = self.open()
        title = lambda: page.driver.find_element("id", "data_menu")
        is_open = lambda: page.js("return document.querySelector('.menu:not([hidden])') !== null")

        title().click()
        self.assertTrue(is_open())
        page.driver.find_element("id", "score_readout").click()
        self.assertFalse(is_open(), "a click elsewhere closes it")

        # A finger put down on the battle area takes no focus from the menu.
        page.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        title().click()
        page.touch("touchStart", [(200, 100)])
        self.assertFalse(is_open(), "a finger elsewhere closes it")
        page.touch("touchCancel", [])

        title().click()
        press(page, "ArrowDown")
        self.assertEqual(page.js("return document.activeElement.id"), "start_over_item")
        press(page, "Escape")
        self.assertFalse(is_open(), "Escape closes it")
        self.assertEqual(page.js("return document.activeElement.id"), "data_menu",
                         "with the keys on its title")

        title().click()
        press(page, "Tab")
        self.assertFalse(is_open(), "Tab closes it")

        title().click()
        page.js("document.getElementById('use_booster').focus()")
        self.assertFalse(is_open(), "the focus going elsewhere closes it")

        # A turn ends with the keys in the battle area: a menu opened during
        # the turn closes then.
        me = page.game()["ships"][0]
        page.click_battle(me["x"], me["y"])
        page.click_battle(200, 10)
        self.assertTrue(page.game()["playing"])
        title().click()
        self.assertTrue(is_open())
        page.wait_idle()
        page.wait_for(lambda: page.js("return document.activeElement.id") == "battle_area",
                      "the keys back in the battle area")
        self.assertFalse(is_open(), "the turn's end closes it")

    def test_the_game_keys_are_held_back_from_the_browser_and_no_others(self):
        page = self.open()
        page.js(WATCH_KEYS)
        page.record()
        width = lambda: page.js("return document.getElementById('battle_area').width")
        box = lambda: page.game()["box"]

        def close_box():
            page.wait_for(lambda: page.js("return document.getElementById('message_box').open"),
                          "the box")
            press(page, "Escape")
            self.assertIsNone(box())
            return True

        # Each key of the game, and what the game does with it.
        keys = [
            ("s", CTRL, lambda: box() and box()["title"] == "Caution" and close_box()),
            ("o", CTRL, lambda: box() and box()["text"] == "読込みますか?" and close_box()),
            ("n", CTRL, lambda: page.inputs().count("start-over") == 1),
            ("0", CTRL, lambda: width() == 400),
            ("=", CTRL, lambda: width() == 800),
            ("-", CTRL, lambda: width() == 400),
            ("+", CTRL | SHIFT, lambda: width() == 800),
        ]
        # Where the keys may be on the page.
        places = {
            "the battle area": "document.getElementById('battle_area').focus()",
            "a button": "document.getElementById('use_booster').focus()",
            "a menu": "document.getElementById('speed_menu').click()",
            "nothing": "document.activeElement.blur()",
        }
        for place, focus in places.items():
            for key, modifiers, done in keys:
                with self.subTest(place=place, key=key):
                    page.record()
                    page.js(focus)
                    press(page, key, modifiers)
                    self.assertTrue(page.js("return window.lastKey.held"),
                                    "held back from the browser")
                    self.assertTrue(done(), "and the game's own")
            page.js("document.activeElement.blur()")

        # Keys the game does not use are the browser's: print, find, a new
        # tab, closing it, the address bar, reload; and the game's keys with Alt.
        page.js("document.getElementById('battle_area').focus()")
        page.record()
        for key, modifiers in [("p", CTRL), ("f", CTRL), ("t", CTRL), ("w", CTRL), ("l", CTRL),
                               ("r", CTRL), ("s", CTRL | ALT), ("n", CTRL | ALT), ("s", 0)]:
            with self.subTest(key=key, modifiers=modifiers):
                press(page, key, modifiers)
                self.assertFalse(page.js("return window.lastKey.held"), "left to the browser")
        self.assertEqual(page.inputs(), "", "and nothing for the game")
        self.assertIsNone(box())

    def test_ctrl_q_leaves_the_game(self):
        page = self.open()
        press(page, "q", CTRL)

        def left():
            try:
                return page.driver.current_url == "about:blank"
            except Exception:  # the tab closed
                return True

        page.wait_for(left, "the game to leave the page")


if __name__ == "__main__":
    unittest.main(verbosity=2)
