#!/usr/bin/env python3
"""Writes the colour-grading lookup strips of the game into data/Luts/.

A strip holds a cube of SIZE x SIZE x SIZE colours as SIZE squares of SIZE x SIZE pixels side by
side: square b (from the left) is blue b / (SIZE - 1), and inside a square the column is red and
the row (from the top) is green. The engine reads this layout (engine/effects/Lut.hpp).

Every look is a formula below, so running the script again gives the same files. Only the
standard library is used.

- Neutral.png: every colour stays as it is (a reference, and the default look).
- Night.png: a cool, darker look: colours drained towards grey and pushed to blue.
- Dusk.png: a warm look: reds lifted, blues held back.
"""
import os
import struct
import zlib
import content  # noqa: E402

SIZE = 32
ROOT = os.path.join(content.OUT, "Luts")


def clamp01(v):
    return 0.0 if v < 0 else 1.0 if v > 1 else v


def grey(r, g, b):
    return 0.299 * r + 0.587 * g + 0.114 * b


def neutral(r, g, b):
    return r, g, b


def night(r, g, b):
    l = grey(r, g, b)
    r, g, b = (c + (l - c) * 0.5 for c in (r, g, b))
    return r * 0.55, g * 0.7, b * 0.85 + 0.12


def dusk(r, g, b):
    l = grey(r, g, b)
    r, g, b = (c + (l - c) * 0.2 for c in (r, g, b))
    return r * 0.95 + 0.08, g * 0.85 + 0.03, b * 0.65


def strip_png(look):
    width, height = SIZE * SIZE, SIZE
    rows = bytearray()
    step = 1.0 / (SIZE - 1)
    for g in range(SIZE):
        rows.append(0)  # no filter
        for b in range(SIZE):
            for r in range(SIZE):
                out = look(r * step, g * step, b * step)
                rows.extend(int(round(clamp01(c) * 255)) for c in out)
                rows.append(255)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    return png


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, look in (("Neutral", neutral), ("Night", night), ("Dusk", dusk)):
        with open(os.path.join(ROOT, name + ".png"), "wb") as f:
            f.write(strip_png(look))


if __name__ == "__main__":
    main()
