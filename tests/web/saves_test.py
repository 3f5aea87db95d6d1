"""Saves in the browser: kept byte for byte in the browser's storage, loaded
after a reload, exported as the desktop's spdata.txt for the same game,
imported from the desktop, and kept when storage is refused or full."""
import os
import pathlib
import subprocess
import tempfile
import unittest

from page_driver import Page, Site, site_folder

# A save that clears a stage in a turn or two: every shot sinks what it hits.
STRONG = [1, 30000, 30000, 30, 3000, 5, 30, 3, 3, 3, 3, 0, 0, 0, 0, 0, 0]
WRITE_FAILED = "セーブデータ spdata.txt に保存できませんでした（前のセーブデータはそのままです）"


def save_bytes(values):
    return b"".join(f"{v}\r\n".encode() for v in values)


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

    def test_clear_buy_save_reload_load(self):
        page = self.open(5)
        self.load_strong(page)
        self.assertEqual(page.stored_save(), self.strong.read_bytes(),
                         "an import that loads is stored")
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
        page.choose("data_menu", "load_item")
        page.answer(yes=True)
        back = page.wait_idle()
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
        self.assertEqual(other.stored_save(), (desktop / "spdata.txt").read_bytes())

    def test_a_bad_import_changes_nothing(self):
        page = self.open(4)
        self.load_strong(page)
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
        before = page.game()["save"]
        page.import_file(self.strong)
        page.answer(yes=True)
        box = page.game()["box"]
        self.assertEqual(box, {"title": "データ読込", "text": WRITE_FAILED},
                         "a file the browser will not keep is not loaded")
        page.answer(yes=True)
        page.choose("data_menu", "load_item")
        page.answer(yes=True)
        self.assertEqual(page.game()["box"],
                         {"title": "データ読込", "text": "セーブデータ spdata.txt を読込めませんでした"})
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


if __name__ == "__main__":
    unittest.main(verbosity=2)
