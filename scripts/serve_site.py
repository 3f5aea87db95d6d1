#!/usr/bin/env python3
"""Serves the game's site on this machine as a web host would.

Usage: serve_site.py FOLDER PORT

The page and the service worker are asked for again at every visit
(Cache-Control: no-cache), and the rest may be kept by the browser for an
hour, as real hosts send them: a player who builds again gets the new build,
whole, through the service worker, which fetches every file past the
browser's cache. WebAssembly goes out as application/wasm.
"""
import functools
import http.server
import sys

# What a browser must ask for at every visit: the page names the build it
# runs, and the service worker is how a new build is found.
ASKED_EVERY_TIME = ("/", "/index.html", "/sw.js")


def caching_headers(path):
    """The caching headers for a path of the site, the folder's own page
    (a path ending in /) included."""
    if path.endswith(ASKED_EVERY_TIME):
        return {"Cache-Control": "no-cache"}
    return {"Cache-Control": "max-age=3600"}


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map, **{
        ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
        ".woff2": "font/woff2", ".js": "text/javascript"})

    def end_headers(self):
        for name, value in caching_headers(self.path.split("?")[0]).items():
            self.send_header(name, value)
        super().end_headers()


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(SiteHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
