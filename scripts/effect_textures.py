#!/usr/bin/python3
"""Draws the material effects' default textures into resources/Inhouse/Textures: a dissolve mask, frost noise and the
frost's normal map. The same seed gives the same files."""

import math
import pathlib
import random
import struct
import zlib

SIZE = 128
FOLDER = pathlib.Path(__file__).resolve().parent.parent / "resources" / "Inhouse" / "Textures"


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def write_png(path, rows):
    raw = b"".join(b"\0" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                     chunk(b"IEND", b""))


def value_noise(seed, cells):
    """Smooth noise from 0 to 1 that wraps at the edges, with `cells` lattice cells across."""
    rng = random.Random(seed)
    lattice = [[rng.random() for _ in range(cells)] for _ in range(cells)]

    def at(x, y):
        gx, gy = x * cells / SIZE, y * cells / SIZE
        x0, y0 = int(gx), int(gy)
        fx, fy = gx - x0, gy - y0
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        corner = lambda i, j: lattice[(y0 + j) % cells][(x0 + i) % cells]
        top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * fx
        bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * fx
        return top + (bottom - top) * fy

    return at


def octaves(seed):
    layers = [(value_noise(seed + n, 4 << n), 0.5 ** n) for n in range(4)]
    total = sum(weight for _, weight in layers)
    return lambda x, y: sum(noise(x, y) * weight for noise, weight in layers) / total


def grey(field):
    values = [[field(x, y) for x in range(SIZE)] for y in range(SIZE)]
    low = min(map(min, values))
    high = max(map(max, values))
    return [[(v - low) / (high - low) for v in row] for row in values]


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    mask = grey(octaves(7))
    write_png(FOLDER / "DefaultDissolveMask.png", [[round(v * 255) for v in row for _ in range(3)] for row in mask])
    frost = grey(octaves(21))
    write_png(FOLDER / "DefaultFrozenNoise.png", [[round(v * 255) for v in row for _ in range(3)] for row in frost])
    normals = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            dx = frost[y][(x + 1) % SIZE] - frost[y][x - 1]
            dy = frost[(y + 1) % SIZE][x] - frost[y - 1][x]
            n = (-dx * 8, -dy * 8, 1.0)
            length = math.sqrt(sum(c * c for c in n))
            row += [round((c / length * 0.5 + 0.5) * 255) for c in n]
        normals.append(row)
    write_png(FOLDER / "DefaultFrozenNormal.png", normals)


if __name__ == "__main__":
    main()
