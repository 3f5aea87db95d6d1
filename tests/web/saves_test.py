"""Saves in the browser: kept byte for byte in the browser's storage, loaded
after a reload, exported as the desktop's spdata.txt for the same game,
imported from the desktop, and kept when storage is refused or full. The kept
save changes only when the player saves: an import loads the game alone, and
a save another tab made is replaced only when the player says so. What the
storage holds is checked as a save file is: bytes, and no more of them than a
save can be."""
import os
import pathlib
import subprocess
import tempfile
import unittest

from page_driver import Page, Site, site_folder

# A save that clears a stage in a turn or two: every shot sinks what it hits.
STRONG = [1, 30000, 30000, 30, 3000, 5, 30, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0]
OTHER = [7, 250, 45, 35, 200, 3, 120, 4, 2, 1, 0, 1234, 2, 1, 0, 3, 1]
KEY = "cirrovane/spdata.txt"
WRITE_FAILED = "セーブデータ spdata.txt に保存できませんでした（前のセーブデータはそのままです）"
UNREADABLE = "セーブデータ spdata.txt を読込めませんでした"
TOO_LARGE = "セーブデータ spdata.txt は大きすぎるため読込めません"
IMPORT_QUESTION = ("ファイルから読込みますか?\r\n"
                   "（ブラウザに保存してあるセーブデータは、次に保存するまでそのままです）")
REPLACE_QUESTION = "別のタブで保存されたセーブデータがあります。\r\nこのゲームで置き換えますか?"
NOTHING_TO_EXPORT = "書出すセーブデータがありません（保存してから書出してください）"


def save_bytes(values):
    return b"".join(f"{v}\r\n".encode() for v in values)


def record(save):
    return [int(line) for line in save.split("\r\n") if line]


class SavesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(site_folder())
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix="cirrovane-saves-"))
        cls.strong = cls.folder / "strong" / "spdata.txt"
        cls.strong.parent.mkdir()
        cls.strong.write_bytes(save_bytes(STRONG))

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def open(self, seed, **options):
        page = Page(**options)
        self.addCleanup(page.close)
        page.open(self.site.url(f"?seed={seed}"))
        page.choose("speed_menu", "speed_fast")
        return page

    def load_strong(self, page):
        page.import_file(self.strong)
        page.answer(yes=True)
        game = page.wait_idle()
        self.assertTrue(game["refit"])
        self.assertEqual(game["save"].encode(), self.strong.read_bytes())

    def save(self, page):
        page.choose("data_menu", "save_item")
        page.answer(yes=True)
        return page.wait_idle()

    def load(self, page):
        page.choose("data_menu", "load_item")
        page.answer(yes=True)
        return page.wait_idle()

    def plant(self, page, text):
        """Puts `text` in the browser's storage as the save, as another
        program of the site could."""
        page.js("localStorage.setItem(arguments[0], arguments[1])", KEY, text)

    def heap(self, page):
        """The bytes of the game's memory: what it has grown to, for good."""
        return page.js("return HEAPU8.length")

    def test_clear_buy_save_reload_load(self):
        page = self.open(5)
        self.load_strong(page)
        self.assertIsNone(page.stored_save(), "an import loads the game, not the storage")
        page.press("next_stage")
        game = page.clear_stage()
        self.assertGreater(game["score"], 0)
        page.press("buy_durability")
        page.press("confirm_purchase")
        game = self.save(page)
        self.assertIsNone(game["box"], "the save went through")
        self.assertEqual(page.stored_save(), game["save"].encode())

        page.driver.refresh()
        page.open(self.site.url("?seed=6"))
        self.assertNotEqual(page.game()["save"], game["save"])
        back = self.load(page)
        self.assertTrue(back["refit"])
        self.assertEqual(back["save"], game["save"], "the state is back")
        self.assertEqual(page.text("score_readout"), f"得点 {game['score']}")

    def test_export_is_the_desktops_save_and_imports_back(self):
        twin = os.environ.get("CIRROVANE_SAVE_TWIN", "")
        if not os.access(twin, os.X_OK):
            self.skipTest(f"no desktop twin at {twin!r} (build the ci preset first)")
        downloads = self.folder / "downloads"
        downloads.mkdir()
        page = self.open(9, downloads=downloads)
        page.record()
        self.load_strong(page)
        page.press("next_stage")
        page.clear_stage()
        page.press("buy_gun")
        page.press("buy_range")
        page.press("confirm_purchase")
        self.save(page)
        page.choose("data_menu", "export_item")
        exported = downloads / "spdata.txt"
        page.wait_for(lambda: exported.exists() and exported.stat().st_size > 0, "the download")
        self.assertEqual(exported.read_bytes(), page.stored_save())

        desktop = self.folder / "desktop"
        desktop.mkdir()
        (desktop / "spdata.txt").write_bytes(self.strong.read_bytes())
        subprocess.run([twin, "9"], input=page.inputs().encode(), cwd=desktop, check=True)
        self.assertEqual(exported.read_bytes(), (desktop / "spdata.txt").read_bytes(),
                         "the export is the desktop's spdata.txt for the same game")

        other = self.open(1)
        other.import_file(desktop / "spdata.txt")
        other.answer(yes=True)
        game = other.wait_idle()
        self.assertTrue(game["refit"])
        self.assertEqual(game["save"].encode(), (desktop / "spdata.txt").read_bytes())
        self.assertIsNone(other.stored_save(), "kept only once saved")

    def test_a_bad_import_changes_nothing(self):
        page = self.open(4)
        self.load_strong(page)
        self.save(page)
        before = page.game()["save"]
        bad = self.folder / "bad.txt"
        bad.write_bytes(save_bytes(STRONG[:10]))
        page.import_file(bad)
        page.answer(yes=True)
        game = page.game()
        self.assertEqual(game["box"]["title"], "データ読込")
        self.assertIn("行が足りません", game["box"]["text"])
        page.answer(yes=True)
        self.assertEqual(page.game()["save"], before)
        self.assertEqual(page.stored_save(), self.strong.read_bytes(), "the stored save stays")

    def test_storage_refused(self):
        page = self.open(3, prefs={"profile.default_content_setting_values.cookies": 2})
        self.assertIsNone(page.stored_save())
        page.import_file(self.strong)
        page.answer(yes=True)
        game = page.wait_idle()
        self.assertIsNone(game["box"], "a file loads whatever the storage can do")
        self.assertEqual(game["save"].encode(), self.strong.read_bytes())
        before = game["save"]
        page.choose("data_menu", "save_item")
        page.answer(yes=True)
        self.assertEqual(page.game()["box"], {"title": "データ保存", "text": WRITE_FAILED},
                         "only what failed is said")
        page.answer(yes=True)
        page.choose("data_menu", "load_item")
        page.answer(yes=True)
        self.assertEqual(page.game()["box"], {"title": "データ読込", "text": UNREADABLE})
        page.answer(yes=True)
        self.assertEqual(page.game()["save"], before, "the game is as it was")
        self.assertEqual(page.js("return document.getElementById('export_item')"
                                 ".getAttribute('aria-disabled')"), "true")

    def test_storage_refused_at_the_save(self):
        page = self.open(8)
        self.load_strong(page)
        page.press("buy_fuel")
        page.press("confirm_purchase")
        before = page.game()["save"]
        page.js("Object.defineProperty(window, 'localStorage', {get() {"
                "throw new DOMException('refused', 'SecurityError'); }})")
        page.choose("data_menu", "save_item")
        page.answer(yes=True)
        self.assertEqual(page.game()["box"], {"title": "データ保存", "text": WRITE_FAILED})
        page.answer(yes=True)
        self.assertEqual(page.game()["save"], before)

    def test_storage_full(self):
        page = self.open(2)
        self.load_strong(page)
        self.save(page)
        kept = page.stored_save()
        # Big values while they fit, then smaller, then the last one grown a
        # character at a time: no room is left for a single character more.
        filled = page.js("""
            let size = 1 << 22, n = 0;
            while (size >= 1) {
              try { localStorage.setItem('filler-' + n, 'x'.repeat(size)); n += 1; }
              catch (e) { size = Math.floor(size / 2); }
            }
            const last = 'filler-' + (n - 1);
            try {
              for (;;) localStorage.setItem(last, localStorage.getItem(last) + 'x');
            } catch (e) {}
            return n;""")
        self.assertGreater(filled, 0)
        page.press("next_stage")
        game = page.clear_stage()
        self.assertGreater(len(game["save"]), len(kept), "the new save needs more room")
        self.save(page)
        self.assertEqual(page.game()["box"], {"title": "データ保存", "text": WRITE_FAILED})
        page.answer(yes=True)
        self.assertEqual(page.stored_save(), kept, "the old save is kept")
        self.assertEqual(page.game()["save"], game["save"], "and so is the game")

        page.import_file(self.other_file(b"\n"))
        page.answer(yes=True)
        self.assertIsNone(page.wait_idle()["box"], "a full storage does not keep a file from loading")
        self.assertEqual(record(page.game()["save"]), OTHER)

    def other_file(self, line_end, mark=b""):
        path = self.folder / f"other-{len(line_end)}-{len(mark)}.txt"
        path.write_bytes(mark + b"".join(f"{v}".encode() + line_end for v in OTHER))
        return path

    def test_an_import_leaves_the_kept_save_until_the_player_saves(self):
        downloads = self.folder / "kept-downloads"
        downloads.mkdir()
        page = self.open(11, downloads=downloads)
        self.load_strong(page)
        self.save(page)
        kept = page.stored_save()
        for line_end, mark in ((b"\n", b""), (b"\r\n", b"\xef\xbb\xbf"), (b"\n", b"\xef\xbb\xbf")):
            with self.subTest(line_end=line_end, mark=mark):
                page.import_file(self.other_file(line_end, mark))
                self.assertEqual(page.wait_for(lambda: page.game()["box"], "the question"),
                                 {"title": "データ読込", "text": IMPORT_QUESTION})
                page.answer(yes=True)
                self.assertEqual(record(page.wait_idle()["save"]), OTHER)
                self.assertEqual(page.stored_save(), kept, "the kept save is as it was")
                self.load(page)
                self.assertEqual(page.game()["save"].encode(), kept, "and loads as it was")

        page.import_file(self.other_file(b"\n", b"\xef\xbb\xbf"))
        page.answer(yes=True)
        page.wait_idle()
        self.save(page)
        self.assertEqual(page.stored_save(), save_bytes(OTHER), "the desktop's 17 CRLF lines")
        page.choose("data_menu", "export_item")
        exported = downloads / "spdata.txt"
        page.wait_for(lambda: exported.exists() and exported.stat().st_size > 0, "the download")
        self.assertEqual(exported.read_bytes(), save_bytes(OTHER))

    def test_an_import_at_the_bound_loads_and_one_byte_past_it_is_refused(self):
        page = self.open(12)
        before = page.game()["save"]
        body = save_bytes(OTHER)
        for size, loads in ((4096, True), (4097, False)):
            with self.subTest(size=size):
                path = self.folder / f"bound-{size}.txt"
                path.write_bytes(body + b" " * (size - len(body)))
                page.import_file(path)
                page.answer(yes=True)
                game = page.game()
                if loads:
                    self.assertIsNone(game["box"])
                    self.assertEqual(record(game["save"]), OTHER)
                    page.choose("data_menu", "start_over_item")
                    page.wait_idle()
                else:
                    self.assertEqual(game["box"], {"title": "データ読込", "text": TOO_LARGE})
                    page.answer(yes=True)
                    self.assertEqual(page.game()["save"], before, "nothing of it is loaded")
            before = page.game()["save"]

    def test_a_stored_value_that_is_not_bytes_is_refused(self):
        page = self.open(13)
        before = page.game()["save"]
        # U+0137 has 0x37, "7", for its low byte.
        self.plant(page, save_bytes(OTHER).decode().replace("7\r\n", "\u0137\r\n", 1))
        page.choose("data_menu", "load_item")
        page.answer(yes=True)
        self.assertEqual(page.game()["box"], {"title": "データ読込", "text": UNREADABLE})
        page.answer(yes=True)
        self.assertEqual(page.game()["save"], before)
        page.choose("data_menu", "export_item")
        self.assertEqual(page.game()["box"], {"title": "ファイルへ書出し", "text": UNREADABLE})

    def test_a_huge_stored_value_costs_nothing_at_start_and_is_refused_as_too_large(self):
        page = self.open(14)
        heap = self.heap(page)
        self.plant(page, "7" * 4_900_000)
        page.driver.refresh()
        page.open(self.site.url("?seed=14"))
        self.assertEqual(self.heap(page), heap, "the game's memory did not grow at start")
        page.choose("data_menu", "load_item")
        page.answer(yes=True)
        self.assertEqual(page.game()["box"], {"title": "データ読込", "text": TOO_LARGE})
        page.answer(yes=True)
        page.choose("data_menu", "export_item")
        self.assertEqual(page.game()["box"], {"title": "ファイルへ書出し", "text": TOO_LARGE})
        page.answer(yes=True)
        self.assertEqual(self.heap(page), heap, "nor at the load or the export")

    def test_export_when_another_tab_has_cleared_the_storage(self):
        page = self.open(15)
        self.load_strong(page)
        self.save(page)
        page.js("localStorage.clear()")
        page.choose("data_menu", "export_item")
        self.assertEqual(page.game()["box"], {"title": "ファイルへ書出し", "text": NOTHING_TO_EXPORT})
        page.answer(yes=True)
        self.assertEqual(page.js("return document.getElementById('export_item')"
                                 ".getAttribute('aria-disabled')"), "true")

    def test_a_save_another_tab_made_is_replaced_only_when_the_player_says_so(self):
        page = self.open(16)
        self.load_strong(page)
        self.save(page)
        first = page.driver.current_window_handle
        page.driver.switch_to.new_window("tab")
        page.open(self.site.url("?seed=17"))
        self.load_strong(page)
        page.press("buy_fuel")
        page.press("confirm_purchase")
        theirs = self.save(page)["save"].encode()
        self.assertEqual(page.stored_save(), theirs)
        page.driver.switch_to.window(first)

        page.choose("data_menu", "save_item")
        self.assertEqual(page.game()["box"], {"title": "データ保存", "text": REPLACE_QUESTION})
        page.answer(yes=False)
        self.assertEqual(page.stored_save(), theirs, "the cautious answer keeps their save")
        page.choose("data_menu", "save_item")
        self.assertEqual(page.game()["box"]["text"], REPLACE_QUESTION, "and asks again")
        page.answer(yes=True)
        mine = page.game()["save"].encode()
        self.assertEqual(page.stored_save(), mine)
        page.choose("data_menu", "save_item")
        self.assertEqual(page.game()["box"]["text"], "保存しますか?", "this tab saved last")
        page.answer(yes=False)

        # Their tab sees the same: this tab has saved since it last saved.
        page.driver.switch_to.window(page.driver.window_handles[-1])
        page.choose("data_menu", "save_item")
        self.assertEqual(page.game()["box"]["text"], REPLACE_QUESTION)
        page.answer(yes=False)
        self.load(page)
        page.choose("data_menu", "save_item")
        self.assertEqual(page.game()["box"]["text"], "保存しますか?", "once loaded, it is theirs")
        page.answer(yes=False)


if __name__ == "__main__":
    unittest.main(verbosity=2)
