"""The page by the keys, as on the desktop: the keys start where play starts
(at load, after a turn, a stage cleared, a purchase, the next stage and any
box), a held key gives its order once while the arrows go on with the
repeats, and Escape, Enter, Y and N answer a box."""
import pathlib
import tempfile
import unittest

from page_driver import Page, Site, site_folder
from page_keys import CTRL, SHIFT, focused, hold, press

MOVE, ATTACK = "移動指令", "攻撃指令"
# A ship whose every hit sinks a stage-1 enemy.
STRONG = [1, 30000, 30000, 30, 3000, 5, 30, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0]
BOX_OPEN = "return document.getElementById('message_box').open"


class KeysTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(site_folder())
        cls.strong = pathlib.Path(tempfile.mkdtemp(prefix="cirrovane-keys-")) / "spdata.txt"
        cls.strong.write_bytes(b"".join(f"{v}\r\n".encode() for v in STRONG))

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def open(self, seed=31):
        page = Page()
        self.addCleanup(page.close)
        page.open(self.site.url(f"?seed={seed}"))
        page.choose("speed_menu", "speed_fast")
        page.js("document.getElementById('battle_area').focus()")
        return page

    def assert_keys_on(self, page, element_id, when):
        """The keys are on the element; the test goes on from there either way."""
        with self.subTest(when=when):
            self.assertEqual(focused(page), element_id, "where the keys are")
        page.js("document.getElementById(arguments[0]).focus()", element_id)

    def assert_arrow_moves_the_sight(self, page, when):
        with self.subTest(when=when):
            x, y = page.game()["cursor"]
            press(page, "ArrowLeft" if x > 200 else "ArrowRight")
            self.assertEqual(page.game()["cursor"], [x - 1 if x > 200 else x + 1, y],
                             "the first arrow moves the sight")
        self.assert_keys_on(page, "battle_area", when)

    def box_up(self, page):
        return page.wait_for(lambda: page.js(BOX_OPEN), "a box")

    def box_down(self, page):
        page.wait_for(lambda: not page.js(BOX_OPEN), "the box to close")
        page.wait_idle()

    def test_the_keys_start_where_play_starts(self):
        page = Page()
        self.addCleanup(page.close)
        page.open(self.site.url("?seed=31"))
        self.assert_arrow_moves_the_sight(page, "at load")

        # A box asked for by a key, or from the menu by the mouse, gives the
        # keys back to where they were.
        press(page, "s", CTRL)
        self.box_up(page)
        press(page, "Escape")
        self.box_down(page)
        self.assert_arrow_moves_the_sight(page, "after a box asked for by Ctrl+S")
        page.choose("data_menu", "save_item")
        self.box_up(page)
        press(page, "Enter")
        self.box_down(page)
        self.assert_arrow_moves_the_sight(page, "after a box asked for from the menu")

        # A turn ends with the keys in the battle area, wherever they were.
        press(page, "Enter")
        self.assertEqual(page.prompt(), ATTACK)
        press(page, "Space")
        page.js("document.getElementById('use_repair_kit').focus()")
        page.wait_idle()
        self.assert_arrow_moves_the_sight(page, "after a turn")

        # A load opens the refit screen with the keys on its first button, as
        # a stage cleared does.
        page.import_file(self.strong)
        self.box_up(page)
        press(page, "Enter")
        self.box_down(page)
        self.assertTrue(page.game()["refit"])
        self.assert_keys_on(page, "buy_swallow_shell", "after a load")
        page.js("document.getElementById('next_stage').focus()")
        press(page, "Enter")
        self.assert_arrow_moves_the_sight(page, "after 次のステージへ")
        game = page.clear_stage()
        self.assert_keys_on(page, "buy_swallow_shell", "after a stage cleared")
        press(page, "Space")
        self.assertIn("飛燕弾", page.text("item_description"))
        page.js("document.getElementById('confirm_purchase').focus()")
        press(page, "Enter")
        self.assertEqual(page.game()["score"], game["score"] - 100, "the shell was bought")
        # 決定 is gone; the keys go on to the next control, as on the desktop.
        self.assert_keys_on(page, "use_booster", "after 決定")
        page.js("document.getElementById('next_stage').focus()")
        press(page, "Space")
        self.assert_arrow_moves_the_sight(page, "after 次のステージへ by Space")

    def test_a_held_key_gives_its_order_once_and_the_arrows_go_on(self):
        page = self.open()
        page.record()
        x, y = page.game()["cursor"]
        arrow, step = ("ArrowLeft", -1) if x > 200 else ("ArrowRight", 1)
        hold(page, arrow)
        self.assertEqual(page.game()["cursor"], [x + 60 * step, y], "60 steps for 60 key-downs")

        with self.subTest(held="Enter on ブースター"):
            page.js("document.getElementById('use_booster').focus()")
            hold(page, "Enter")
            self.assertEqual(page.text("use_booster"), "ブースター 2", "one booster, not all three")

        with self.subTest(held="Enter, then Space, on the battle area"):
            page.js("document.getElementById('battle_area').focus()")
            hold(page, "Enter")
            game = page.game()
            self.assertEqual(page.prompt(), ATTACK, "the move order")
            self.assertFalse(game["playing"], "and no turn")
            self.assertEqual(game["waiting"], 0, "nothing waits to be played")
            hold(page, "Space")
            game = page.wait_idle()
            self.assertEqual(page.prompt(), MOVE)
            self.assertEqual(page.text("turn_readout"), "ターン 2", "one turn")
            self.assertEqual(page.inputs().count("order-at-cursor"), 2)

        with self.subTest(held="Ctrl+S"):
            hold(page, "s", modifiers=CTRL)
            self.box_up(page)
            press(page, "Escape")
            try:
                self.assertFalse(page.js(BOX_OPEN), "Ctrl+S held asked once")
            finally:
                while page.js(BOX_OPEN):
                    press(page, "Escape")

        with self.subTest(held="Ctrl+N"):
            page.record()
            hold(page, "n", modifiers=CTRL)
            page.wait_idle()
            self.assertEqual(page.inputs().count("start-over"), 1, "Ctrl+N held started one game")

    def test_escape_enter_y_and_n_answer_a_box_as_on_the_desktop(self):
        page = self.open()
        # The question is 読込みますか? (Ctrl+O), whose yes finds no save in a
        # fresh browser; the message is 保存は強化画面でのみ可能です (Ctrl+S).
        cases = [
            ("question", "Escape", 0, "no: the cautious answer"),
            ("question", "Enter", 0, "yes"),
            ("question", "Tab Enter", 0, "no: Enter presses the button with the focus"),
            ("question", "y", 0, "yes"),
            ("question", "Y", SHIFT, "yes"),
            ("question", "n", 0, "no"),
            ("question", "N", SHIFT, "no"),
            ("message", "Escape", 0, "either"),
            ("message", "Enter", 0, "either"),
            ("message", "y", 0, None),
            ("message", "n", 0, None),
        ]
        for box, key, modifiers, answer in cases:
            with self.subTest(box=box, key=key, modifiers=modifiers):
                page.record()
                press(page, "o" if box == "question" else "s", CTRL)
                self.box_up(page)
                for name in key.split():
                    press(page, name, modifiers)
                try:
                    answers = [line for line in page.inputs().splitlines()
                               if line.startswith("answer")]
                    if answer is None:
                        self.assertTrue(page.js(BOX_OPEN), "the box is still up")
                        self.assertEqual(answers, [], "and unanswered")
                    elif answer == "either":
                        self.assertEqual(len(answers), 1, "answered")
                    else:
                        self.assertEqual(answers[:1],
                                         ["answer 0" if answer.startswith("no") else "answer 1"])
                    if answer == "yes":
                        self.assertIn("見つかりません", page.game()["box"]["text"],
                                      "the load was tried")
                finally:
                    while page.js(BOX_OPEN):
                        press(page, "Escape")
                    page.wait_idle()


if __name__ == "__main__":
    unittest.main(verbosity=2)
