"""Writes pictures as PNG files, 8 bits a channel."""

import struct
import zlib

# PNG's colour types, by the channels of a pixel.
KINDS = {2: 4, 4: 6}


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, channels, rows):
    """`rows` gives each row's bytes, top first: grey and alpha (2 channels) or RGBA (4) for each pixel."""
    pixels = bytearray()
    for row in rows:
        pixels.append(0)
        pixels += row
    header = struct.pack(">IIBBBBB", width, height, 8, KINDS[channels], 0, 0, 0)
    chunks = chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels)) + chunk(b"IEND", b"")
    return b"\x89PNG\r\n\x1a\n" + chunks
