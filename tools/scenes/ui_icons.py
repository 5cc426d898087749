#!/usr/bin/env python3
"""Writes the level tiles' padlock and star and the store's shield into assets/Resources/UI as white 128 x 128 PNGs with soft
edges, so a scene tints them through the image's colour. Run it after changing a shape below.
"""
import math
import pathlib
import struct
import zlib

UI = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Resources" / "UI"
SIZE = 128
SAMPLES = 4  # per axis and pixel, for the soft edge


def star(x, y):
    """A five-pointed star, point up, filling most of the square."""
    cx, cy, outer, inner = 64, 68, 60, 25
    points = []
    for k in range(10):
        radius = outer if k % 2 == 0 else inner
        angle = math.pi / 2 + k * math.pi / 5
        points.append((cx + radius * math.cos(angle), cy - radius * math.sin(angle)))
    inside = False
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def padlock(x, y):
    """A padlock: a rounded body with a keyhole under a shackle."""
    body = 22 <= x <= 106 and 58 <= y <= 118 and not (
        (x < 30 or x > 98) and (y < 66 or y > 110) and min(math.hypot(x - cx, y - cy)
                                                        for cx in (30, 98) for cy in (66, 110)) > 8)
    keyhole = math.hypot(x - 64, y - 82) < 9 or (60 <= x <= 68 and 82 <= y <= 102)
    shackle = y < 62 and 24 <= math.hypot(x - 64, y - 52) <= 38 and (y <= 52 or x < 40 or x > 88)
    return (body and not keyhole) or shackle


def shield(x, y):
    """A heater shield: straight top, sides curving to a point at the bottom, a bar across its middle."""
    if not (20 <= x <= 108 and 14 <= y <= 118):
        return False
    if y > 60:  # the lower half narrows along a circle arc to the point
        half = 44 * math.sqrt(max(0.0, 1 - ((y - 60) / 58) ** 2))
        if abs(x - 64) > half:
            return False
    return not (abs(x - 64) < 30 and 52 <= y <= 60) or abs(x - 64) < 6


def write(name, shape):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            hits = sum(shape(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES)
                       for sx in range(SAMPLES) for sy in range(SAMPLES))
            row += bytes([255, 255, 255, round(255 * hits / SAMPLES ** 2)])
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
    (UI / f"{name}.png").write_bytes(png)


if __name__ == "__main__":
    write("Star", star)
    write("Lock", padlock)
    write("Shield", shield)
