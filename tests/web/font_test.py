"""The site's font is the same bytes whenever it is cut from the same font and
sources: it keeps the original's dates, never the time of the build, so that
a build that changes nothing changes no file of the site.

Usage: font_test.py FONT LICENCE SITE SOURCE_DIR
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

FONT, LICENCE, SITE, SOURCES = sys.argv[1:5]
del sys.argv[1:5]


def font_sources():
    """What the build cuts the font for, as src/web/CMakeLists.txt lists it."""
    top = pathlib.Path(SOURCES) / "src"
    found = [p for layer in ("rules", "presentation", "web") for pattern in ("*.cpp", "*.h")
             for p in (top / layer).rglob(pattern)]
    return [str(p) for p in found] + [str(top / "web" / "site" / "index.html.in")]


class FontTest(unittest.TestCase):
    def test_a_second_cut_is_the_same_bytes_with_the_originals_dates(self):
        built = pathlib.Path(SITE) / "fonts" / "cirrovane-gothic.woff2"
        with tempfile.TemporaryDirectory() as folder:
            again = pathlib.Path(folder) / "again.woff2"
            subprocess.run([sys.executable, str(pathlib.Path(SOURCES) / "src/web/tools/subset_font.py"),
                            FONT, str(again), LICENCE, str(pathlib.Path(folder) / "licence.txt"),
                            *font_sources()], check=True)
            original, cut = TTFont(FONT)["head"], TTFont(str(again))["head"]
            self.assertEqual((cut.created, cut.modified), (original.created, original.modified))
            self.assertEqual(again.read_bytes(), built.read_bytes(),
                             "the build's font and a second cut differ")


if __name__ == "__main__":
    unittest.main(verbosity=2)
