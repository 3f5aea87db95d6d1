"""Labels that stay with their ships: fleets as they start, as the page's
canvas paints them, no label more than a label's height from the top of its
ship's picture."""
import json
import pathlib
import tempfile
import unittest

from page_driver import Page, Site, site_folder

LABEL_HEIGHT = 15
# A save at stage 30, where a stage brings five enemies.
STAGE_30 = [30, 250, 45, 35, 200, 3, 12, 4, 0, 10, 2, 1234, 6, 5, 1, 8, 9]

# Starts the next fleet as a player does and reads it back as painted.
START_OVER = """
document.getElementById('start_over').click();
return UTF8ToString(Module._cirrovane_probe_game());
"""
SET_OUT = """
document.getElementById('load_item').click();
document.getElementById('message_yes').click();
document.getElementById('next_stage').click();
return UTF8ToString(Module._cirrovane_probe_game());
"""


def farthest_label(game):
    return max((abs(p["label"] - p["ship"]) for p in game["painted"]
                if p["ship"] is not None and p["label"] is not None), default=0)


class LabelsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = Site(site_folder())
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix="cirrovane-labels-"))
        cls.save = cls.folder / "spdata.txt"
        cls.save.write_bytes(b"".join(f"{v}\r\n".encode() for v in STAGE_30))

    @classmethod
    def tearDownClass(cls):
        cls.site.close()

    def open(self, seed):
        page = Page()
        self.addCleanup(page.close)
        page.open(self.site.url(f"?seed={seed}"))
        return page

    def measure(self, page, script, starts, stage):
        farthest, beyond, worst = 0, 0, None
        for start in range(starts):
            game = json.loads(page.js(script))
            self.assertEqual(game["stage"], stage)
            self.assertIsNone(game["box"])
            far = farthest_label(game)
            beyond += far > LABEL_HEIGHT
            if far > farthest:
                farthest, worst = far, start
        print(f"stage {stage}: {starts} starts, farthest label {farthest} px "
              f"(start {worst}), {beyond} beyond a label's height")
        return farthest, beyond

    def test_every_start_keeps_its_labels_by_their_ships(self):
        for seed in range(1, 5):
            with self.subTest(stage=1, seed=seed):
                page = self.open(seed)
                farthest, beyond = self.measure(page, START_OVER, 63, 1)
                self.assertLessEqual(farthest, LABEL_HEIGHT, f"{beyond} starts beyond")
        with self.subTest(stage=30):
            # The kept save, which each start loads again: an import would
            # leave it as it was.
            page = self.open(5)
            page.js("localStorage.setItem('cirrovane/spdata.txt', arguments[0])",
                    self.save.read_bytes().decode())
            farthest, beyond = self.measure(page, SET_OUT, 250, 30)
            self.assertLessEqual(farthest, LABEL_HEIGHT, f"{beyond} starts beyond")


if __name__ == "__main__":
    unittest.main(verbosity=2)
