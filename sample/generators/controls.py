#!/usr/bin/python3
"""Draws the looks of the sample's round control button, as RGBA PNG files in the given folder: a face with a lightning
bolt at rest, highlighted, pressed and disabled, a plain white disc of the face's size for the cooldown's sweep, and a
white rounded frame to be sliced, FRAME_BORDER pixels on each side."""

import math
import pathlib
import sys

import pictures

SIZE = 256
# The frame: its size, corner radius and line, in pixels.
FRAME_SIZE, FRAME_RADIUS, FRAME_LINE, FRAME_BORDER = 48, 16, 3, 20
# The face's radius, and the bolt's corners; both coordinates run from -1 to 1, y downwards.
RADIUS = 0.84
BOLT = [(0.14, -0.60), (-0.30, 0.08), (-0.02, 0.08), (-0.14, 0.60), (0.30, -0.10), (0.02, -0.10)]


def colour(hex_text, alpha=1.0):
    return tuple(int(hex_text[i : i + 2], 16) / 255 for i in (1, 3, 5)) + (alpha,)


# Each look: the face's top and bottom colours, its rim, the bolt, how far the face sinks (pressed) and its gloss.
LOOKS = {
    "Fire": dict(top="#ffc46a", bottom="#f0762b", rim="#b9501a", bolt="#2a1503", sink=0.0, gloss=0.22),
    "FireHighlighted": dict(top="#ffd896", bottom="#ff8f45", rim="#c85a1c", bolt="#2a1503", sink=0.0, gloss=0.32),
    "FirePressed": dict(top="#f0762b", bottom="#c4561b", rim="#8f3a10", bolt="#2a1503", sink=0.04, gloss=0.0),
    "FireDisabled": dict(top="#3a5080", bottom="#243559", rim="#1b2947", bolt="#93a3c4", sink=0.0, gloss=0.08),
}


def coverage(distance, size=SIZE):
    """How much of a pixel a shape covers whose edge is `distance` away, inside when positive, in a picture of `size`."""
    return min(max(distance * size / 2 + 0.5, 0.0), 1.0)


def bolt_distance(x, y):
    """The signed distance to the bolt's outline, positive inside."""
    nearest, inside = math.inf, False
    for (ax, ay), (bx, by) in zip(BOLT, BOLT[1:] + BOLT[:1]):
        ex, ey = bx - ax, by - ay
        t = min(max(((x - ax) * ex + (y - ay) * ey) / (ex * ex + ey * ey), 0.0), 1.0)
        nearest = min(nearest, math.hypot(x - ax - t * ex, y - ay - t * ey))
        if (ay > y) != (by > y) and x < ax + (y - ay) * ex / ey:
            inside = not inside
    return nearest if inside else -nearest


def over(under, top):
    """`top` laid over `under`, straight alpha."""
    alpha = top[3] + under[3] * (1 - top[3])
    if alpha == 0:
        return (0.0, 0.0, 0.0, 0.0)
    mixed = [(top[i] * top[3] + under[i] * under[3] * (1 - top[3])) / alpha for i in range(3)]
    return (*mixed, alpha)


def with_alpha(rgba, share):
    return rgba[:3] + (rgba[3] * share,)


def face(look, x, y):
    sink = look["sink"]
    radius = RADIUS - sink
    fy = y - sink
    pixel = (0.0, 0.0, 0.0, 0.0)
    # A soft shadow below the face, shorter when it is pressed down.
    drop = 0.08 - 1.5 * sink
    shadow = min(max((radius + 0.06 - math.hypot(x, fy - drop)) / 0.12, 0.0), 1.0)
    pixel = over(pixel, colour("#050a16", 0.45 * shadow))
    edge = radius - math.hypot(x, fy)
    shade = min(max((fy / radius + 1) / 2, 0.0), 1.0)
    top, bottom = colour(look["top"]), colour(look["bottom"])
    body = tuple(top[i] + (bottom[i] - top[i]) * shade for i in range(3)) + (1.0,)
    # The rim, a band inside the edge that darkens towards it.
    rim = min(max(1 - edge / 0.07, 0.0), 1.0)
    body = over(body, with_alpha(colour(look["rim"]), 0.85 * rim))
    if look["gloss"]:
        gloss = coverage(0.62 - math.hypot(x / 1.25, (fy + 0.36) / 0.62) / 1.0)
        body = over(body, colour("#ffffff", look["gloss"] * gloss * (1 - shade)))
    body = over(body, with_alpha(colour(look["bolt"]), coverage(bolt_distance(x, fy))))
    return over(pixel, with_alpha(body, coverage(edge)))


def disc(x, y):
    return (1.0, 1.0, 1.0, coverage(RADIUS - math.hypot(x, y)))


def frame(x, y):
    # The distance from a rounded square's outline, in pixels, then the band of the line inside it.
    half = FRAME_SIZE / 2
    qx, qy = abs(x) * half - (half - FRAME_RADIUS), abs(y) * half - (half - FRAME_RADIUS)
    outside = math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - FRAME_RADIUS
    line = FRAME_LINE / 2 - abs(outside + FRAME_LINE / 2)
    return (1.0, 1.0, 1.0, min(max(line + 0.5, 0.0), 1.0))


def picture(shade_at, size=SIZE):
    places = [(2 * index + 1) / size - 1 for index in range(size)]
    rows = []
    for y in places:
        row = bytearray()
        for x in places:
            row += bytes(round(255 * channel) for channel in shade_at(x, y))
        rows.append(row)
    return pictures.png(size, size, 4, rows)


folder = pathlib.Path(sys.argv[1])
folder.mkdir(parents=True, exist_ok=True)
for name, look in LOOKS.items():
    (folder / f"{name}.png").write_bytes(picture(lambda x, y: face(look, x, y)))
(folder / "Disc.png").write_bytes(picture(disc))
(folder / "Frame.png").write_bytes(picture(frame, FRAME_SIZE))
