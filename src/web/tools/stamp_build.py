#!/usr/bin/env python3
"""Writes a build's page and WebAssembly into its site, marked as one build.

Usage: stamp_build.py PAGE_IN STYLE SCRIPT WASM PAGE_OUT WASM_OUT

The page is written from its template with its style and its script inside
it. The build's stamp, made from the contents of all four, goes into the
page (data-build on its root) and into the WebAssembly (a custom section
named cirrovane-build, which the page reads once it has compiled it): a page
never runs a WebAssembly of another build, as a copy kept between the host
and the browser could give it. The same sources give the same stamp.
"""
import hashlib
import pathlib
import sys

SECTION = b"cirrovane-build"


def leb128(n):
    out = bytearray()
    while True:
        byte, n = n & 0x7F, n >> 7
        out.append(byte | (0x80 if n else 0))
        if not n:
            return bytes(out)


def custom_section(name, content):
    body = leb128(len(name)) + name + content
    return b"\0" + leb128(len(body)) + body


def main():
    page_in, style, script, wasm, page_out, wasm_out = map(pathlib.Path, sys.argv[1:])
    parts = [page_in.read_bytes(), style.read_bytes(), script.read_bytes(), wasm.read_bytes()]
    stamp = hashlib.sha256(b"".join(hashlib.sha256(p).digest() for p in parts)).hexdigest()[:16]
    script_text = parts[2].decode("utf-8")
    if "</script" in script_text:
        sys.exit(f"stamp_build: {script} would end the page's script early")
    page = (parts[0].decode("utf-8")
            .replace("@CIRROVANE_BUILD@", stamp)
            .replace("@CIRROVANE_STYLE@", parts[1].decode("utf-8"))
            .replace("@CIRROVANE_SCRIPT@", script_text))
    page_out.parent.mkdir(parents=True, exist_ok=True)
    page_out.write_text(page, encoding="utf-8")
    wasm_out.write_bytes(parts[3] + custom_section(SECTION, stamp.encode()))


if __name__ == "__main__":
    main()
