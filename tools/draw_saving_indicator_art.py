#!/usr/bin/env python3
"""Draws the saving indicator's animation: a minion eating a slice of pizza.

Everything is made here in code, so running the script again gives the same files. Only the
standard library is used. It writes:

- data/Sprites/UI/SavingIndicator.png: the frames side by side, 18 x 17 pixels each;
- data/Architecture/SavingIndicator/MinionEatingPizza.json: the looping clip of those frames;
- data/Architecture/SavingIndicator/SavingIndicatorAnimator.json: the animator with the one
  state "MinionEatingPizza" that the indicator plays at every display.

The indicator itself (its canvas group, fade and place on the screen) is the object template
data/Architecture/SavingIndicator.json.
"""
import json
import os
import struct
import zlib
import content  # noqa: E402

ROOT = content.OUT
ART = os.path.join(ROOT, "Sprites", "UI")
DATA = os.path.join(ROOT, "Architecture", "SavingIndicator")

WIDTH, HEIGHT = 18, 17
FRAME_RATE = 6


def hexc(rgb, a=255):
    return ((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, a)


NONE = (0, 0, 0, 0)
OUTLINE = hexc(0x241A2B)
SKIN = hexc(0x72C24E)
SKIN_SHADE = hexc(0x4F9636)
SKIN_LIGHT = hexc(0x9BDB6E)
EYE = hexc(0xF4F1E6)
PUPIL = hexc(0x241A2B)
MOUTH = hexc(0x7A1F2B)
TOOTH = hexc(0xF4F1E6)
CRUST = hexc(0xC8893B)
CRUST_DARK = hexc(0x94602A)
CHEESE = hexc(0xF7D65C)
CHEESE_SHADE = hexc(0xE0B440)
PEPPERONI = hexc(0xC7402F)


def png_bytes(width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    png += chunk(b"IEND", b"")
    return png


class Frame:
    """One frame to paint on, from its top left."""

    def __init__(self):
        self.px = [[NONE] * WIDTH for _ in range(HEIGHT)]

    def put(self, x, y, c):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x] if 0 <= x < WIDTH and 0 <= y < HEIGHT else NONE

    def blob(self, cx, cy, rx, ry, c):
        for y in range(HEIGHT):
            for x in range(WIDTH):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                    self.put(x, y, c)

    def outline(self):
        """A dark edge around everything drawn, so the minion reads over any background."""
        filled = [[self.px[y][x] != NONE for x in range(WIDTH)] for y in range(HEIGHT)]
        for y in range(HEIGHT):
            for x in range(WIDTH):
                if filled[y][x]:
                    continue
                near = any(0 <= x + dx < WIDTH and 0 <= y + dy < HEIGHT and filled[y + dy][x + dx]
                           for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                if near:
                    self.px[y][x] = OUTLINE


def slice_of_pizza(f, tip_x, tip_y, bitten):
    """A slice pointing left with its tip at (tip_x, tip_y), its crust on the right."""
    length, half = 4, 2
    for i in range(length):
        spread = (i * half + length - 2) // (length - 1)
        for dy in range(-spread, spread + 1):
            if bitten and i == 0:
                continue
            f.put(tip_x + i, tip_y + dy, CHEESE if dy < spread else CHEESE_SHADE)
    for dy in range(-half, half + 1):
        f.put(tip_x + length, tip_y + dy, CRUST)
        f.put(tip_x + length + 1, tip_y + dy, CRUST_DARK if abs(dy) == half else CRUST)
    f.put(tip_x + 2, tip_y - 1, PEPPERONI)
    f.put(tip_x + 3, tip_y + 1, PEPPERONI)
    if bitten:  # the bite: a ragged edge
        f.put(tip_x + 1, tip_y - 1, NONE)
        f.put(tip_x + 1, tip_y + 1, NONE)


def minion(f, squash, mouth):
    top = 3 + squash
    # Pointed ears, then head and body in one round shape, lit from the upper left.
    f.put(1, top + 2, SKIN)
    f.put(2, top + 3, SKIN)
    f.put(11, top + 2, SKIN)
    f.put(10, top + 3, SKIN)
    f.blob(6.5, 9 + squash / 2, 5, 6 - squash / 2, SKIN)
    f.blob(5, top + 3, 2.5, 1.5, SKIN_LIGHT)
    for x in range(2, 12):
        if f.get(x, 14) == SKIN:
            f.put(x, 14, SKIN_SHADE)
    # Eyes on the slice.
    for ex in (5, 8):
        f.put(ex, top + 4, EYE)
        f.put(ex + 1, top + 4, PUPIL)
        f.put(ex, top + 5, EYE)
        f.put(ex + 1, top + 5, EYE)
    my = top + 8
    if mouth == "open":
        for x in (8, 9):
            f.put(x, my - 1, MOUTH)
            f.put(x, my, MOUTH)
        f.put(7, my - 1, TOOTH)
    elif mouth == "chew":
        f.put(8, my, MOUTH)
        f.put(9, my, MOUTH)
        f.put(4, my - 1, SKIN_SHADE)  # a full cheek
        f.put(3, my, SKIN_SHADE)
    else:
        f.put(7, my, MOUTH)
        f.put(8, my, MOUTH)
        f.put(9, my, MOUTH)
    # Feet.
    f.put(4, 15, SKIN_SHADE)
    f.put(8, 15, SKIN_SHADE)


def hand(f, x, y):
    f.put(x, y, SKIN)
    f.put(x + 1, y, SKIN_SHADE)


FRAMES = [
    # (body squash, mouth, slice tip, bitten)
    (0, "closed", (11, 10), False),
    (0, "open", (10, 10), False),
    (1, "chew", (11, 11), True),
    (0, "chew", (11, 10), True),
    (1, "chew", (11, 11), True),
    (0, "closed", (11, 10), True),
]


def draw():
    pictures = []
    for squash, mouth, (tx, ty), bitten in FRAMES:
        f = Frame()
        minion(f, squash, mouth)
        slice_of_pizza(f, tx, ty, bitten)
        hand(f, tx + 2, ty + 2)
        f.outline()
        pictures.append(f)
    os.makedirs(ART, exist_ok=True)
    with open(os.path.join(ART, "SavingIndicator.png"), "wb") as out:
        out.write(png_bytes(WIDTH * len(pictures), HEIGHT, lambda x, y: pictures[x // WIDTH].px[y][x % WIDTH]))

    os.makedirs(DATA, exist_ok=True)
    clip = {
        "type": "AnimationClip",
        "name": "MinionEatingPizza",
        "frameRate": FRAME_RATE,
        "loop": True,
        "frames": [{"image": "Sprites/UI/SavingIndicator.png", "rect": [i * WIDTH, 0, WIDTH, HEIGHT]}
                   for i in range(len(pictures))],
    }
    animator = {
        "type": "AnimatorController",
        "name": "SavingIndicator",
        "defaultState": "MinionEatingPizza",
        "states": [{"name": "MinionEatingPizza", "clip": "Architecture/SavingIndicator/MinionEatingPizza"}],
    }
    for name, body in (("MinionEatingPizza", clip), ("SavingIndicatorAnimator", animator)):
        with open(os.path.join(DATA, name + ".json"), "w") as out:
            json.dump(body, out, indent=2)
            out.write("\n")


if __name__ == "__main__":
    draw()
