"""A whole turn by mouse, by touch and by keys in headless Chromium, and
input that waits for a turn, shortcuts, the dialog and a page that idles."""
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from page_driver import Page, Site, site_folder

MOVE, ATTACK, ACTING = "移動指令", "攻撃指令", "行動中"


class PlayTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(site_folder())
        cls.page = Page(size=(900, 700))
        cls.page.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        cls.page.open(cls.site.url("?seed=11"))
        cls.page.record()

    @classmethod
    def tearDownClass(cls):
        cls.page.close()
        cls.site.close()

    def player(self):
        ship = self.page.game()["ships"][0]
        return ship["x"], ship["y"]

    def assert_turn_plays(self):
        """The turn has begun: 行動中 while it plays, 移動指令 once it ends."""
        self.assertEqual(self.page.prompt(), ACTING)
        self.assertTrue(self.page.game()["playing"])
        self.page.wait_idle()
        self.assertEqual(self.page.prompt(), MOVE)

    def test_1_mouse(self):
        page = self.page
        self.assertEqual(page.prompt(), MOVE)
        x, y = self.player()
        paints = page.game()["paints"]
        page.mouse("mouseMoved", x + 20, y + 5)
        page.mouse("mouseMoved", x + 25, y + 8)
        self.assertGreater(page.game()["paints"], paints, "the preview follows the pointer")
        self.assertIn("pointer", page.inputs())
        page.click_battle(x + 25, y + 8)
        self.assertEqual(page.prompt(), ATTACK)
        page.mouse("mouseMoved", 200, 20)
        page.click_battle(200, 20)
        self.assert_turn_plays()

    def test_2_touch(self):
        # A window this size with a touch screen gets the touch layout, where
        # the sight stands above the finger.
        page = self.page
        x, y = self.player()
        lift = page.game()["finger_lift"]
        page.touch("touchStart", [(x - 10, y + 10 + lift)])
        page.touch("touchMove", [(x - 15, y + 12 + lift)])
        page.touch("touchMove", [(x - 20, y + 14 + lift)])
        self.assertEqual(page.prompt(), MOVE, "a finger that is down gives no order")
        inputs = page.inputs().splitlines()
        self.assertTrue(inputs[-1].startswith("sight"), "the preview follows the finger")
        page.touch("touchEnd", [])
        self.assertEqual(page.prompt(), ATTACK, "lifting the finger gives the order there")
        lifted = [line for line in page.inputs().splitlines() if line.startswith("sight-lifted")][-1]
        self.assertAlmostEqual(float(lifted.split()[1]), x - 20, delta=0.5)
        self.assertAlmostEqual(float(lifted.split()[2]), y + 14, delta=0.5)
        page.touch("touchStart", [(200, 180 + lift)])
        page.touch("touchEnd", [])
        self.assert_turn_plays()
        self.assertEqual(page.js("return [scrollX, scrollY, visualViewport.scale]"), [0, 0, 1],
                         "the page neither scrolled nor zoomed")

    def test_3_keys(self):
        page = self.page
        keys = ActionChains(page.driver)
        self.assertTrue(page.js("return document.activeElement === document.getElementById('battle_area')"),
                        "after a turn the keys start in the battle area")
        page.js("document.getElementById('quit').focus()")
        keys.send_keys(Keys.TAB).perform()
        self.assertTrue(page.js("return document.activeElement === document.getElementById('battle_area')"),
                        "Tab goes on from 終了 to the battle area")
        x, y = self.player()
        self.assertEqual(page.game()["cursor"], [x, y], "the sight starts on the player's ship")
        keys.send_keys(Keys.ARROW_RIGHT * 3).key_down(Keys.SHIFT).send_keys(Keys.ARROW_DOWN)
        keys.key_up(Keys.SHIFT).perform()
        self.assertEqual(page.game()["cursor"], [x + 3, y + 10])
        ActionChains(page.driver).send_keys(Keys.ENTER).perform()
        self.assertEqual(page.prompt(), ATTACK)
        ActionChains(page.driver).key_down(Keys.SHIFT).send_keys(Keys.ARROW_UP * 4) \
            .send_keys(Keys.ARROW_RIGHT * 6).key_up(Keys.SHIFT).send_keys(Keys.SPACE).perform()
        self.assert_turn_plays()

    def test_4_input_waits_for_the_turn(self):
        page = self.page
        x, y = self.player()
        page.click_battle(x, y)
        page.click_battle(x + 80 if x < 200 else x - 80, 100)
        self.assertEqual(page.prompt(), ACTING)
        boosters = page.text("use_booster")
        page.press("use_booster")
        game = page.game()
        self.assertTrue(game["playing"])
        self.assertEqual(game["waiting"], 1, "the booster waits for the turn's end")
        self.assertEqual(page.text("use_booster"), boosters)
        page.wait_idle()
        self.assertNotEqual(page.text("use_booster"), boosters, "and is used after it")

    def test_5_nothing_runs_while_the_game_waits(self):
        page = self.page
        page.wait_idle()
        time.sleep(0.3)
        before = page.callbacks()
        time.sleep(1.5)
        self.assertEqual(page.callbacks(), before)

    def test_6_shortcut_and_message_box(self):
        page = self.page
        ActionChains(page.driver).key_down(Keys.CONTROL).send_keys("s").key_up(Keys.CONTROL) \
            .perform()
        page.wait_for(lambda: page.js("return document.getElementById('message_box').open"), "the box")
        self.assertEqual(page.text("message_title"), "Caution")
        self.assertEqual(page.text("message_text"), "保存は強化画面でのみ可能です")
        self.assertEqual(page.js("return document.activeElement.id"), "message_yes")
        self.assertTrue(page.js("return document.getElementById('message_no').hidden"),
                        "a message has OK alone")
        ActionChains(page.driver).send_keys(Keys.ESCAPE).perform()
        page.wait_for(lambda: not page.js("return document.getElementById('message_box').open"), "the box to close")
        self.assertIsNone(page.game()["box"])

    def test_8_a_hidden_page_holds_the_turn(self):
        page = self.page
        x, y = self.player()
        page.record()
        page.click_battle(x, y)
        page.click_battle(x + 80 if x < 200 else x - 80, 100)
        self.assertEqual(page.prompt(), ACTING)
        page.wait_for(lambda: len(page.game()["shows"]) > 5, "a few frames")
        visibility = ("Object.defineProperty(document, 'hidden', {configurable: true, "
                      "get: () => %s}); document.dispatchEvent(new Event('visibilitychange'))")
        page.js(visibility % "true")
        held = page.game()
        callbacks = page.callbacks()
        time.sleep(1.0)
        game = page.game()
        self.assertTrue(game["playing"], "the turn is held, not finished")
        self.assertEqual(len(game["shows"]), len(held["shows"]), "no frame is shown")
        self.assertEqual(page.callbacks(), callbacks, "and nothing runs")
        page.js(visibility % "false")
        game = page.wait_idle()
        self.assertEqual(page.prompt(), MOVE)
        self.assertGreaterEqual(game["turn"]["wall"], game["turn"]["paused"] + 1000,
                                "the turn went on from where it stood, hurrying no frame")

    def test_7_menus_by_keyboard(self):
        page = self.page
        page.driver.find_element("id", "speed_menu").click()
        ActionChains(page.driver).send_keys(Keys.ARROW_DOWN).perform()
        self.assertEqual(page.js("return document.activeElement.id"), "speed_slow")
        ActionChains(page.driver).send_keys(Keys.ARROW_DOWN * 4).send_keys(Keys.ENTER).perform()
        self.assertEqual(page.js("return document.getElementById('speed_fast')"
                                 ".getAttribute('aria-checked')"), "true")
        self.assertTrue(page.js("return document.querySelector('.menu:not([hidden])') === null"))
        self.assertIn("speed 4", page.inputs())


if __name__ == "__main__":
    unittest.main(verbosity=2)
