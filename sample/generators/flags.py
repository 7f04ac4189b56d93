#!/usr/bin/python3
"""Draws the texts screen's flag for each language, as FOLDER/Flag_<LANGUAGE>/flag.png, where the localised image
finds the current language's: the folder's tail names the language."""

import math
import pathlib
import struct
import sys
import zlib

WIDTH, HEIGHT = 144, 96
# Each point of the flag is tested on a grid of this many samples a side, for smooth edges.
SAMPLES = 3
RADIUS = 10

RED = (200, 16, 46)
WHITE = (245, 245, 245)
YELLOW = (255, 222, 0)


def star(x, y, cx, cy, outer, turn=0.0):
    """Whether (x, y) is inside a five-pointed star around (cx, cy), a point up, turned by `turn` radians."""
    dx, dy = x - cx, y - cy
    distance = math.hypot(dx, dy)
    if distance > outer:
        return False
    inner = outer * 0.382
    angle = (math.atan2(dx, -dy) - turn) % (2 * math.pi / 5)
    # The star's edge, from a point at angle 0 to the notch at a tenth of a turn, in polar form.
    half = math.pi / 5
    a = abs(angle - half)
    tip, notch = (0.0, outer), (math.sin(half) * inner, math.cos(half) * inner)
    px, py = math.sin(half - a) * distance, math.cos(half - a) * distance
    # Which side of the line from the notch to the tip the point falls on.
    cross = (tip[0] - notch[0]) * (py - notch[1]) - (tip[1] - notch[1]) * (px - notch[0])
    return cross >= 0


def english(x, y):
    cross = abs(x - WIDTH / 2) < HEIGHT * 0.1 or abs(y - HEIGHT / 2) < HEIGHT * 0.1
    return RED if cross else WHITE


def chinese(x, y):
    unit = HEIGHT / 20
    if star(x, y, 5 * unit, 5 * unit, 3 * unit):
        return YELLOW
    for sx, sy in ((10, 2), (12, 4), (12, 7), (10, 9)):
        turn = math.atan2(sy - 5, sx - 5) + math.pi / 2 + math.pi
        if star(x, y, sx * unit, sy * unit, unit, turn):
            return YELLOW
    return RED


def japanese(x, y):
    return RED if math.hypot(x - WIDTH / 2, y - HEIGHT / 2) < HEIGHT * 0.3 else WHITE


FLAGS = {"EN": english, "CHS": chinese, "JP": japanese}


def inside_corners(x, y):
    cx = min(max(x, RADIUS), WIDTH - RADIUS)
    cy = min(max(y, RADIUS), HEIGHT - RADIUS)
    return math.hypot(x - cx, y - cy) <= RADIUS


def png(paint):
    rows = bytearray()
    for row in range(HEIGHT):
        rows.append(0)
        for column in range(WIDTH):
            total, covered = [0, 0, 0], 0
            for i in range(SAMPLES * SAMPLES):
                x = column + (i % SAMPLES + 0.5) / SAMPLES
                y = row + (i // SAMPLES + 0.5) / SAMPLES
                if inside_corners(x, y):
                    covered += 1
                    total = [t + c for t, c in zip(total, paint(x, y))]
            count = SAMPLES * SAMPLES
            colour = [round(t / covered) if covered else 0 for t in total]
            rows += bytes(colour + [round(255 * covered / count)])
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    chunks = chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b"")
    return b"\x89PNG\r\n\x1a\n" + chunks


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


folder = pathlib.Path(sys.argv[1])
for language, paint in FLAGS.items():
    (folder / f"Flag_{language}").mkdir(parents=True, exist_ok=True)
    (folder / f"Flag_{language}" / "flag.png").write_bytes(png(paint))
