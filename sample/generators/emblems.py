#!/usr/bin/python3
"""Draws the panels' emblems, white on transparent, as PNG files in the given folder."""

import math
import pathlib
import sys

import pictures

SIZE = 256

# How far inside the shape a point is. Both coordinates run from -1 to 1.
EMBLEMS = {
    "Quest": lambda x, y: min(0.98 - abs(x) ** 0.6 - abs(y) ** 0.6, math.hypot(x, y) - 0.12),
    "Mail": lambda x, y: min(0.9 - abs(x), 0.62 - abs(y), abs(y - 0.18 + 0.75 * abs(x)) - 0.06),
    "Shop": lambda x, y: min(0.85 - math.hypot(x, y), abs(math.hypot(x, y) - 0.68) - 0.03, abs(x) + abs(y) - 0.34),
}


def emblem(depth_at):
    places = [(2 * index + 1) / SIZE - 1 for index in range(SIZE)]
    rows = []
    for y in places:
        row = bytearray()
        for x in places:
            coverage = min(max(depth_at(x, y) * SIZE / 3 + 0.5, 0), 1)
            row += bytes([255, round(255 * coverage)])
        rows.append(row)
    return pictures.png(SIZE, SIZE, 2, rows)


folder = pathlib.Path(sys.argv[1])
folder.mkdir(parents=True, exist_ok=True)
for name, shape in EMBLEMS.items():
    (folder / f"{name}.png").write_bytes(emblem(shape))
