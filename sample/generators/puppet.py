#!/usr/bin/python3
"""Draws the atlas page of the overdraw screen's 2D puppet, a small robot in four parts, as one 256 x 256 PNG with
alpha at the given path. The screen cuts the parts out of it by these boxes (x, y, width, height from the top left):
head (0, 0, 128, 112), torso (128, 0, 128, 128), arm (0, 128, 48, 128), leg (48, 128, 56, 128)."""

import math
import pathlib
import struct
import sys
import zlib

SIZE = 256
OUTLINE = 3.0


def rgb(text):
    return tuple(int(text[i:i + 2], 16) / 255 for i in (1, 3, 5))


INK = rgb("#1b2947")
BODY_TOP, BODY_BOTTOM = rgb("#dfe7f6"), rgb("#8e9fc6")
JOINT = rgb("#5b6f99")
VISOR = rgb("#0d1426")
EYE = rgb("#4fd1c5")
GLOW, GLOW_DEEP = rgb("#ffb347"), rgb("#f0762b")
BOOT_TOP, BOOT_BOTTOM = rgb("#f39a4a"), rgb("#c8561c")
WHITE = (1.0, 1.0, 1.0)


def box(x, y, cx, cy, hw, hh, r):
    """Signed distance to a rounded box: negative inside."""
    qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
    return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def capsule(x, y, cx, top, bottom, r):
    return math.hypot(x - cx, y - min(max(y, top), bottom)) - r


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def over(under, colour, coverage):
    """`colour` laid over `under` (colour, alpha) with the given coverage."""
    base, alpha = under
    coverage = min(max(coverage, 0.0), 1.0)
    out = alpha + coverage * (1 - alpha)
    if out <= 0:
        return (0.0, 0.0, 0.0), 0.0
    blended = tuple((c * coverage + b * alpha * (1 - coverage)) / out for c, b in zip(colour, base))
    return blended, out


def cover(distance):
    """How much of a pixel a shape covers, from its distance at the pixel's centre."""
    return min(max(0.5 - distance, 0.0), 1.0)


def shell(pixel, distance, top, bottom, y, y0, y1):
    """An inked outline with a fill that darkens downwards between y0 and y1."""
    pixel = over(pixel, INK, cover(distance))
    return over(pixel, mix(top, bottom, (y - y0) / (y1 - y0)), cover(distance + OUTLINE))


def head(x, y):
    pixel = ((0.0, 0.0, 0.0), 0.0)
    pixel = shell(pixel, capsule(x, y, 64, 8, 20, 3), JOINT, JOINT, y, 0, 1)
    pixel = shell(pixel, circle(x, y, 64, 9, 7), GLOW, GLOW_DEEP, y, 2, 16)
    pixel = shell(pixel, box(x, y, 64, 60, 52, 42, 22), BODY_TOP, BODY_BOTTOM, y, 18, 102)
    pixel = over(pixel, VISOR, cover(box(x, y, 64, 62, 38, 20, 14)))
    for eye in (47, 81):
        pixel = over(pixel, EYE, cover(circle(x, y, eye, 62, 7.5)))
        pixel = over(pixel, WHITE, cover(circle(x, y, eye - 2.5, 59.5, 2.2)))
    return pixel


def torso(x, y):
    pixel = shell(((0.0, 0.0, 0.0), 0.0), box(x, y, 64, 64, 50, 56, 26), BODY_TOP, BODY_BOTTOM, y, 8, 120)
    pixel = over(pixel, JOINT, cover(abs(y - 98) - 5) * cover(box(x, y, 64, 64, 47, 53, 23)))
    pixel = over(pixel, GLOW_DEEP, cover(circle(x, y, 64, 50, 17)))
    pixel = over(pixel, mix(GLOW, WHITE, 0.35), cover(circle(x, y, 64, 50, 12)))
    pixel = over(pixel, WHITE, cover(circle(x, y, 59, 45, 3.5)) * 0.8)
    for bolt in (38, 90):
        pixel = over(pixel, JOINT, cover(circle(x, y, bolt, 80, 3.5)))
    return pixel


def arm(x, y):
    pixel = shell(((0.0, 0.0, 0.0), 0.0), capsule(x, y, 24, 22, 92, 15), BODY_TOP, BODY_BOTTOM, y, 8, 106)
    pixel = shell(pixel, circle(x, y, 24, 22, 13), JOINT, JOINT, y, 0, 1)
    return shell(pixel, circle(x, y, 24, 108, 15), GLOW, GLOW_DEEP, y, 94, 122)


def leg(x, y):
    pixel = shell(((0.0, 0.0, 0.0), 0.0), capsule(x, y, 28, 20, 88, 17), BODY_TOP, BODY_BOTTOM, y, 0, 104)
    pixel = over(pixel, JOINT, cover(abs(y - 52) - 3) * cover(capsule(x, y, 28, 20, 88, 14)))
    return shell(pixel, box(x, y, 28, 108, 26, 15, 11), BOOT_TOP, BOOT_BOTTOM, y, 93, 123)


# Each part, its box on the page, and how it is drawn, in the part's own pixels from its top left.
PARTS = [((0, 0, 128, 112), head), ((128, 0, 128, 128), torso), ((0, 128, 48, 128), arm), ((48, 128, 56, 128), leg)]


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def page():
    pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]
    for (left, top, width, height), draw in PARTS:
        for row in range(height):
            for column in range(width):
                colour, alpha = draw(column + 0.5, row + 0.5)
                pixels[top + row][left + column] = tuple(round(255 * c) for c in colour) + (round(255 * alpha),)
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in pixels)
    rgba = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    chunks = chunk(b"IHDR", rgba) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    return b"\x89PNG\r\n\x1a\n" + chunks


path = pathlib.Path(sys.argv[1])
path.parent.mkdir(parents=True, exist_ok=True)
path.write_bytes(page())
