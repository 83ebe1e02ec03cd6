#!/usr/bin/env python3
"""Draws the placeholder art of the test level into data/Sprites/TestLevel/ as PNG files.

The pictures are made here in code (no source images), so running the script again gives the
same files. Only the standard library is used.
"""
import math
import os
import struct
import sys
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "Sprites", "TestLevel")


def hexc(rgb, a=255):
    return ((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, a)


SUN = hexc(0xFFE37A)
SUN_GLOW = hexc(0xFFF3B8, 140)
CLOUD = hexc(0xFFFFFF)
CLOUD_SHADE = hexc(0xD6ECF8)
FAR_HILL = hexc(0x9FD7B0)
NEAR_HILL = hexc(0x6FB87A)
NEAR_HILL_TOP = hexc(0x84C98C)
GRASS = hexc(0x6ABE30)
GRASS_DARK = hexc(0x4B8F24)
DIRT = hexc(0x8A5A34)
DIRT_DARK = hexc(0x6E4427)
DIRT_LIGHT = hexc(0xA9744A)
STONE = hexc(0x9AA5B1)
STONE_LIGHT = hexc(0xC3CCD5)
STONE_DARK = hexc(0x6B7684)
TRUNK = hexc(0x7A4A2A)
LEAVES = hexc(0x3F8F3A)
LEAVES_LIGHT = hexc(0x58B04A)
WOOD = hexc(0xB07A48)
COIN = hexc(0xF5C542)
COIN_DARK = hexc(0xC9961A)
SHINE = hexc(0xFFF3B8)
SKIN = hexc(0xF2C49B)
HAIR = hexc(0x4A2C1A)
SHIRT = hexc(0xD9483B)
PANTS = hexc(0x3B5BD9)
SHOES = hexc(0x2A2A3A)
EYE = hexc(0x1A1A2E)
PETALS = [hexc(0xF06292), hexc(0xFFD54F), hexc(0xBA68C8)]
NONE = (0, 0, 0, 0)
M = 0xFFFFFFFF


def scatter(x, y):
    """A repeatable scatter of values for speckles and tile variants."""
    h = ((x & M) * 374761393 + (y & M) * 668265263) & M
    h = ((h ^ (h >> 13)) * 1274126177) & M
    return h ^ (h >> 16)


def in_ellipse(x, y, cx, cy, rx, ry):
    dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
    return dx * dx + dy * dy <= 1.0


def write_png(name, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & M)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    with open(os.path.join(OUT, name + ".png"), "wb") as f:
        f.write(png)


def grass(variant):
    def px(x, y):
        if y == 0:
            return NONE if scatter(x, variant) % 3 == 0 else GRASS
        if y == 1:
            return GRASS
        if y == 2:
            return GRASS_DARK if scatter(x, 7 + variant) % 2 else GRASS
        if y == 3:
            return GRASS_DARK if scatter(x, 11 + variant) % 3 == 0 else DIRT
        h = scatter(x + 17 * variant, y)
        return DIRT_DARK if h % 9 == 0 else (DIRT_LIGHT if h % 11 == 0 else DIRT)
    return px


def dirt(variant):
    def px(x, y):
        h = scatter(x + 31 * variant, y + 5)
        return DIRT_DARK if h % 7 == 0 else (DIRT_LIGHT if h % 13 == 0 else DIRT)
    return px


def stone(x, y):
    if y == 7 or x == 7:
        return STONE_DARK
    if y == 0 or x == 0:
        return STONE_LIGHT
    return STONE_DARK if scatter(x, y) % 10 == 0 else STONE


def sun(x, y):
    if in_ellipse(x, y, 10, 10, 7, 7):
        return SUN
    if in_ellipse(x, y, 10, 10, 9.5, 9.5):
        return SUN_GLOW
    return NONE


def cloud(seed):
    lift = seed % 2

    def px(x, y):
        inside = (in_ellipse(x, y, 10, 7 - lift, 8, 5) or in_ellipse(x, y, 19, 5, 9, 5) or
                  in_ellipse(x, y, 26, 8, 6, 4) or in_ellipse(x, y, 16, 9, 14, 3))
        if not inside:
            return NONE
        return CLOUD_SHADE if y >= 9 else CLOUD
    return px


def hills(height, base, a1, f1, a2, f2, fill, top):
    def px(x, y):
        h = base + a1 * math.sin(x * f1) + a2 * math.sin(x * f2 + 1.3)
        edge = height - int(h)
        if y < edge:
            return NONE
        return top if y < edge + 2 else fill
    return px


def tree(x, y):
    leaf = in_ellipse(x, y, 12, 10, 10, 9) or in_ellipse(x, y, 6, 15, 6, 5) or in_ellipse(x, y, 18, 15, 6, 5)
    if leaf:
        return LEAVES_LIGHT if in_ellipse(x, y, 9, 7, 6, 5) and scatter(x, y) % 4 else LEAVES
    if 10 <= x <= 13 and y >= 17:
        return DIRT_DARK if x == 13 or scatter(x, y) % 6 == 0 else TRUNK
    return NONE


def flower(kind):
    def px(x, y):
        if y >= 3:
            if x == 2:
                return GRASS_DARK
            return GRASS if y == 4 and x in (1, 3) else NONE
        if x == 2 and y == 1:
            return SHINE
        petal = (y == 1 and 1 <= x <= 3) or (x == 2 and y <= 2)
        return PETALS[kind % 3] if petal else NONE
    return px


def post(x, y):
    if y == 0 and x != 1:
        return NONE
    return DIRT if x == 2 else WOOD


def coin(x, y):
    if not in_ellipse(x, y, 3, 4, 3, 4):
        return NONE
    if x == 2 and 2 <= y <= 5:
        return SHINE
    return COIN if in_ellipse(x, y, 3, 4, 2, 3) else COIN_DARK


def walker(x, y):
    """The walker, facing right."""
    if y <= 1:
        return HAIR if 2 <= x <= 7 else NONE
    if y <= 5:
        if x == 2 and y <= 3:
            return HAIR
        if x < 2 or x > 7:
            return NONE
        if y == 3 and x in (5, 7):
            return EYE
        return SKIN
    if y <= 9:
        if 2 <= x <= 7:
            return SHIRT
        if x in (1, 8) and y >= 7:
            return SKIN
        return NONE
    if y == 10:
        return PANTS if 2 <= x <= 7 else NONE
    legs = x in (2, 3, 6, 7)
    if y <= 12:
        return PANTS if legs else NONE
    return SHOES if legs else NONE


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png("Grass0", 8, 8, grass(0))
    write_png("Grass1", 8, 8, grass(1))
    write_png("Dirt0", 8, 8, dirt(0))
    write_png("Dirt1", 8, 8, dirt(1))
    write_png("Stone", 8, 8, stone)
    write_png("Sun", 20, 20, sun)
    write_png("Cloud0", 32, 12, cloud(0))
    write_png("Cloud1", 32, 12, cloud(1))
    write_png("FarHills", 336, 64, hills(64, 34, 9, 0.027, 5, 0.061, FAR_HILL, FAR_HILL))
    write_png("NearHills", 336, 40, hills(40, 20, 6, 0.043, 3, 0.11, NEAR_HILL, NEAR_HILL_TOP))
    write_png("Tree", 24, 32, tree)
    for k in range(3):
        write_png("Flower%d" % k, 5, 6, flower(k))
    write_png("Post", 3, 10, post)
    write_png("Coin", 6, 8, coin)
    write_png("Walker", 10, 14, walker)
    return 0


if __name__ == "__main__":
    sys.exit(main())
