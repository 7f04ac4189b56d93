"""The postcards that the picture server draws for the texts screen: a sunset over a harbour and one over the hills,
as PNG files of 240 by 160 pixels."""

import math
import struct
import zlib

WIDTH, HEIGHT = 240, 160
HORIZON = 104


def mix(a, b, t):
    return tuple(round(x + (y - x) * min(max(t, 0), 1)) for x, y in zip(a, b))


def hex_colour(text):
    return tuple(int(text[i : i + 2], 16) for i in (1, 3, 5))


TOP, GLOW = hex_colour("#ffb347"), hex_colour("#f0762b")
SUN, SEA, LAND = hex_colour("#fff1c9"), hex_colour("#1a2848"), hex_colour("#0b1120")


def sky(x, y, sun_x):
    if math.hypot(x - sun_x, y - HORIZON + 14) < 20:
        return SUN
    return mix(TOP, GLOW, y / HORIZON)


def harbour(x, y):
    if y < HORIZON:
        # A quay with a lighthouse on its end, against the sky.
        if 160 <= x < 240 and y >= HORIZON - 10 or 176 <= x < 186 and y >= HORIZON - 46:
            return LAND
        return sky(x, y, 96)
    # The sun's track on the water, broken into ripples.
    track = abs(x - 96) < 22 - (y - HORIZON) * 0.2 and (y // 4) % 2 == 0
    return mix(GLOW, SUN, 0.4) if track else SEA


def hills(x, y):
    far = HORIZON - 18 - 14 * math.sin(x / 31.0)
    near = HORIZON + 10 - 22 * math.sin(x / 47.0 + 1.3)
    if y >= near:
        return LAND
    if y >= far:
        return SEA
    return sky(x, y, 150)


POSTCARDS = {"harbour": harbour, "hills": hills}


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def draw(name):
    """The postcard's PNG bytes, or None for a name that has none."""
    paint = POSTCARDS.get(name)
    if paint is None:
        return None
    rows = bytearray()
    for y in range(HEIGHT):
        rows.append(0)
        for x in range(WIDTH):
            rows += bytes(paint(x, y))
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows))) + chunk(b"IEND", b"")
