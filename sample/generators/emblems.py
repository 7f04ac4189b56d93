#!/usr/bin/python3
"""Draws the panels' emblems, white on transparent, as PNG files in the given folder."""

import math
import pathlib
import struct
import sys
import zlib

SIZE = 256

# How far inside the shape a point is. Both coordinates run from -1 to 1.
EMBLEMS = {
    "Quest": lambda x, y: min(0.98 - abs(x) ** 0.6 - abs(y) ** 0.6, math.hypot(x, y) - 0.12),
    "Mail": lambda x, y: min(0.9 - abs(x), 0.62 - abs(y), abs(y - 0.18 + 0.75 * abs(x)) - 0.06),
    "Shop": lambda x, y: min(0.85 - math.hypot(x, y), abs(math.hypot(x, y) - 0.68) - 0.03, abs(x) + abs(y) - 0.34),
}


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(depth_at):
    places = [(2 * index + 1) / SIZE - 1 for index in range(SIZE)]
    pixels = bytearray()
    for y in places:
        pixels.append(0)
        for x in places:
            coverage = min(max(depth_at(x, y) * SIZE / 3 + 0.5, 0), 1)
            pixels += bytes([255, round(255 * coverage)])
    grey_and_alpha = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 4, 0, 0, 0)
    chunks = chunk(b"IHDR", grey_and_alpha) + chunk(b"IDAT", zlib.compress(pixels)) + chunk(b"IEND", b"")
    return b"\x89PNG\r\n\x1a\n" + chunks


folder = pathlib.Path(sys.argv[1])
folder.mkdir(parents=True, exist_ok=True)
for name, shape in EMBLEMS.items():
    (folder / f"{name}.png").write_bytes(png(shape))
