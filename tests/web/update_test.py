"""A new build reaches the player, whole: behind a host that lets browsers
keep every file for a day, behind one that sends only Last-Modified, and as
scripts/play-web.sh serves it, the new page and WebAssembly are in use by the
second visit after the new build is put up, never one build's page with the
other's WebAssembly, and the player is told in the game's words. Two copies
in two folders of one host both still open offline after one of them
updates. A page whose WebAssembly cannot start, or is of another build, says
so in one line instead of staying blank."""
import hashlib
import os
import pathlib
import re
import secrets
import shutil
import sys
import tempfile
import time
import unittest

from page_driver import Page, Site, ask_every_time, site_folder

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
import serve_site  # play-web.sh's own server, found beside it

NEW_VERSION = "新しい版を用意しました。次に開くときから使われます。"
STAMP = re.compile(r'data-build="([0-9a-f]{16})"')
SUM = re.compile(r"\['([^']+)', '([0-9a-f]{16})'\]")
DAY = 24 * 60 * 60


def day_long(path):
    """A host that lets a browser keep every file for a day, the page and the
    service worker included."""
    return {"Cache-Control": "max-age=86400"}


def last_modified_only(path):
    """A host that sends no Cache-Control: the browser guesses from
    Last-Modified how long a file stays fresh."""
    return {}


def build_of(folder):
    return STAMP.search((folder / "index.html").read_text(encoding="utf-8")).group(1)


def make_new_build(old, new):
    """A copy of the build in `old` as the next build would be: another stamp
    in the page and in its WebAssembly, and the service worker's sums and
    version written again. Its files are newer than the old ones."""
    shutil.copytree(old, new, copy_function=shutil.copy)
    old_stamp, stamp = build_of(old), secrets.token_hex(8)
    page = new / "index.html"
    page.write_text(page.read_text(encoding="utf-8").replace(old_stamp, stamp), encoding="utf-8")
    wasm = new / "cirrovane.wasm"
    bytes_ = wasm.read_bytes()
    assert bytes_.count(old_stamp.encode()) == 1, "the WebAssembly carries its stamp once"
    wasm.write_bytes(bytes_.replace(old_stamp.encode(), stamp.encode()))
    worker = new / "sw.js"
    text = SUM.sub(lambda m: f"['{m.group(1)}', '{sha256(new / m.group(1))}']",
                   worker.read_text(encoding="utf-8"))
    text, count = re.subn(r"const VERSION = '[0-9a-f]+'", f"const VERSION = '{stamp}'", text)
    assert count == 1
    worker.write_text(text, encoding="utf-8")
    return stamp


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()[:16]


def put_up(build, folder):
    """Puts a build up on the host in place of what was there."""
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(build, folder, copy_function=shutil.copy)


def age(folder, days):
    """Makes every file of `folder` `days` days old."""
    then = time.time() - days * DAY
    for path in folder.rglob("*"):
        os.utime(path, (then, then))


class UpdateTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = pathlib.Path(tempfile.mkdtemp(prefix="cirrovane-update-"))
        cls.old = cls.folder / "old"
        shutil.copytree(site_folder(), cls.old)
        cls.new = cls.folder / "new"
        cls.new_stamp = make_new_build(cls.old, cls.new)
        cls.old_stamp = build_of(cls.old)
        cls.old_version = re.search(r"const VERSION = '([0-9a-f]+)'",
                                          (cls.old / "sw.js").read_text()).group(1)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def host(self, headers, folders=("game",), days_old=0):
        root = pathlib.Path(tempfile.mkdtemp(dir=self.folder))
        for name in folders:
            put_up(self.old, root / name)
            if days_old:
                age(root / name, days_old)
        site = Site(root, headers)
        self.addCleanup(site.close)
        return root, site

    def browser(self):
        page = Page()
        self.addCleanup(page.close)
        return page

    def visit(self, page, url):
        """Opens the game at `url`; the build of the page that opened."""
        page.driver.get(url)
        page.open(url)
        return page.js("return document.documentElement.dataset.build")

    def wait_for_the_worker(self, page):
        """Waits until this page's service worker is active, with nothing
        new installing or waiting."""
        page.wait_for(lambda: page.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.serviceWorker.getRegistration().then((r) => done(!!r && !!r.active"
            " && r.active.state === 'activated' && !r.installing && !r.waiting"
            " && !!navigator.serviceWorker.controller));"), "the service worker to settle")

    def caches(self, page):
        """The service workers' caches, each with the addresses it keeps."""
        return page.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "caches.keys().then((names) => Promise.all(names.map((name) => caches.open(name)"
            ".then((cache) => cache.keys()).then((requests) => [name, requests.map((r) => r.url)]))))"
            ".then((pairs) => done(Object.fromEntries(pairs)));")

    def visits_until_new(self, page, url, most=4):
        """Visits until the new build opens; how many visits that took, and
        whether the player was told of it on the way."""
        told = False
        for visit in range(1, most + 1):
            build = self.visit(page, url)
            self.assertIn(build, (self.old_stamp, self.new_stamp))
            if build == self.new_stamp:
                return visit, told
            page.wait_for(lambda: (page.game()["box"] or {}).get("text") == NEW_VERSION,
                          "the player to be told of the new version")
            told = True
            page.answer(yes=True)
            self.wait_for_the_worker(page)
        self.fail(f"the new build did not open in {most} visits")

    def check_update(self, headers, days_old=0):
        root, site = self.host(headers, days_old=days_old)
        page = self.browser()
        url = site.url("game/")
        self.assertEqual(self.visit(page, url), self.old_stamp)
        self.wait_for_the_worker(page)
        self.visit(page, url)  # a second visit reads what the browser keeps

        put_up(self.new, root / "game")
        visits, told = self.visits_until_new(page, url)
        print(f"{headers.__name__}: the new build opened at visit {visits}", file=sys.stderr)
        self.assertLessEqual(visits, 2)
        self.assertTrue(told, "the player was told")
        self.assertIsNone(page.game()["box"], "nothing is said once it is in use")

    def test_behind_a_day_long_http_cache(self):
        self.check_update(day_long)

    def test_behind_a_host_that_sends_only_last_modified(self):
        # Files a hundred days old stay fresh for ten by the browser's guess.
        self.check_update(last_modified_only, days_old=100)

    def test_as_play_web_serves_it(self):
        self.check_update(serve_site.caching_headers, days_old=100)

    def test_two_copies_on_one_host_both_open_offline_after_one_updates(self):
        root, site = self.host(ask_every_time, folders=("game", "beta"))
        page = self.browser()
        for name in ("game", "beta"):
            self.visit(page, site.url(f"{name}/"))
            self.wait_for_the_worker(page)

        put_up(self.new, root / "beta")
        visits, _ = self.visits_until_new(page, site.url("beta/"))
        self.assertLessEqual(visits, 2)
        files = len(list(p for p in self.new.rglob("*") if p.is_file())) - 1  # but sw.js
        kept = self.caches(page)
        self.assertEqual(sorted(kept), [f"cirrovane /beta/ {self.new_stamp}",
                                        f"cirrovane /game/ {self.old_version}"],
                         "one cache a copy: beta's old one is gone, game's stays")
        for name, addresses in kept.items():
            self.assertEqual(len(addresses), files, name)
            self.assertFalse(any(a.endswith("/index.html") for a in addresses),
                             "the page is kept once, under its folder's address")

        site.close()
        self.assertEqual(self.visit(page, site.url("game/")), self.old_stamp)
        self.assertEqual(page.prompt(), "移動指令")
        self.assertEqual(self.visit(page, site.url("beta/")), self.new_stamp)
        self.assertEqual(page.prompt(), "移動指令")

    def check_start_failure(self, wasm, line_id):
        folder = pathlib.Path(tempfile.mkdtemp(dir=self.folder)) / "site"
        shutil.copytree(self.old, folder)
        (folder / "cirrovane.wasm").write_bytes(wasm)
        site = Site(folder)
        self.addCleanup(site.close)
        page = self.browser()
        page.driver.get(site.url())
        shown = page.wait_for(lambda: page.js(
            "const lines = [...document.querySelectorAll('.start-failure')]"
            ".filter((p) => !p.hidden);"
            "return lines.length ? lines.map((p) => p.id + ' ' + p.textContent) : null;"),
            "a line saying the game could not start")
        self.assertEqual(len(shown), 1, "one line")
        self.assertTrue(shown[0].startswith(line_id + " "), shown)
        self.assertIn("再読み込み", shown[0], "it says what to do")
        self.assertFalse(page.js("return performance.getEntriesByName("
                                 "'cirrovane-battle-drawn').length > 0"), "the game did not start")

    def test_a_corrupt_webassembly_is_said(self):
        self.check_start_failure(b"\0asm not a module" * 64, "not_started")

    def test_a_webassembly_of_another_build_is_never_run(self):
        self.check_start_failure((self.new / "cirrovane.wasm").read_bytes(), "other_build")


if __name__ == "__main__":
    unittest.main(verbosity=2)
