#!/usr/bin/env python3
"""The page as outside checkers see it: axe-core's accessibility rules at
each size the page is laid out for, with a mouse and with a finger, and
Lighthouse's mobile run. The shipped site is served as a real host serves
it: gzipped where that is smaller, with play-web.sh's caching headers.

Usage: audit.py SITE_FOLDER AUDIT_TOOLS_FOLDER (with axe-core and lighthouse
installed in its node_modules). Prints one table.
"""
import gzip
import http.server
import json
import mimetypes
import os
import pathlib
import subprocess
import sys
import tempfile
import threading

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tests" / "web"))
sys.path.insert(0, str(ROOT / "scripts"))
from page_driver import CHROMIUM, Page, free_port  # noqa: E402
from serve_site import caching_headers  # noqa: E402

SIZES = [("360 x 640 at 2, touch", (360, 640), 2, True),
         ("390 x 844 at 3, touch", (390, 844), 3, True),
         ("844 x 390 at 3, touch", (844, 390), 3, True),
         ("412 x 915 at 2.625, touch", (412, 915), 2.625, True),
         ("768 x 1024 at 2, touch", (768, 1024), 2, True),
         ("1280 x 800 at 1, a mouse", (1280, 800), 1, False),
         ("900 x 700 at 1, a mouse", (900, 700), 1, False)]


def serve(folder):
    class Host(http.server.BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def do_GET(self):
            name = self.path.split("?")[0].lstrip("/")
            path = (folder / (name or "index.html")).resolve()
            if folder not in path.parents or not path.is_file():
                self.send_error(404)
                return
            body = path.read_bytes()
            packed = gzip.compress(body, 9)
            zipped = "gzip" in self.headers.get("Accept-Encoding", "") and len(packed) < len(body)
            self.send_response(200)
            kind = mimetypes.guess_type(path.name)[0] or "application/octet-stream"
            if path.suffix == ".wasm":
                kind = "application/wasm"
            self.send_header("Content-Type", kind)
            for header, value in caching_headers(self.path.split("?")[0]).items():
                self.send_header(header, value)
            if zipped:
                body = packed
                self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

    server = http.server.ThreadingHTTPServer(("127.0.0.1", free_port()), Host)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def axe(url, axe_source):
    rows = []
    for name, size, ratio, touch in SIZES:
        page = Page(size=size, ratio=ratio, mobile=touch)
        try:
            page.driver.get(url)
            page.wait_for(lambda: page.js("return performance.getEntriesByName("
                                          "'cirrovane-battle-drawn').length"), "the game")
            page.js(axe_source)
            result = page.driver.execute_async_script(
                "axe.run(document).then((r) => arguments[0](r.violations.map("
                "(v) => v.id + ' ' + v.nodes.length)))")
            rows.append((name, result))
        finally:
            page.close()
    return rows


def lighthouse(url, tools):
    with tempfile.TemporaryDirectory() as scratch:
        report = pathlib.Path(scratch) / "report.json"
        subprocess.run(
            ["node", str(tools / "node_modules" / "lighthouse" / "cli" / "index.js"), url,
             "--quiet", "--output=json", f"--output-path={report}",
             "--only-categories=performance,accessibility",
             "--chrome-flags=--headless=new --no-sandbox --disable-gpu"],
            check=True, env=dict(os.environ, CHROME_PATH=CHROMIUM))
        data = json.loads(report.read_text())
    audits = data["audits"]
    if os.environ.get("AUDIT_DETAILS"):
        for key in ("long-tasks", "bootup-time", "mainthread-work-breakdown"):
            print(key, json.dumps(audits[key].get("details", {}).get("items", []))[:3000])
    return {"performance": data["categories"]["performance"]["score"],
            "accessibility": data["categories"]["accessibility"]["score"],
            "total blocking time, ms": round(audits["total-blocking-time"]["numericValue"]),
            "first contentful paint, ms": round(audits["first-contentful-paint"]["numericValue"]),
            "largest contentful paint, ms":
                round(audits["largest-contentful-paint"]["numericValue"]),
            "speed index, ms": round(audits["speed-index"]["numericValue"])}


def main():
    folder = pathlib.Path(sys.argv[1]).resolve()
    tools = pathlib.Path(sys.argv[2]).resolve()
    server = serve(folder)
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    axe_source = (tools / "node_modules" / "axe-core" / "axe.min.js").read_text()
    print("axe-core: violations at each size")
    for name, violations in axe(url, axe_source):
        print(f"  {name:28} {len(violations)}  {' '.join(violations)}")
    print("Lighthouse, mobile")
    for key, value in lighthouse(url, tools).items():
        print(f"  {key:28} {value}")
    server.shutdown()


if __name__ == "__main__":
    main()
