#!/usr/bin/env python3
"""Cuts the desktop's Japanese font down to the characters the game can show.

Usage: subset_font.py FONT OUTPUT.woff2 LICENCE_IN LICENCE_OUT SOURCE...

The characters are every one in a string literal of the game's sources (its
captions, messages, menus and dialog buttons: the rules, the presentation and
the web front end) and in the page's HTML, with printable ASCII for numbers
and symbols. The font keeps its outlines and metrics and is written as WOFF2.

The licence of the font asks that a font derived from it be named otherwise,
so the cut-down font is named "Cirrovane Gothic", and it ships with the
licence and a note of what it was made from and how to put the original back.

The same font and sources give the same bytes: the cut keeps the original's
dates (head.created and head.modified) rather than the time it was made, so
that a build that changes nothing changes no file of the site, and the
service worker's version with it.
"""
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Cirrovane Gothic"
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def characters(sources):
    found = {chr(c) for c in range(0x20, 0x7F)}
    for source in sources:
        text = pathlib.Path(source).read_text(encoding="utf-8")
        if source.endswith((".html", ".html.in")):
            found.update(re.sub(r"<[^>]*>", " ", text))
        else:
            for literal in LITERAL.findall(text):
                found.update(literal)
    return {c for c in found if c.isprintable() or c == "\u3000"}


def rename(font):
    """Gives every name of the family the new one, and drops the rest."""
    names = font["name"]
    original = names.getDebugName(4)
    version = names.getDebugName(5) or ""
    names.names = [n for n in names.names if n.nameID in (0, 2, 5, 7, 13, 14)]
    for name_id, value in ((1, FAMILY), (3, f"{FAMILY} {version}"), (4, FAMILY),
                           (6, FAMILY.replace(" ", "-"))):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    return original, version


def main():
    font_path, output, licence_in, licence_out, *sources = sys.argv[1:]
    wanted = characters(sources)
    font = TTFont(font_path, recalcTimestamp=False)
    options = subset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(sorted(wanted)))
    subsetter.subset(font)
    original, version = rename(font)
    missing = sorted(c for c in wanted if ord(c) not in font.getBestCmap())
    if missing:
        sys.exit(f"subset_font: the font has no glyph for {''.join(missing)!r}")
    font.flavor = "woff2"
    font.save(output)

    note = f"""{FAMILY} ({pathlib.Path(output).name})

This font is a derived program of {original} ({version}), the font
{pathlib.Path(font_path).name} of the IPAfont (Debian's fonts-ipafont-gothic
package), cut down with fontTools to the {len(wanted)} characters the game can
show, written as WOFF2, and renamed as the licence below asks.

To put the original back: get {pathlib.Path(font_path).name} from
https://moji.or.jp/ipafont/ (or Debian's fonts-ipafont-gothic), and load it in
place of {pathlib.Path(output).name} under the family name "{FAMILY}" in
cirrovane.css. The program that made this font, src/web/tools/subset_font.py,
is in the game's sources.

The licence of the original and of this font follows.

"""
    pathlib.Path(licence_out).write_text(
        note + pathlib.Path(licence_in).read_text(encoding="utf-8"), encoding="utf-8")


if __name__ == "__main__":
    main()
