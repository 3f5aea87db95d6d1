#!/usr/bin/env python3
"""Makes the page's icons from the player's airship, scaled by whole pixels.

Usage: make_icons.py PLAYER.bmp OUTPUT_FOLDER

Writes icon-32.png (the tab's), icon-180.png (a phone's home screen),
icon-192.png and icon-512.png (the web app's), and icon-maskable-512.png,
whose airship keeps to the middle that every shape of mask shows. Around the
airship is its own sky. Only the standard library: an 8-bit bitmap in, PNG out.
"""
import pathlib
import struct
import sys
import zlib


def read_bitmap(path):
    """An uncompressed 8-bit BMP as rows of (r, g, b), top row first."""
    data = pathlib.Path(path).read_bytes()
    if data[:2] != b"BM":
        sys.exit(f"make_icons: {path} is not a bitmap")
    offset, = struct.unpack_from("<I", data, 10)
    header, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
    colours, = struct.unpack_from("<I", data, 46)
    if bits != 8 or compression != 0:
        sys.exit(f"make_icons: {path} is not an uncompressed 8-bit bitmap")
    palette_at = 14 + header
    palette = [struct.unpack_from("<BBB", data, palette_at + 4 * i)[::-1]
               for i in range(colours or 256)]
    stride = (width + 3) & ~3
    rows = [[palette[data[offset + y * stride + x]] for x in range(width)]
            for y in range(abs(height))]
    return rows[::-1] if height > 0 else rows


def write_png(path, rows):
    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)
    png = (b"\x89PNG\r\n\x1a\n" +
           chunk(b"IHDR", struct.pack(">IIBBBBB", len(rows[0]), len(rows), 8, 2, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    pathlib.Path(path).write_bytes(png)


def icon(picture, size, scale):
    """The picture scaled `scale` times, in the middle of a square of its sky."""
    sky = picture[0][0]
    side = len(picture) * scale
    margin = (size - side) // 2
    rows = [[sky] * size for _ in range(size)]
    for y in range(side):
        for x in range(side):
            rows[margin + y][margin + x] = picture[y // scale][x // scale]
    return rows


def main():
    source, folder = sys.argv[1:]
    picture = read_bitmap(source)
    out = pathlib.Path(folder)
    out.mkdir(parents=True, exist_ok=True)
    for name, size, scale in (("icon-32.png", 32, 2), ("icon-180.png", 180, 11),
                              ("icon-192.png", 192, 12), ("icon-512.png", 512, 32),
                              ("icon-maskable-512.png", 512, 20)):
        write_png(out / name, icon(picture, size, scale))


if __name__ == "__main__":
    main()
