#!/usr/bin/env python3
"""Draws the placeholder art of the test level and lays the level out.

Everything is made here in code (no source images), so running the script again gives the same
files. Only the standard library is used. It writes:

- data/Sprites/TestLevel/*.png: tiles and scenery of the test level;
- data/Sprites/Hero/Hero.png: the hero's frames, one row per animation;
- data/Characters/Hero/Animations/*.json and data/Characters/Hero/HeroAnimator.json: the hero's
  clips (cut from that sheet) and the animator states that play them, one per animation state
  the hero shows;
- data/Scenes/TestLevel.json: the test level, whose tiles and colliders come from the one list
  of blocks below, so that what is drawn is what is stood on; with the narration box, the speech
  balloon and the signs and villagers who talk through it (their art by draw_narration_art.py).

The level's units are world units (8 pixels); its floor has its top at y 0.
"""
import json
import math
import os
import struct
import sys
import zlib

from make_music import LOOP_POINTS
import content  # noqa: E402

ROOT = content.OUT
LEVEL_ART = os.path.join(ROOT, "Sprites", "TestLevel")
HERO_ART = os.path.join(ROOT, "Sprites", "Hero")
HERO_DATA = os.path.join(ROOT, "Characters", "Hero")


def hexc(rgb, a=255):
    return ((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, a)


SKY = hexc(0x7EC4EA)
SUN = hexc(0xFFE37A)
SUN_GLOW = hexc(0xFFF3B8, 140)
CLOUD = hexc(0xFFFFFF)
CLOUD_SHADE = hexc(0xD6ECF8)
FAR_HILL = hexc(0x9FD7B0)
FAR_HILL_TOP = hexc(0xAFDFBE)
NEAR_HILL = hexc(0x6FB87A)
NEAR_HILL_TOP = hexc(0x84C98C)
GRASS = hexc(0x6ABE30)
GRASS_DARK = hexc(0x4B8F24)
GRASS_LIGHT = hexc(0x8FD14F)
DIRT = hexc(0x8A5A34)
DIRT_DARK = hexc(0x6E4427)
DIRT_LIGHT = hexc(0xA9744A)
STONE = hexc(0x9AA5B1)
STONE_LIGHT = hexc(0xC3CCD5)
STONE_DARK = hexc(0x6B7684)
BRICK = hexc(0x8C6F5A)
BRICK_LIGHT = hexc(0xA88A72)
BRICK_DARK = hexc(0x5E4A3C)
TRUNK = hexc(0x7A4A2A)
LEAVES = hexc(0x3F8F3A)
LEAVES_LIGHT = hexc(0x58B04A)
WOOD = hexc(0xB07A48)
WOOD_LIGHT = hexc(0xCF9A62)
WOOD_DARK = hexc(0x7E5230)
METAL = hexc(0x8E9AA8)
METAL_LIGHT = hexc(0xD0D8E0)
METAL_DARK = hexc(0x4F5866)
SPIKE = hexc(0xC9D1DA)
SPIKE_DARK = hexc(0x6B7480)
BLOOD = hexc(0xB8323A)
WATER = hexc(0x3D8FD6, 150)
WATER_DEEP = hexc(0x2A6FB8, 170)
WATER_TOP = hexc(0xBFE6FF, 210)
WATER_FOAM = hexc(0xFFFFFF, 230)
ROPE = hexc(0xC8A064)
ROPE_DARK = hexc(0x94703E)
STRAW = hexc(0xE3C165)
STRAW_DARK = hexc(0xB8933A)
SACK = hexc(0xD8C9A3)
SACK_DARK = hexc(0xAE9D76)
TARGET_RED = hexc(0xC8303A)
FLAG = hexc(0xE84A5F)
FLAG_DARK = hexc(0xB0344A)
POLE = hexc(0xE8E8F0)
COIN = hexc(0xF5C542)
COIN_DARK = hexc(0xC9961A)
SHINE = hexc(0xFFF3B8)
SKIN = hexc(0xF2C49B)
SKIN_DARK = hexc(0xD29A72)
HAIR = hexc(0x4A2C1A)
SHIRT = hexc(0xD9483B)
SHIRT_DARK = hexc(0xA8342B)
PANTS = hexc(0x3B5BD9)
PANTS_DARK = hexc(0x2C449F)
SHOES = hexc(0x2A2A3A)
EYE = hexc(0x1A1A2E)
OUTLINE = hexc(0x1A1A2E)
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


def png_bytes(width, height, pixel):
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
    return png


def write_png(folder, name, width, height, pixel):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".png"), "wb") as f:
        f.write(png_bytes(width, height, pixel))


class Canvas:
    """A small picture to paint on, pixel by pixel, from its top left."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = [[NONE] * width for _ in range(height)]

    def put(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height and c is not None:
            self.px[y][x] = c

    def rect(self, x, y, w, h, c):
        for j in range(y, y + h):
            for i in range(x, x + w):
                self.put(i, j, c)

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.px[y][x]
        return NONE

    def blit(self, other, ox, oy):
        for y in range(other.height):
            for x in range(other.width):
                c = other.px[y][x]
                if c[3]:
                    self.put(ox + x, oy + y, c)

    def outlined(self):
        """A copy with a dark outline around every opaque shape."""
        out = Canvas(self.width, self.height)
        for y in range(self.height):
            for x in range(self.width):
                if self.px[y][x][3]:
                    continue
                if any(self.get(x + dx, y + dy)[3] for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    out.px[y][x] = OUTLINE
        out.blit(self, 0, 0)
        return out

    def pixel(self, x, y):
        return self.px[y][x]


def save(folder, name, canvas):
    write_png(folder, name, canvas.width, canvas.height, canvas.pixel)


# --- tiles -------------------------------------------------------------------------------------

def grass(variant):
    def px(x, y):
        if y == 0:
            return NONE if scatter(x, variant) % 3 == 0 else GRASS_LIGHT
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


def brick(variant):
    """Bricks of a wall: two courses a tile, the joints offset between courses."""
    def px(x, y):
        course = y // 4
        shift = 0 if (course + variant) % 2 == 0 else 4
        if y % 4 == 3:
            return BRICK_DARK
        if (x + shift) % 8 == 7:
            return BRICK_DARK
        if y % 4 == 0:
            return BRICK_LIGHT
        return BRICK_DARK if scatter(x + 9 * variant, y) % 13 == 0 else BRICK
    return px


def slope(high, up):
    """A grass slope rising one unit over two tiles; `high` is the tile of its upper half."""
    def px(x, y):
        lx = x if up else 7 - x
        # height of the ground at this column, in pixels from the tile's bottom
        h = (lx + 0.5) / 2.0 + (4 if high else 0)
        depth = (8 - y) - h  # > 0 above the ground line
        if depth > 0.5:
            return NONE
        if depth > -1.5:
            return GRASS_LIGHT if depth > -0.5 else GRASS
        if depth > -3:
            return GRASS_DARK if scatter(x, y) % 2 else GRASS
        return dirt(3)(x, y)
    return px


def plank(x, y):
    """A one-way plank: a board along the top of the tile with a bracket below."""
    if y == 0:
        return WOOD_LIGHT
    if y in (1, 2):
        return WOOD_DARK if x % 8 == 7 or scatter(x, y) % 9 == 0 else WOOD
    if y == 3:
        return WOOD_DARK
    if y in (4, 5) and x in (1, 6):
        return WOOD_DARK
    return NONE


def plank_low(x, y):
    """The plank's board in the lower half of its tile, for planks whose top is at a half unit."""
    return plank(x, y - 4) if y >= 4 else NONE


def ladder(x, y):
    if x in (1, 6):
        return WOOD_DARK if x == 6 else WOOD
    if y % 4 == 1 and 1 < x < 6:
        return WOOD_LIGHT
    if y % 4 == 2 and 1 < x < 6:
        return WOOD_DARK
    return NONE


def bars(x, y):
    """The grating under a ceiling that can be hung from."""
    if y == 0:
        return METAL_DARK
    if y in (1, 2):
        return METAL if x % 4 else METAL_DARK
    if y == 3:
        return METAL_LIGHT if x % 2 == 0 else METAL
    if y == 4:
        return METAL_DARK
    if x % 4 == 1:  # the bars' ends reach the underside that is hung from
        return METAL_DARK
    return NONE


def spikes(x, y):
    """Two spikes on a steel plate; the hazard's colour says it hurts."""
    if y >= 6:
        return SPIKE_DARK if y == 7 else METAL
    cx = 1.5 if x < 4 else 5.5
    half = (y + 1) * 2.0 / 6.0
    if abs(x + 0.5 - 0.5 - cx) <= half:
        if y <= 1:
            return BLOOD if y == 0 else SPIKE
        return SPIKE if x + 0.5 - 0.5 <= cx else SPIKE_DARK
    return NONE


def water(top):
    def px(x, y):
        if top:
            wave = 1 if (x // 2) % 4 in (0, 1) else 2
            if y < wave:
                return NONE
            if y == wave:
                return WATER_FOAM if scatter(x, y) % 3 == 0 else WATER_TOP
            if y == wave + 1:
                return WATER_TOP if x % 3 == 0 else WATER
            return WATER
        if scatter(x, y + 40) % 23 == 0:
            return WATER_TOP
        return WATER_DEEP if y >= 4 else WATER
    return px


# --- scenery -----------------------------------------------------------------------------------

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


# How far (in units) the hills' fill reaches below the foot they stand on. A row of hills follows
# the camera only part of the way, so a camera up high lifts it off the ground: the fill keeps the
# sky from showing under it, down into the pits too.
HILLS_DEPTH = 16


def hills(width, height, base, waves, fill, top):
    """A strip of hills whose two ends meet, so copies side by side run on without a seam."""
    def px(x, y):
        h = base + sum(a * math.sin(2 * math.pi * k * x / width + p) for a, k, p in waves)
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


def flag():
    """A respawn flag: a white pole with a red pennant."""
    c = Canvas(10, 20)
    c.rect(1, 1, 1, 19, POLE)
    c.rect(0, 0, 3, 1, COIN)
    for y in range(2, 9):
        w = 8 - abs(y - 5) * 2
        c.rect(2, y, max(1, w), 1, FLAG if y < 6 else FLAG_DARK)
    c.rect(0, 19, 3, 1, STONE_DARK)
    return c


def dummy():
    """The training dummy: a straw sack with a target, on a post, its pivot at the post's foot."""
    c = Canvas(14, 22)
    c.rect(6, 12, 2, 10, WOOD)
    c.rect(7, 12, 1, 10, WOOD_DARK)
    c.rect(2, 20, 10, 2, WOOD_DARK)
    c.rect(1, 7, 12, 2, STRAW)  # arms
    c.rect(1, 8, 12, 1, STRAW_DARK)
    for y in range(1, 15):
        for x in range(3, 11):
            if in_ellipse(x, y, 7, 8, 4.2, 7.2):
                c.put(x, y, SACK_DARK if x >= 9 or y >= 13 else SACK)
    for y in range(5, 12):
        for x in range(4, 10):
            if in_ellipse(x, y, 7, 8.5, 2.6, 2.6):
                c.put(x, y, TARGET_RED)
            if in_ellipse(x, y, 7, 8.5, 1.2, 1.2):
                c.put(x, y, CLOUD)
    c.rect(5, 1, 4, 1, STRAW)
    c.put(6, 0, STRAW)
    c.put(8, 0, STRAW_DARK)
    return c.outlined()


def beam():
    """The beam a rope hangs from."""
    c = Canvas(24, 6)
    c.rect(0, 0, 24, 5, WOOD)
    c.rect(0, 0, 24, 1, WOOD_LIGHT)
    c.rect(0, 4, 24, 1, WOOD_DARK)
    for x in (3, 20):
        c.rect(x, 1, 1, 3, WOOD_DARK)
    c.rect(11, 5, 2, 1, METAL_DARK)
    return c


def sign(arrow):
    c = Canvas(12, 14)
    c.rect(5, 6, 2, 8, WOOD_DARK)
    c.rect(0, 0, 12, 7, WOOD)
    c.rect(0, 0, 12, 1, WOOD_LIGHT)
    c.rect(0, 6, 12, 1, WOOD_DARK)
    for i, row in enumerate(arrow):
        for j, ch in enumerate(row):
            if ch == "#":
                c.put(2 + j, 1 + i, OUTLINE)
    return c


ARROW_RIGHT = ["   #    ", "#####   ", "######  ", "#####   ", "   #    "]


# --- the hero ----------------------------------------------------------------------------------

FRAME = 16  # the hero's frames are 16 x 16 pixels, the feet on the bottom row


def figure(pose):
    """The hero facing right in a pose; returns an outlined canvas.

    The pose moves parts from the standing figure: "bob" lowers the upper body, "lean" shifts it
    sideways, "back" and "front" put a foot at (x, lift above the ground), "backArm" and "frontArm"
    put a hand at (x, y), "eyes" is "open", "shut" or "hurt", "fist" draws a clenched hand.
    """
    c = Canvas(FRAME, FRAME)
    bob = pose.get("bob", 0)
    lean = pose.get("lean", 0)
    x0 = 5 + lean      # left edge of the head and body
    head = 2 + bob     # top row of the face
    body = head + 5    # top row of the shirt
    hip = body + 5     # the belt row

    def leg(hip_x, foot, colour):
        fx, lift = foot
        fy = 15 - lift
        steps = max(1, fy - (hip + 1))
        for i in range(steps + 1):
            y = hip + 1 + i
            x = round(hip_x + (fx - hip_x) * i / steps)
            c.rect(x, y, 2, 1, colour)
        c.rect(fx, fy, 3, 1, SHOES)

    def arm(shoulder, hand, sleeve, skin):
        sx, sy = shoulder
        hx, hy = hand
        steps = max(abs(hx - sx), abs(hy - sy), 1)
        for i in range(steps + 1):
            t = i / steps
            c.put(round(sx + (hx - sx) * t), round(sy + (hy - sy) * t), sleeve if i < 2 else skin)
        if pose.get("fist") and skin == SKIN:
            c.rect(hx, hy - 1, 2, 2, SKIN)

    leg(x0, pose.get("back", (x0, 0)), PANTS_DARK)
    arm((x0 + 1, body + 1), pose.get("backArm", (x0 + 1, body + 5)), SHIRT_DARK, SKIN_DARK)
    leg(x0 + 3, pose.get("front", (x0 + 3, 0)), PANTS)
    c.rect(x0, body, 6, 5, SHIRT)
    c.rect(x0, body + 4, 6, 1, SHIRT_DARK)
    c.rect(x0, hip, 6, 1, PANTS_DARK)
    # head: face, hair over the top and the back, an ear
    c.rect(x0, head, 6, 5, SKIN)
    c.rect(x0, head - 1, 6, 2, HAIR)
    c.rect(x0, head, 2, 3, HAIR)
    c.put(x0 + 6, head + 1, HAIR)
    c.put(x0 + 2, head + 2, SKIN_DARK)
    eyes = pose.get("eyes", "open")
    ex, ey = x0 + 4, head + 2
    if eyes == "open":
        c.put(ex, ey, EYE)
        c.put(ex, ey + 1, EYE)
    elif eyes == "shut":
        c.put(ex, ey + 1, EYE)
        c.put(ex + 1, ey + 1, EYE)
    else:
        c.put(ex, ey, EYE)
        c.put(ex + 1, ey + 1, EYE)
        c.put(ex, ey + 2, EYE)
    c.put(x0 + 5, head + 4, SKIN_DARK)
    arm((x0 + 4, body + 1), pose.get("frontArm", (x0 + 4, body + 5)), SHIRT, SKIN)
    return c.outlined()


def line(c, x0, y0, x1, y1, colour):
    steps = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(steps + 1):
        t = i / steps
        c.put(round(x0 + (x1 - x0) * t), round(y0 + (y1 - y0) * t), colour)


def back_view(phase):
    """Climbing, seen from behind: the arms reach up in turn."""
    c = Canvas(FRAME, FRAME)
    top = 3
    left_up, right_up = (phase == 0), (phase == 1)
    line(c, 5, top + 6, 3, top + (0 if left_up else 4), SKIN)
    line(c, 10, top + 6, 12, top + (0 if right_up else 4), SKIN)
    c.rect(5, top + 5, 6, 5, SHIRT)
    c.rect(5, top + 9, 6, 1, SHIRT_DARK)
    c.rect(5, top + 10, 6, 1, PANTS)
    c.rect(5, top, 6, 5, HAIR)
    c.rect(6, top - 1, 4, 1, HAIR)
    c.put(5, top + 4, SKIN)
    c.put(10, top + 4, SKIN)
    c.rect(5, top + 11, 2, 3 - (1 if right_up else 0), PANTS)
    c.rect(9, top + 11, 2, 3 - (1 if left_up else 0), PANTS)
    c.rect(5, 14 - (1 if right_up else 0), 2, 2, SHOES)
    c.rect(9, 14 - (1 if left_up else 0), 2, 2, SHOES)
    return c.outlined()


def swimmer(phase):
    """Swimming, lying along the water, arms forward or back."""
    c = Canvas(FRAME, FRAME)
    y = 8
    c.rect(11, y - 2, 4, 4, SKIN)
    c.rect(11, y - 3, 4, 1, HAIR)
    c.rect(10, y - 2, 1, 3, HAIR)
    c.put(14, y - 1, EYE)
    c.rect(5, y - 1, 6, 3, SHIRT)
    c.rect(1, y, 4, 2, PANTS)
    c.put(0, y + (1 if phase else 0), SHOES)
    c.put(1, y + (0 if phase else 1) - 1, SHOES)
    if phase == 0:
        line(c, 10, y + 1, 15, y + 2, SKIN)
    else:
        line(c, 9, y + 1, 6, y + 3, SKIN)
    return c.outlined()


def hanging(phase):
    """Hanging from a ceiling: both hands up at the top row, the body below."""
    c = Canvas(FRAME, FRAME)
    top = 4
    reach = (phase == 1)
    # The hands, outline and all, stay within the head's reach (the rays at +-0.3 units that
    # hold the hang), so that at a ceiling's end no hand is drawn beyond it; climbing along,
    # one hand reaches up while the other holds.
    line(c, 7, top + 5, 7, 1 if reach else 0, SKIN)
    line(c, 8, top + 5, 8, 0 if reach else 1, SKIN)
    c.rect(6, top, 5, 5, SKIN)
    c.rect(6, top - 1, 5, 1, HAIR)
    c.rect(5, top, 2, 3, HAIR)
    c.put(10, top + 2, EYE)
    c.rect(6, top + 5, 5, 4, SHIRT)
    c.rect(6, top + 9, 5, 1, PANTS)
    c.rect(6 + (1 if phase else 0), top + 10, 2, 2, PANTS)
    c.rect(9 - (1 if phase else 0), top + 10, 2, 2, PANTS_DARK)
    c.rect(6 + (1 if phase else 0), top + 12, 2, 1, SHOES)
    c.rect(9 - (1 if phase else 0), top + 12, 2, 1, SHOES)
    return c.outlined()


def clinging(slide):
    """On a wall on the right: hands on it, feet against it."""
    c = Canvas(FRAME, FRAME)
    top = 3 + (1 if slide else 0)
    hx = 7
    line(c, hx + 4, top + 6, 15, top + (1 if slide else 4), SKIN)
    c.rect(hx + 1, top + 5, 5, 5, SHIRT)
    c.rect(hx + 1, top + 10, 5, 1, PANTS)
    c.rect(hx + 1, top, 5, 5, SKIN)
    c.rect(hx + 1, top - 1, 5, 1, HAIR)
    c.rect(hx, top, 2, 3, HAIR)
    c.put(hx + 5, top + 2, EYE)
    line(c, hx + 3, top + 11, 15, 14, PANTS)
    line(c, hx + 2, top + 11, hx + 1, 15, PANTS_DARK)
    c.put(15, 15, SHOES)
    c.put(hx + 1, 15, SHOES)
    line(c, hx + 2, top + 6, 15, top + 8, SKIN_DARK)
    return c.outlined()


def lying(phase):
    """Knocked out on the ground."""
    c = Canvas(FRAME, FRAME)
    y = 13
    c.rect(1, y - 3, 4, 4, SKIN)
    c.rect(1, y - 4, 4, 1, HAIR)
    c.rect(0, y - 3, 1, 3, HAIR)
    c.put(3, y - 2, EYE)
    c.put(2, y - 1, EYE)
    c.rect(5, y - 2, 5, 3, SHIRT)
    c.rect(10, y - 1, 4, 2, PANTS)
    c.rect(14, y - 1, 2, 2, SHOES)
    if phase:
        c.put(3, y - 6, STRAW)
        c.put(6, y - 7, STRAW)
        c.put(8, y - 5, STRAW)
    return c.outlined()


# The walking clips' footfalls (seconds into the clip): frames 1 and 3 put a foot down, and the
# hero's FootstepSounds on the animated body plays a step for each.
STEP_EVENTS = {"Walk": [0.1, 0.3], "Run": [0.0714, 0.2143]}


# Each animation: (clip name, frames per second, looping, frame pictures), and the animation
# states that play it.
def hero_animations():
    stand = dict(back=(4, 0), front=(8, 0))
    walk = [dict(back=(2, 0), front=(10, 0), backArm=(9, 11), frontArm=(7, 12)),
            dict(back=(5, 1), front=(7, 0), bob=1, backArm=(7, 12), frontArm=(9, 12)),
            dict(back=(9, 0), front=(3, 0), backArm=(4, 11), frontArm=(11, 11)),
            dict(back=(7, 0), front=(5, 1), bob=1, backArm=(6, 12), frontArm=(10, 12))]
    run = [dict(lean=1, back=(1, 2), front=(11, 0), backArm=(11, 8), frontArm=(5, 11)),
           dict(lean=1, bob=1, back=(4, 3), front=(8, 0), backArm=(9, 10), frontArm=(8, 11)),
           dict(lean=1, back=(10, 0), front=(2, 2), backArm=(5, 11), frontArm=(12, 8)),
           dict(lean=1, bob=1, back=(8, 0), front=(5, 3), backArm=(8, 11), frontArm=(10, 10))]
    return [
        ("Idle", 3, True, [figure(stand), figure(dict(stand, bob=1, eyes="shut"))],
         # The run's hero also stands still to pick an item up (PICKUP), hug (GRAB) and look at the
         # compass (CUSTOM_1).
         ["IDLE", "IDLE_ARMED", "IDLE_BALANCE", "LAND", "CROUCH", "PUSH", "PULL", "PICKUP", "GRAB", "CUSTOM_1"]),
        ("Walk", 10, True, [figure(p) for p in walk], ["WALK", "CROUCH_WALK", "SWIM_WALK", "WALL_RUN"]),
        ("Run", 14, True, [figure(p) for p in run], ["RUN", "SLIDE", "CROUCH_SLIDE", "ROLL"]),
        ("Jump", 8, False, [figure(dict(back=(3, 3), front=(9, 2), backArm=(4, 3), frontArm=(11, 2)))],
         ["JUMP", "JUMP_CROUCH", "DOUBLE_JUMP", "WALL_JUMP", "FLY", "FLOAT", "GLIDE", "JETPACK"]),
        ("Airborne", 8, False, [figure(dict(back=(3, 2), front=(9, 3), backArm=(3, 8), frontArm=(12, 7)))],
         ["AIRBORNE", "AIRBORNE_CROUCH", "TELEPORT_JUMP"]),
        ("Fall", 8, True, [figure(dict(back=(4, 1), front=(8, 0), backArm=(2, 4), frontArm=(12, 3))),
                           figure(dict(back=(4, 0), front=(8, 1), backArm=(3, 3), frontArm=(13, 4)))],
         ["FALL", "FALL_CROUCH", "LEDGE_FALL"]),
        ("Hurt", 12, True, [figure(dict(lean=-1, eyes="hurt", back=(2, 1), front=(7, 0), backArm=(2, 7),
                                        frontArm=(3, 5))),
                            figure(dict(lean=-2, eyes="hurt", back=(1, 1), front=(6, 0), backArm=(1, 8),
                                        frontArm=(2, 6)))],
         ["HURT_NORMAL", "HURT_HIGH", "HURT_LOW", "HURT_BACK", "STUNNED"]),
        ("Death", 3, False, [figure(dict(lean=-2, eyes="hurt", back=(2, 1), front=(6, 0), backArm=(1, 5),
                                         frontArm=(2, 4))), lying(0), lying(1)],
         # CUSTOM_0: the run's hero lands on his face at the end of a trip; CUSTOM_2: he lies on
         # the altar's floor, coming to, after the transformation.
         ["DEATH", "GAME_OVER", "CUSTOM_0", "CUSTOM_2"]),
        ("Climb", 6, True, [back_view(0), back_view(1)],
         ["CLIMB_HOLD", "CLIMB_UP", "CLIMB_DOWN", "CLIMB_LEFT", "CLIMB_RIGHT", "ROPE_CLIMB_HOLD", "ROPE_CLIMB_UP",
          "ROPE_CLIMB_DOWN", "ROPE_SWING", "LEDGE_CLIMB", "LEDGE_HANG", "LEDGE_GRASP", "LEDGE_REACH"]),
        ("WallCling", 6, False, [clinging(False)], ["WALL_CLING", "WALL_CLIMB_UP", "WALL_CLIMB_DOWN"]),
        ("WallSlide", 6, False, [clinging(True)], ["WALL_SLIDE"]),
        ("Swim", 4, True, [swimmer(0), swimmer(1)],
         ["SWIM", "SWIM_STROKE", "SWIM_ALT_0", "SWIM_SURFACE", "SWIM_SURFACE_STROKE", "SWIM_ENTER", "SWIM_EXIT"]),
        ("Hang", 5, True, [hanging(0), hanging(1)],
         ["CEILING_HANG", "CEILING_CLIMB", "CEILING_CLIMB_HORIZONTAL", "CEILING_CLIMB_LAUNCH", "GRAPPLE_HANG"]),
        ("Attack", 12, False, [figure(dict(back=(3, 0), front=(9, 0), backArm=(4, 11), frontArm=(12, 8),
                                           fist=True)),
                               figure(dict(lean=1, back=(2, 0), front=(10, 0), backArm=(5, 11), frontArm=(14, 8),
                                           fist=True))],
         ["ATTACK", "ATTACK_PUNCH", "ATTACK_KICK", "ATTACK_SLASH", "ATTACK_STAB", "ATTACK_AIR", "ATTACK_SHOOT",
          "ATTACK_SHOOT_UP", "ATTACK_THROW", "CUSTOM_3", "CUSTOM_4"]),  # the super form's sword, up and down
    ]


def write_json(path, value, compact_keys=()):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(value, indent=2)
    with open(path, "w") as f:
        f.write(text + "\n")


def hero_frame_name(animation, index):
    """The name a hero frame is known by: a skin swaps the hero's sprites by these names, so every
    skin sheet names its frames the same way (tools/draw_hero_skins.py). The first standing frame
    is "Viri_Stand", the skins' preview."""
    return "Viri_Stand" if (animation, index) == ("Idle", 0) else "Viri_%s_%d" % (animation, index)


def draw_hero():
    animations = hero_animations()
    columns = max(len(a[3]) for a in animations)
    sheet = Canvas(columns * FRAME, len(animations) * FRAME)
    states = []
    for row, (name, rate, loop, frames, state_names) in enumerate(animations):
        for col, frame in enumerate(frames):
            sheet.blit(frame, col * FRAME, row * FRAME)
        clip = {
            "type": "AnimationClip",
            "name": name,
            "frameRate": rate,
            "loop": loop,
            "frames": [{"image": "Sprites/Hero/Hero.png", "rect": [col * FRAME, row * FRAME, FRAME, FRAME],
                        "pivot": [0.5, 0], "name": hero_frame_name(name, col)} for col in range(len(frames))],
        }
        if name in STEP_EVENTS:
            clip["events"] = [{"time": t, "functionName": "PlayFootstep"} for t in STEP_EVENTS[name]]
        write_json(os.path.join(HERO_DATA, "Animations", name + ".json"), clip)
        states += [{"name": s, "clip": "Characters/Hero/Animations/" + name} for s in state_names]
    save(HERO_ART, "Hero", sheet)
    write_json(os.path.join(HERO_DATA, "HeroAnimator.json"),
               {"type": "AnimatorController", "name": "Hero", "defaultState": "IDLE", "states": states})


# --- the level ---------------------------------------------------------------------------------

def layers():
    """The project's layers by name (data/Settings/Physics.json): scene files name an object's layer
    in words, and a name the project does not have fails here."""
    with open(os.path.join(content.SOURCE, "Settings", "Physics.json")) as f:
        named = json.load(f)["layers"]
    return {name: name for name in named.values()}


LEVEL_WIDTH = 380
LEVEL_BOTTOM = -8
LEVEL_TOP = 24

# Solid ground as rectangles (x0, y0, x1, y1), and the other pieces of the level.
GROUND = [
    (2, LEVEL_BOTTOM, 34, 0),      # the start
    (42, LEVEL_BOTTOM, 50, 4),     # the plateau between the slopes
    (58, LEVEL_BOTTOM, 80, 0),     # spikes and dummy
    (92, LEVEL_BOTTOM, 96, -6),    # the pool's bottom
    (96, LEVEL_BOTTOM, 98, -1),    # a step out of the pool
    (98, LEVEL_BOTTOM, 380, 0),    # ladder, ceiling, rope and walls, the yard of the kit's pieces, the garden,
                                   # the workshop
]
SLOPES = [  # (x0, x1, y0, y1): from height y0 at x0 to y1 at x1, one unit up per two across
    (34, 42, 0, 4),
    (50, 58, 4, 0),
    (80, 92, 0, -6),               # into the pool, so that a swimmer can walk out
]
WALLS = [  # (x0, y0, x1, y1): walls to cling to and jump off (the level's ends are walls too)
    (0, LEVEL_BOTTOM, 2, LEVEL_TOP),
    (142, 4, 144, LEVEL_TOP),      # the way into the yard goes under it
    (128, 3, 130, 21),             # the shaft's left wall, with a doorway under it into the shaft
    (132, 0, 134, 18),             # its right wall, a jump away; the plank beyond is the top
    (238, 3, 240, LEVEL_TOP),      # the yard's far end, with the doorway into the garden under it
    (298, 3, 300, LEVEL_TOP),      # the garden's far end, with the doorway into the workshop under it
    (378, LEVEL_BOTTOM, 380, LEVEL_TOP),  # the workshop's far end
]
PLATFORMS = [  # (x0, x1, y): one-way planks, their top at y
    (10, 14, 2.5),
    (16, 20, 5),
    (22, 27, 7.5),
    (134, 142, 18),
    (106, 114, 9),                 # the landing at the top of the ladder
    (318, 324, 8),                 # the workshop's loft, which the updraft lifts a walker to
]
CEILINGS = [(115, 123, 5)]         # (x0, x1, y): the underside to hang from at y, clear of the walls
LADDERS = [(107, 0, 10, 9)]        # (x, y0, y1, top): one tile wide, climbable up to its top
# (x, top, bottom, anchor, swing): the top `anchor` units hold the rope, which swings on its hinges
# up to `swing` degrees either way, driven by a motor in its top piece.
ROPES = [(102.5, 13, 4, 2, 10)]
SPIKES = [(61, 65), (274, 277)]    # (x0, x1) on the floor
POOL = (80, 98, -0.5)              # the water: from x0 to x1, up to y (down to the ground)
DUMMY = (72, 0)
RESPAWNS = [(5.5, 0, True), (104, 0, False)]  # (x, y, the level's default)
# A checkpoint fires for whatever enters it, so its flag keeps clear of the other trigger volumes
# (the rope sign's reading area ends at 102).
HERO_START = (8, 0)
ROOMS = [("village", 0, 48), ("cave", 48, LEVEL_WIDTH)]  # (id, x0, x1): the camera's rooms
# Per room: the music track, the grading's lookup strip ("" leaves the colours) and its blend.
AMBIENCES = [("Meadow", "", 1.0), ("Cave", "Luts/Night.png", 0.6)]
LETTERBOX_ZONE = (44, 54)          # (x0, x1): the letterbox bars are on while the hero is here
COIN_AT = (24.5, 9.5)


def tile_grid():
    """The tiles of the terrain, the decor behind the hero and the water in front of it."""
    w, h = LEVEL_WIDTH, LEVEL_TOP - LEVEL_BOTTOM
    solid = [[False] * w for _ in range(h)]
    terrain = [[-1] * w for _ in range(h)]
    decor = [[-1] * w for _ in range(h)]
    front = [[-1] * w for _ in range(h)]

    def cell(y):
        return int(math.floor(y)) - LEVEL_BOTTOM

    for x0, y0, x1, y1 in GROUND:
        for x in range(x0, x1):
            for y in range(cell(y0), cell(y1)):
                solid[y][x] = True
                terrain[y][x] = T_DIRT0 + scatter(x, y) % 2
    for x0, x1, y0, y1 in SLOPES:
        up = y1 > y0
        for i in range(x1 - x0):
            x = x0 + i
            step = i if up else (x1 - x0 - 1 - i)
            base = min(y0, y1) + step // 2
            for y in range(cell(LEVEL_BOTTOM), cell(base)):
                solid[y][x] = True
                terrain[y][x] = T_DIRT0 + scatter(x, y) % 2
            terrain[cell(base)][x] = (T_SLOPE_UP_LOW if up else T_SLOPE_DOWN_LOW) + (step % 2)
    # grass on every dirt cell under open air
    for y in range(h):
        for x in range(w):
            open_above = y + 1 >= h or (not solid[y + 1][x] and terrain[y + 1][x] == -1)
            if terrain[y][x] in (T_DIRT0, T_DIRT1) and open_above:
                terrain[y][x] = T_GRASS0 + scatter(x, 3) % 2
    for x0, y0, x1, y1 in WALLS:
        for x in range(x0, x1):
            for y in range(cell(y0), cell(y1)):
                terrain[y][x] = T_BRICK0 + (y % 2)
    for x0, x1, y in PLATFORMS:
        # The board is half a unit thick, its top on the plank's top: in the upper half of the
        # tile below a whole-unit top, in the lower half of the tile holding a half-unit one.
        whole = float(y).is_integer()
        for x in range(x0, x1):
            if whole:
                terrain[cell(y) - 1][x] = T_PLANK
            else:
                terrain[cell(y)][x] = T_PLANK_LOW
    for x0, x1, y in CEILINGS:
        for x in range(x0, x1):
            terrain[cell(y)][x] = T_BARS
    for x, y0, y1, _ in LADDERS:
        for y in range(cell(y0), cell(y1)):
            decor[y][x] = D_LADDER
    for x0, x1 in SPIKES:
        for x in range(x0, x1):
            decor[cell(0)][x] = D_SPIKES
    x0, x1, top = POOL
    for x in range(x0, x1):
        for y in range(cell(LEVEL_BOTTOM), cell(top) + 1):
            if terrain[y][x] == -1 or terrain[y][x] in (T_SLOPE_DOWN_LOW, T_SLOPE_DOWN_HIGH):
                front[y][x] = F_WATER_TOP if y == cell(top) else F_WATER
            elif terrain[y][x] in (T_GRASS0, T_GRASS1) and y <= cell(top):
                front[y][x] = F_WATER_TOP if y == cell(top) else F_WATER
    return terrain, decor, front


# tile indices of the tile sets below
T_GRASS0, T_GRASS1, T_DIRT0, T_DIRT1, T_STONE, T_BRICK0, T_BRICK1, T_PLANK, T_BARS, \
    T_SLOPE_UP_LOW, T_SLOPE_UP_HIGH, T_SLOPE_DOWN_LOW, T_SLOPE_DOWN_HIGH, T_PLANK_LOW = range(14)
TERRAIN_TILES = ["Grass0", "Grass1", "Dirt0", "Dirt1", "Stone", "Brick0", "Brick1", "Plank", "Bars",
                 "SlopeUpLow", "SlopeUpHigh", "SlopeDownLow", "SlopeDownHigh", "PlankLow"]
D_LADDER, D_SPIKES = range(2)
DECOR_TILES = ["Ladder", "Spikes"]
F_WATER_TOP, F_WATER = range(2)
FRONT_TILES = ["WaterTop", "Water"]


def tilemap_object(name, grid, tiles, order, z=0):
    rows = [v for row in grid for v in row]
    return {
        "name": name,
        "position": [0, LEVEL_BOTTOM, z],
        "components": [
            {"type": "Tilemap", "width": LEVEL_WIDTH, "height": len(grid),
             "tileSet": ["Sprites/TestLevel/%s.png" % t for t in tiles], "tiles": rows},
            {"type": "TilemapRenderer", "sortingOrder": order},
        ],
    }


def sprite(name, image, position, order, pivot=(0.5, 0), extra=(), children=None):
    o = {"name": name, "position": list(position),
         "components": [{"type": "SpriteRenderer",
                         "sprite": {"image": "Sprites/TestLevel/%s.png" % image, "pivot": list(pivot)},
                         "sortingOrder": order}] + list(extra)}
    if children:
        o["children"] = children
    return o


def box(name, layer, center, size, trigger=False, extra=(), tag=None):
    o = {"name": name, "layer": layer, "position": [round(center[0], 4), round(center[1], 4)],
         "components": [dict({"type": "BoxCollider2D", "size": [round(size[0], 4), round(size[1], 4)]},
                             **({"isTrigger": True} if trigger else {}))] + list(extra)}
    if tag:
        o["tag"] = tag
    return o


def talker(name, image, position, term, area, extra=(), play_once=False):
    """A speaker in a balloon area: the speaker's picture, and the trigger in which it talks."""
    L = layers()
    art = image if image.startswith("Sprites/") else "Sprites/TestLevel/%s.png" % image
    return {"name": name, "layer": L["Triggers"], "position": list(position),
            "components": [{"type": "SpriteRenderer", "sprite": {"image": art, "pivot": [0.5, 0]}, "sortingOrder": -4},
                           {"type": "BoxCollider2D", "isTrigger": True, "size": list(area),
                            "offset": [0, area[1] / 2]},
                           dict({"type": "DisplayChat", "localizedString": term},
                                **({"playOnce": True} if play_once else {}))] + list(extra)}


def narration_objects():
    """The narration box, the speech balloon and the level's talkers."""
    return [
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"template": "UI/NarrationBox", "name": "NarrationCanvas"},
        {"template": "UI/SpeechBalloon", "name": "SpeechBalloon"},
        talker("Old Man", "Sprites/Characters/OldMan.png", (12, 0), "balloons/npc/oldman", (8, 3)),
        talker("Village Sign", "SignRight", (31, 0), "balloons/signpost/village", (4, 3)),
        talker("Fisher", "Sprites/Characters/Fisher.png", (78.5, 0), "balloons/npc/fisher", (4, 3), play_once=True),
        talker("Rope Sign", "SignRight", (100.5, 0), "balloons/signpost/rope", (3, 3)),
    ]


def solid_sprite(size, rgb, pivot=(0.5, 0.5)):
    w, h = max(1, int(round(size[0] * 8))), max(1, int(round(size[1] * 8)))
    channels = [(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF]
    return {"solid": [round(c / 255, 4) for c in channels] + [1], "size": [w, h], "pivot": list(pivot)}


def piece(name, layer, center, size, components, rgb, trigger=False, children=None, order=2):
    """One of the kit's pieces in the yard: a box collider, its placeholder look and its components."""
    o = box(name, layer, center, size, trigger=trigger,
            extra=[{"type": "SpriteRenderer", "sprite": solid_sprite(size, rgb), "sortingOrder": order}] +
            list(components))
    if children:
        o["children"] = children
    return o


KIT_WOOD, KIT_METAL, KIT_HOT, KIT_GOLD, KIT_MOSS, KIT_DOOR = (0xB07A48, 0x8A94A6, 0xD2553A, 0xE8C250, 0x6F9A4A, 0x7A4E30)


def yard_objects(L):
    """The yard past the cave: a piece of each of the world kit's platforms, doors and pushables."""
    G, P = L["Ground"], L["Platforms"]
    on = "ACTIVATE_ON_START"  # PlatformActivationType
    return [
        # Pushed and pulled: a crate and a cart on the floor (physics bodies).
        piece("Crate", G, (147, 0.5), (1, 1), [{"type": "Rigidbody2D", "mass": 4, "freezeRotation": True},
                                                {"type": "Pushable", "additionalDynamicFriction": 2}], KIT_WOOD),
        piece("Cart", G, (149.5, 0.5), (1, 1), [{"type": "Rigidbody2D", "mass": 2},
                                                 {"type": "PushablePullable"}], KIT_METAL),
        # A springboard on the floor and one on a wall that throws to the left.
        piece("Springboard", G, (153, 0.25), (2, 0.5), [{"type": "SpringboardPlatform"}], KIT_GOLD),
        piece("Side Springboard", G, (376.75, 2), (0.5, 2), [{"type": "HorizontalSpringboardPlatform",
                                                              "springVelocity": -18}], KIT_GOLD),
        # Stairs up to a landing, which a walker mounts only walking up them.
        {"name": "Stairs", "layer": G, "components": [
            {"type": "EdgeCollider2D", "points": [[156, 0], [160, 2]]},
            {"type": "Stairs", "stepCount": 4, "bottomMountType": "WALK_DIRECTION"}]},
        piece("Landing", P, (162, 1.75), (4, 0.5), [], KIT_WOOD),
        # The lifts: one that runs up and down by itself, one that runs only while stood on.
        piece("Lift", P, (166, 0.25), (2, 0.5), [{"type": "UpAndDownPlatform", "automaticActivation": on,
                                                   "topOffset": 6, "speed": 2}], KIT_METAL),
        piece("Return Lift", P, (169, 0.25), (2, 0.5), [{"type": "UpAndDownPlatformWithReturn", "topOffset": 5,
                                                          "speed": 2.5}], KIT_METAL),
        # A small walker that paces to and fro on the lift and rides it up and down: its feet take
        # the kit's platforms, so the lift carries it.
        {"name": "Lift Rider", "layer": L["Enemies"], "position": [166, 0.5], "components": [
            {"type": "SpriteRenderer", "sprite": solid_sprite((0.75, 0.75), KIT_MOSS, (0.5, 0)), "sortingOrder": 3},
            {"type": "Enemy", "health": 1, "characterCanFall": True, "enemyInteractsWithPlatforms": True,
             "geometryLayerMask": ["Ground", "Platforms"], "feetWidth": 0.3, "feetHeight": 0,
             "groundedLookAhead": 0.1, "customGravity": -30, "terminalVelocity": -16},
            {"type": "EnemyMovement_Patrol", "leftOffset": 0.4, "rightOffset": 0.4, "speed": 0.6}]},
        # Moving along: back and forth, a path of points, a spinner.
        piece("Slider", P, (173, 4), (2, 0.5), [{"type": "BackAndForthPlatform", "automaticActivation": on,
                                                  "rightOffset": 6, "speed": 2}], KIT_METAL),
        piece("Path Mover", P, (185, 2), (2, 0.5), [{"type": "WaypointMoverPlatform", "automaticActivation": on,
                                                      "waypoints": [[185, 2], [188, 5], [185, 8]],
                                                      "moveSpeed": 2, "moveType": "PING_PONG"}], KIT_METAL),
        piece("Spinner", P, (193, 5), (4, 0.5), [{"type": "RotatingPlatform", "automaticActivation": on,
                                                   "rotationSpeed": 25}], KIT_METAL),
        # A cart on a rail with a rise in it, running from end to end.
        piece("Rail Cart", P, (197, 0.75), (2, 0.5), [{"type": "RailPlatform", "automaticActivation": on,
                                                        "waypoints": [[197, 0.75], [203, 0.75], [207, 2.75]],
                                                        "moveSpeed": 3, "acceleration": 4, "deceleration": 6,
                                                        "currentAutoDirection": 1}], KIT_WOOD),
        # Blocks to hit from below: one breaks, one throws a coin a hit (three in all); a block that
        # falls when stood on.
        piece("Brick", G, (210, 3.5), (1, 1), [{"type": "DestroyOnHeadbutt", "destroyDelay": 0.3}], KIT_HOT),
        piece("Prize Block", G, (212, 3.5), (1, 1), [
            {"type": "SpawnOnHeadbutt", "numberToSpawn": 3, "randomItemSpawner": PRIZE_SPAWNER_ID},
            {"type": "RandomItemSpawner", "id": PRIZE_SPAWNER_ID, "itemTemplates": ["Kit/Coin"], "numberToSpawn": 3,
             "spawnPositionOffset": [0, 0.75, 0], "spawnVelocities": [[-1.5, 7, 0], [1.5, 7, 0]]}], KIT_GOLD),
        piece("Falling Block", P, (215, 3), (2, 0.5), [{"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0},
                                                        {"type": "FallingPlatform", "fallDelay": 0.6,
                                                         "fallAsBody": True}], KIT_WOOD),
        # The floor: a hot plate, a belt, a strip that moves walkers to the far layer and back,
        # and the far walkway, a loop piece and a trapdoor that only the far layer stands on or that opens.
        piece("Hot Plate", G, (218, 0.125), (3, 0.25), [{"type": "DamageAfterTimePlatform", "damageTime": 1.5,
                                                         "damageType": "FIRE"}], KIT_HOT),
        # A pad that lights while someone stands on it and goes dark when they step off.
        piece("Switch Pad", G, (210.5, 0.125), (1.5, 0.25), [
            {"type": "TriggerPlatformTrigger", "receivers": [
                {"receiver": "Yard/Switch Pad", "enterAction": "SWITCH_SPRITE", "leaveAction": "NOTHING",
                 "newSprite": solid_sprite((1.5, 0.25), 0x90D478)},
                {"receiver": "Yard/Switch Pad", "enterAction": "NOTHING", "leaveAction": "SWITCH_SPRITE",
                 "newSprite": solid_sprite((1.5, 0.25), 0x5A668A)}]},
            {"type": "TriggerPlatform", "triggeEnterOnStand": True, "triggeLeaveOnEndStand": True}], 0x5A668A),
        piece("Belt", G, (222, 0.125), (4, 0.25), [{"type": "ConveyerPlatform", "speed": -1.5}], KIT_METAL),
        piece("Depth Switch", G, (225, 0.125), (2, 0.25), [{"type": "DepthSwitchPlatform", "movingRightLayer": 1,
                                                            "movingLeftLayer": 0}], KIT_MOSS),
        piece("Far Walkway", P, (227, 2), (3, 0.5), [{"type": "DepthPlatform", "zLayer": 1}], KIT_MOSS, order=-2),
        piece("Loop Piece", P, (230, 3), (2, 0.5), [{"type": "LoopPlatform", "zLayer": 1}], KIT_MOSS, order=-2),
        {"name": "Ledge", "layer": P, "position": [221, 4], "components": [
            {"type": "EdgeCollider2D", "points": [[-1.5, 0], [1.5, 0]]},
            {"type": "IgnoreColliderPlatform", "ignoreHead": True},
            {"type": "SpriteRenderer", "sprite": solid_sprite((3, 0.25), KIT_WOOD, (0.5, 1)), "sortingOrder": 2}]},
        piece("Trapdoor", P, (233, 2.5), (2, 0.25), [{"type": "TrapdoorPlatform"}], KIT_WOOD),
        # A crate that blows apart under attacks, and an enemy whose head is a platform.
        piece("Breakable Crate", G, (203, 3.5), (1, 1), [{"type": "DestructiblePlatform", "health": 2}], KIT_WOOD),
        {"name": "Stump", "layer": L["Enemies"], "position": [179, 0], "components": [
            {"type": "SpriteRenderer", "sprite": solid_sprite((1, 1.2), KIT_MOSS, (0.5, 0)), "sortingOrder": 3},
            {"type": "Enemy", "health": 3}],
         "children": [piece("Head", P, (179, 1.25), (1, 0.1), [{"type": "StompOnHead"}], KIT_MOSS)]},
        # The doors: a gate raised over the way, a door that takes a key, and the way out.
        piece("Gate", G, (195.5, 6.5), (0.5, 3), [{"type": "RisingDoor", "startOpen": True, "raiseAmount": 3}], KIT_DOOR),
        # The key that opens it lies on the floor before it.
        piece("Key", L["Triggers"], (231, 0.4), (0.5, 0.5), [{"type": "Item", "itemClass": "KEY", "itemType": "Key"}],
              KIT_GOLD, trigger=True),
        piece("Key Door", L["Triggers"], (234.5, 1.5), (1, 3), [{"type": "Door", "keyType": "Key"}], KIT_DOOR,
              trigger=True, order=-3),
        piece("Exit Mat", G, (236, 0.1), (1.5, 0.2), [{"type": "EnterableDoor", "doorEntryMethod": "PRESS_UP"}], KIT_DOOR),
    ]


GARDEN_SIGN = 244                  # a sign whose kit dialog opens while a character reads it
GARDEN_LAMP = (252, 3)
GARDEN_BELLS = (282, 288)          # the two bell pads; ringing both raises the flag between them
GARDEN_BELLS_ID = 901
GARDEN_BURROW = 293                # lets out beetles, at most two about at a time
GARDEN_STAR = 270                  # the power-up, before the spikes at 274
GARDEN_GATE = 262                  # a gate that rises while a character is near it, and closes after
KIT_LAMP_OFF, KIT_LAMP_ON = 0x4A4A5A, 0xFFE066


def sign_dialog():
    """The garden sign's kit dialog: a small world canvas over the sign (a canvas unit is a
    pixel), hidden until shown, whose text a typer reveals."""
    return {"name": "Sign Dialog", "position": [GARDEN_SIGN, 4.5], "components": [
        {"type": "UIDialog", "target": "Garden/Sign Dialog/Panel"}],
        "children": [{
            "name": "Panel", "active": False, "scale": [0.125, 0.125, 1],
            "components": [{"type": "RectTransform", "sizeDelta": [144, 20]},
                           {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 45},
                           {"type": "UIImage", "color": [0.1, 0.08, 0.16, 0.85]}],
            "children": [{"name": "Text", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-6, -4]},
                {"type": "TextLabel", "color": [1, 1, 1, 1], "alignment": "Center", "wordWrap": False},
                {"type": "Localize", "term": "balloons/signpost/garden"},
                {"type": "UIDialogTyper", "revealSpeed": 30}]}]}]}


PRIZE_SPAWNER_ID = 903


def thrown_coin():
    """A coin the prize block throws: a small body that falls and lands on the ground (on a layer
    that touches nothing else), with the collectible's trigger on a child."""
    L = layers()
    return {"name": "Thrown Coin", "layer": ROPE_WEIGHT_LAYER, "components": [
        {"type": "Rigidbody2D", "gravityScale": 2, "freezeRotation": True},
        {"type": "CircleCollider2D", "radius": 0.2}],
        "children": [{"name": "Coin", "layer": L["Triggers"], "components": [
            {"type": "SpriteRenderer", "sprite": {"image": "Sprites/TestLevel/Coin.png", "pivot": [0.5, 0.5]},
             "sortingOrder": 5},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.75, 1]},
            {"type": "StackableItem", "itemClass": "STACKABLE", "itemType": "Coin", "amount": 1}]}]}


def beetle():
    """A small harmless walker that paces to and fro: what the garden's burrow lets out."""
    L = layers()
    return {"name": "Beetle", "layer": L["Enemies"], "components": [
        {"type": "SpriteRenderer", "sprite": solid_sprite((0.75, 0.5), KIT_MOSS, (0.5, 0)), "sortingOrder": 3},
        {"type": "Enemy", "health": 1, "characterCanFall": True, "geometryLayerMask": ["Ground"],
         "feetWidth": 0.3, "feetHeight": 0, "groundedLookAhead": 0.1, "customGravity": -30, "terminalVelocity": -16},
        {"type": "EnemyMovement_Patrol", "leftOffset": 2, "rightOffset": 1, "speed": 0.8}]}


def action_bar():
    """The kit's action bar at the bottom of the screen, for the hero, clicked with the pointer:
    a coin to spend (with the count left; the button is disabled while none is), and the garden's
    high bell (an item of its activation group), lit while it is rung. Each button shows one of
    three looks: disabled, enabled and active."""
    looks = ((0.2, 0.2, 0.25, 0.6), (0.16, 0.1, 0.18, 0.85), (0.55, 0.42, 0.12, 0.95))

    def rect(position, size):
        return {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                "anchoredPosition": list(position), "sizeDelta": list(size)}

    def button(name, x, kind, icon, fields, first_id, count=False):
        ids = [first_id, first_id + 1, first_id + 2]
        children = [{"name": look, "id": i, "active": look == "Enabled", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "UIImage", "color": list(colour), "raycastTarget": False}],
            "children": [{"name": "Icon", "components": [
                {"type": "RectTransform", "sizeDelta": [8, 8]},
                {"type": "UIImage", "sprite": icon, "raycastTarget": False}]}]}
            for look, i, colour in zip(("Disabled", "Enabled", "Active"), ids, looks)]
        if count:
            children.append({"name": "Count", "components": [
                {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [0, 0],
                 "anchoredPosition": [1, -2], "sizeDelta": [16, 16]},
                {"type": "TextLabel", "id": first_id + 3, "text": "0", "alignment": "BottomLeft", "wordWrap": False}]})
            fields = dict(fields, itemCountText=first_id + 3)
        b = {"type": kind, "character": "Hero", "disabledContent": ids[0], "enabledContent": ids[1],
             "activeContent": ids[2], "actionButton": -1}
        b.update(fields)
        return {"name": name, "components": [rect((x, 3), (14, 14)), {"type": "UIImage", "color": [0, 0, 0, 0]}, b],
                "children": children}

    return {"name": "Action Bar", "components": [rect((0, 0), (56, 20))], "children": [
        button("Coin", -12, "UIActionBarButton_ConsumeItem", "Sprites/TestLevel/Coin.png", {"item": "Coin"}, 930,
               count=True),
        button("Bell", 12, "UIActionBarButton_Activation", "Sprites/Kit/Bell.png",
               {"groupName": "Garden Bells", "activationItemId": "High"}, 935)]}


def bell(name, x, layer):
    """A pad that rings its bell of the garden's group when a character steps on it."""
    pad = box(name + " Bell", layer, (x, 1), (1.5, 2), trigger=True, extra=[
        {"type": "EngineTrigger"},
        {"type": "EventResponder", "sender": "Garden/%s Bell" % name, "typeName": "EngineTrigger",
         "eventName": "TriggerEntered",
         "actions": [{"responseType": "ACTIVATE_ITEM", "targetComponent": GARDEN_BELLS_ID, "message": name}]}])
    pad["children"] = [{"name": "Bell", "position": [0, 2.5], "components": [
        {"type": "SpriteRenderer", "sprite": solid_sprite((0.5, 0.5), KIT_GOLD), "sortingOrder": -3}]},
        {"name": "Pad", "position": [0, -0.875], "components": [
            {"type": "SpriteRenderer", "sprite": solid_sprite((1.5, 0.25), 0x5A668A), "sortingOrder": 2}]}]
    return pad


def garden_objects(L):
    """The garden past the yard's doorway: the kit's triggers, with their conditions, and what they
    act on. A sign's kit dialog opens while a character stands at it. The lamp lights while a character stands on its pad on the ground with the yard's key;
    the pad's own trigger goes out when he steps off. Further on, a gate rises while a character is
    near it and closes behind him, and a star makes him proof against the spikes beyond it for a
    while; two bells of one activation group, rung from their pads, raise a flag; at the far end a burrow
    lets out beetles, never more than two about."""
    T = L["Triggers"]
    lamp_off, lamp_on = solid_sprite((0.75, 0.75), KIT_LAMP_OFF), solid_sprite((0.75, 0.75), KIT_LAMP_ON)
    return [
        sprite("Garden Sign", "SignRight", (GARDEN_SIGN, 0), -6),
        box("Sign Area", T, (GARDEN_SIGN, 1), (3, 2), trigger=True, extra=[
            {"type": "EngineTrigger", "receivers": [
                {"receiver": "Garden/Sign Dialog", "enterAction": "SHOW_DIALOG", "leaveAction": "HIDE_DIALOG"}]}]),
        sign_dialog(),
        {"name": "Lamp Post", "position": [GARDEN_LAMP[0], 0], "components": [
            {"type": "SpriteRenderer", "sprite": solid_sprite((0.25, GARDEN_LAMP[1]), KIT_METAL, (0.5, 0)),
             "sortingOrder": -4}]},
        {"name": "Lamp", "position": list(GARDEN_LAMP), "components": [
            {"type": "SpriteRenderer", "sprite": lamp_off, "sortingOrder": -3}]},
        # The pad on the floor, its volume up to a walker's head.
        box("Lamp Pad", T, (GARDEN_LAMP[0] - 2, 1), (1.5, 2), trigger=True, extra=[
            {"type": "EngineTrigger", "receivers": [
                {"receiver": "Garden/Lamp", "enterAction": "SWITCH_SPRITE", "leaveAction": "NOTHING",
                 "newSprite": lamp_on},
                {"receiver": "Garden/Lamp", "enterAction": "NOTHING", "leaveAction": "SWITCH_SPRITE",
                 "newSprite": lamp_off}]},
            {"type": "MustHaveItemCondition", "requiredItemType": "Key", "requiredItemCount": 1},
            {"type": "MustBeGroundedCondition"}]),
        {"name": "Pad", "position": [GARDEN_LAMP[0] - 2, 0.125], "components": [
            {"type": "SpriteRenderer", "sprite": solid_sprite((1.5, 0.25), 0x5A668A), "sortingOrder": 2}]},
        piece("Gate", L["Ground"], (GARDEN_GATE, 2), (0.5, 4), [{"type": "RisingDoor", "raiseAmount": 3.5}],
              KIT_DOOR),
        # A star that makes its collector invulnerable for four seconds (the hero's power-up
        # manager grants it), before the garden's spikes.
        piece("Star", T, (GARDEN_STAR, 0.6), (0.5, 0.5), [{"type": "PowerUp", "itemClass": "POWER_UP",
                                                           "itemType": "Star"}], KIT_LAMP_ON, trigger=True),
        # Two bells of one activation group: a pad each rings its bell, and both rung raise the flag.
        {"name": "Bells", "position": [(GARDEN_BELLS[0] + GARDEN_BELLS[1]) / 2, 0], "components": [
            {"type": "ActivationGroup", "id": GARDEN_BELLS_ID, "groupName": "Garden Bells", "items": ["Low", "High"]},
            {"type": "EventResponder", "sender": "Garden/Bells", "typeName": "ActivationGroup",
             "eventName": "AllActivated",
             "actions": [{"responseType": "ACTIVATE_OBJECT", "targetObject": "Garden/Bell Flag"}]}]},
        {"name": "Bell Flag", "active": False, "position": [(GARDEN_BELLS[0] + GARDEN_BELLS[1]) / 2, 0],
         "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/TestLevel/Flag.png", "pivot": [0.2, 0]},
                         "sortingOrder": -8}]},
    ] + [bell(name, x, T) for name, x in zip(("Low", "High"), GARDEN_BELLS)] + [
        {"name": "Burrow", "position": [GARDEN_BURROW, 0.1], "components": [
            {"type": "SpriteRenderer", "sprite": solid_sprite((1.5, 0.2), 0x3A2A1E, (0.5, 0)), "sortingOrder": -2},
            {"type": "EnemySpawner", "poolTemplate": "Kit/Beetle", "startingSize": 2, "createMoreIfExhausted": False,
             "spawnAmount": -1, "spawnRate": 3, "maxAlive": 2}]},
        {"name": "Gate Sensor", "position": [GARDEN_GATE, 1], "components": [
            {"type": "ProximityTrigger", "radius": 2.5, "receivers": [
                {"receiver": "Garden/Gate", "enterAction": "OPEN_DOOR", "leaveAction": "CLOSE_DOOR"}]}]},
    ]


WORKSHOP_SWITCH = 303.5            # a pad that opens the gate for a walker going east
WORKSHOP_GATE = 308
WORKSHOP_LANTERN = (311, 3)        # lit by the pad as well, fading in
WORKSHOP_UPDRAFT = (315, 317, 10)  # (x0, x1, top): the air that lifts a walker up to the loft
WORKSHOP_MILL = (321, 12)          # turns while somebody rides the updraft
WORKSHOP_GEM = (322, 8.6)          # on the loft: once taken it stays taken, a new visit too
WORKSHOP_GEM_GUID = "3c8e5a1f-6b2d-4e9a-8f17-0d5c4b3a2e61"
WORKSHOP_GATE_FX, WORKSHOP_LANTERN_LOOK, WORKSHOP_LANTERN_FX, WORKSHOP_MILL_FX = 910, 911, 912, 913
WORKSHOP_BLINKING_PLANK = (328.5, 8)  # (x, top)
WORKSHOP_WATCHMAN = 360
WORKSHOP_WATCHMAN_PACE, WORKSHOP_WATCHMAN_CHARGE = 914, 915
KIT_AIR = 0xCFE8F4


def workshop_objects(L):
    """The workshop past the garden's doorway: the kit's effects and tweeners, wind and remembered
    objects. A pad that fires only for a walker facing east slides a gate up out of the way and
    lights a lantern; beyond it an updraft lifts whoever stands in it up to a loft, turning a mill
    while he rides it, and the gem on the loft, once taken, is gone on every later visit."""
    T, G = L["Triggers"], L["Ground"]
    x0, x1, top = WORKSHOP_UPDRAFT
    dark, lit = [0.29, 0.29, 0.35, 1], [1, 0.88, 0.4, 1]
    return [
        {"name": "PersistableObjectManager", "components": [{"type": "PersistableObjectManager", "saveOnChange": True}]},
        box("Switch Pad", T, (WORKSHOP_SWITCH, 1), (1.5, 2), trigger=True, extra=[
            {"type": "EngineTrigger", "receivers": [
                {"receiver": "Workshop/Lantern Spark", "enterAction": "ACTIVATE_OBJECT"}]},
            {"type": "FacingDirectionCondition", "facingDirection": 1},
            {"type": "EventResponder", "sender": "Workshop/Switch Pad", "typeName": "EngineTrigger",
             "eventName": "TriggerEntered",
             "actions": [{"responseType": "START_EFFECT", "targetComponent": WORKSHOP_GATE_FX}]}]),
        {"name": "Pad", "position": [WORKSHOP_SWITCH, 0.125], "components": [
            {"type": "SpriteRenderer", "sprite": solid_sprite((1.5, 0.25), 0x5A668A), "sortingOrder": 2}]},
        # The gate slides up by its own tweener when the pad's responder starts its move.
        piece("Gate", G, (WORKSHOP_GATE, 2), (0.5, 4), [
            {"type": "PositionTweener"},
            {"type": "FX_MoveTo", "id": WORKSHOP_GATE_FX, "targetPosition": [0, 3.5, 0], "isRelative": True,
             "moveSpeed": 3, "tweenMode": "LINEAR"}], KIT_DOOR),
        {"name": "Lantern Post", "position": [WORKSHOP_LANTERN[0], 0], "components": [
            {"type": "SpriteRenderer", "sprite": solid_sprite((0.25, WORKSHOP_LANTERN[1]), KIT_METAL, (0.5, 0)),
             "sortingOrder": -4}]},
        {"name": "Lantern", "position": list(WORKSHOP_LANTERN), "components": [
            {"type": "SpriteRenderer", "id": WORKSHOP_LANTERN_LOOK, "sprite": solid_sprite((0.75, 0.75), 0xFFFFFF),
             "color": dark, "sortingOrder": -3},
            {"type": "ColorTweener"},
            {"type": "FX_FadeToColour", "id": WORKSHOP_LANTERN_FX, "fadeColour": lit, "fadeTime": 1.5,
             "fadeTarget": WORKSHOP_LANTERN_LOOK, "tweenMode": "LINEAR"}]},
        # Switched on by the pad: a frame after it wakes it raises its event, and its responder
        # starts the lantern's fade.
        {"name": "Lantern Spark", "active": False, "position": list(WORKSHOP_LANTERN), "components": [
            {"type": "AutoEvent", "raiseOnEnable": True},
            {"type": "EventResponder", "sender": "Workshop/Lantern Spark", "typeName": "AutoEvent",
             "eventName": "GenericEvent",
             "actions": [{"responseType": "START_EFFECT", "targetComponent": WORKSHOP_LANTERN_FX}]}]},
        box("Updraft", T, ((x0 + x1) / 2, top / 2), (x1 - x0, top), trigger=True, extra=[
            {"type": "SpriteRenderer", "sprite": solid_sprite((x1 - x0, top), KIT_AIR), "color": [1, 1, 1, 0.35],
             "sortingOrder": -9},
            {"type": "EngineTrigger"},
            {"type": "WindAffector", "acceleration": [0, 75]}]),
        # Streaks of air rising through the updraft, drawn over whoever rides it.
        {"name": "Streaks", "position": [(x0 + x1) / 2, 0], "components": [
            {"type": "ParticleSystem", "looping": True, "duration": 1, "rateOverTime": 6,
             "startLifetime": {"min": 1.2, "max": 1.6}, "startSpeed": {"min": 5, "max": 7},
             "startSize": {"min": 0.125, "max": 0.25}, "startColor": [1, 1, 1, 0.7], "shapeRadius": 0.8,
             "emitAngle": 90, "emitSpread": 4, "simulationSpace": "World", "sortingOrder": -9},
            {"type": "RenderParticlesOnLayer", "layer": "Front", "orderInLayer": 12}]},
        # Stepping into the updraft's foot sets the mill turning (once a ride: the updraft itself
        # is left and entered again as the rider bobs at its top).
        box("Updraft Foot", T, ((x0 + x1) / 2, 0.75), (x1 - x0, 1.5), trigger=True, extra=[
            {"type": "EngineTrigger"},
            {"type": "EventResponder", "sender": "Workshop/Updraft Foot", "typeName": "EngineTrigger",
             "eventName": "TriggerEntered",
             "actions": [{"responseType": "START_EFFECT", "targetComponent": WORKSHOP_MILL_FX}]}]),
        {"name": "Mill Post", "position": [WORKSHOP_MILL[0], 8], "components": [
            {"type": "SpriteRenderer", "sprite": solid_sprite((0.25, WORKSHOP_MILL[1] - 8), KIT_WOOD, (0.5, 0)),
             "sortingOrder": -5}]},
        {"name": "Mill", "position": list(WORKSHOP_MILL), "components": [
            {"type": "SpriteRenderer", "sprite": solid_sprite((3, 0.375), KIT_WOOD), "sortingOrder": -4},
            {"type": "RotationBySpeedTweener"},
            {"type": "FX_SpinningObject", "id": WORKSHOP_MILL_FX, "rotationSpeed": [0, 0, 240], "rotationTime": 3,
             "tweenMode": "EASE_IN_OUT"}],
         "children": [{"name": "Blade", "components": [
             {"type": "SpriteRenderer", "sprite": solid_sprite((0.375, 3), KIT_WOOD), "sortingOrder": -4}]}]},
        # Beyond the loft a plank that comes for two seconds and goes for two, on a trigger's clock.
        {"name": "Plank Clock", "components": [
            {"type": "TimerTrigger", "timeToEnter": 2, "timeToExit": 2, "receivers": [
                {"receiver": "Workshop/Blinking Plank", "enterAction": "DEACTIVATE_OBJECT",
                 "leaveAction": "ACTIVATE_OBJECT"}]}]},
        piece("Blinking Plank", L["Platforms"], (WORKSHOP_BLINKING_PLANK[0], WORKSHOP_BLINKING_PLANK[1] - 0.25),
              (3, 0.5), [], KIT_WOOD),
        # A watchman pacing before the far wall: when he sees somebody ahead of him (walls block
        # his view) he charges west, towards the way in, for a while, then paces again.
        {"name": "Watchman", "layer": L["Enemies"], "position": [WORKSHOP_WATCHMAN, 0], "components": [
            {"type": "SpriteRenderer", "sprite": solid_sprite((0.75, 1.25), KIT_HOT, (0.5, 0)), "sortingOrder": 3},
            {"type": "Enemy", "health": 1, "startFacingDirection": -1, "characterCanFall": True,
             "geometryLayerMask": ["Ground"], "feetWidth": 0.3, "feetHeight": 0, "groundedLookAhead": 0.1,
             "customGravity": -30, "terminalVelocity": -16},
            {"type": "EnemyAI_SeeAndCharge", "decisionInterval": 0.2, "sightDistance": 7, "yOffset": 0.75,
             "sightLayers": (1 << 12) | (1 << 8), "chargeTime": 0.8},
            {"type": "EnemyMovement_Distributor", "statesToMovements": [
                {"state": "DEFAULT", "movement": WORKSHOP_WATCHMAN_PACE},
                {"state": "CHARGING", "movement": WORKSHOP_WATCHMAN_CHARGE}]},
            {"type": "EnemyMovement_Patrol", "id": WORKSHOP_WATCHMAN_PACE, "leftOffset": 2, "rightOffset": 2,
             "speed": -0.8},
            {"type": "EnemyMovement_Charge", "id": WORKSHOP_WATCHMAN_CHARGE, "speed": -5}]},
        piece("Gem", T, WORKSHOP_GEM, (0.5, 0.5), [
            {"type": "Item", "itemClass": "SINGLE", "itemType": "Gem"},
            {"type": "PersistableObject", "guid": WORKSHOP_GEM_GUID}], 0x4FC3E8, trigger=True),
    ]


ROPE_WEIGHT_LAYER = 18  # unnamed: it touches only the ground, which a hanging rope does not reach


def rope_object(name, layer, x, top, bottom, anchor, swing):
    """A rope of the world kit: a fixed anchor holding pieces a unit long, each hanging from the one
    above on a hinge at its top. A motor swings the top piece; the pieces below follow it under
    gravity, each bending a little against the one above. Every piece draws itself, so the drawn
    rope swings with the one the hero climbs."""
    colour = [round(c / 255, 4) for c in ROPE[:3]] + [1]
    # The anchor's object sits at the hinge point under it, its collider above: the motor turns the
    # top piece about the anchor's position.
    pieces = [{"name": "Piece 1", "layer": layer, "position": [x, top - anchor], "components": [
        {"type": "BoxCollider2D", "size": [0.5, anchor], "offset": [0, anchor / 2], "isTrigger": True},
        {"type": "Rigidbody2D", "bodyType": "Static"},
        {"type": "RopeAnchor"},
    ]}]
    ys = list(range(int(top - anchor), int(bottom), -1))
    for j, y in enumerate(ys):
        piece_name = "Piece %d" % (j + 2)
        above = "Piece %d" % (j + 1)
        hinge = {"type": "HingeJoint2D", "connectedBody": "Level/%s/%s" % (name, above), "anchor": [0, 0.5]}
        components = [
            {"type": "BoxCollider2D", "size": [0.5, 1], "isTrigger": True},
            {"type": "Rigidbody2D", "mass": 0.5, "drag": 0.5, "angularDrag": 4},
        ]
        if j == 0:
            hinge.update({"useLimits": True, "lowerAngle": -swing, "upperAngle": swing})
            components += [hinge, {"type": "RopeMotor", "speed": 10, "slowDownModifier": 0.8}]
        else:
            hinge.update({"useLimits": True, "lowerAngle": -1, "upperAngle": 1})
            components.append(hinge)
        components += [
            {"type": "RopeSection"},
            {"type": "SpriteRenderer", "sprite": {"solid": colour, "size": [2, 8]}, "sortingOrder": -6},
        ]
        # A trigger has no mass, and a body without one cannot turn: a small solid weight on a layer
        # of its own (nothing the hero's rays or the level's areas look at) gives the piece its swing.
        weight = {"name": "Weight", "layer": ROPE_WEIGHT_LAYER, "components": [{"type": "CircleCollider2D", "radius": 0.1}]}
        pieces.append({"name": piece_name, "layer": layer, "position": [x, y - 0.5], "components": components,
                       "children": [weight]})
    pieces[0]["components"].append(
        {"type": "SpriteRenderer", "sprite": {"solid": colour, "size": [2, 8 * anchor], "pivot": [0.5, 0]},
         "sortingOrder": -6})
    return {"name": name, "components": [{"type": "Rope"}], "children": pieces}


def level_scene():
    L = layers()
    terrain, decor, front = tile_grid()
    objects = [
        {"name": "EventController", "components": [{"type": "SimpleEventController"}]},
        # The kit's level manager: the reached checkpoint, the respawns (which start the level's
        # countdown again), the level locks and the level's completion. Each visit starts at the
        # default point.
        {"name": "LevelManager", "components": [
            {"type": "LevelManager", "loadOnAwake": True, "saveOnChange": True, "resetOnGameOver": True,
             "clearRespawnPointsOnAwake": True, "levelName": "TestLevel"}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [HERO_START[0], 6, -10],
         "components": [
             {"type": "Camera", "backgroundColor": [round(c / 255, 4) for c in SKY[:3]] + [1]},
             # The view follows the hero, its centre 6 units above the feet, and stays inside the
             # room the hero is in; a move into the other room glides there.
             {"type": "CameraRig", "initialTargets": [{"target": "Hero"}], "offset": [0, 6],
              "horizontalSmoothness": 0.12, "verticalSmoothness": 0.12, "snapToPixels": True},
             {"type": "CameraRooms", "rooms": [
                 {"id": room_id, "rect": [x0, LEVEL_BOTTOM, x1 - x0, LEVEL_TOP - LEVEL_BOTTOM],
                  "transitionDuration": 0.6} for room_id, x0, x1 in ROOMS]},
             {"type": "CameraShaker"},
             {"type": "ScreenTransition", "style": "Fade", "durationEnter": 0.4},
             {"type": "FadeAtStart"},
             {"type": "LetterboxController", "letterboxRange": [0, 0.1], "animationTime": 0.4},
             {"type": "ColorGrading"},
             {"type": "Bloom", "intensity": 0},
             {"type": "CameraController"},
         ]},
        # The room label: the name of the room the camera is in, at the bottom left.
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasRaycaster"}],
         "children": [
            action_bar(),
            {"name": "Room Label", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                 "anchoredPosition": [0, 0], "sizeDelta": [200, 18]},
                {"type": "CanvasGroup"},
                {"type": "CameraZoneText"},
                {"type": "CameraZoneController", "cameraZoneText": "Canvas/Room Label", "hideAtStart": False},
            ], "children": [
                {"name": "Text", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0],
                     "anchoredPosition": [4, 1], "sizeDelta": [-4, -1]},
                    # Alignment 6: bottom left.
                    {"type": "TextLabel", "fontSize": 16, "alignment": "BottomLeft", "wordWrap": False},
                ]},
            ]},
        ]},
        # The music, and the ambience of the part of the level the hero is in.
        {"name": "Music", "components": [
            {"type": "AudioSource", "playOnAwake": False, "volume": 0.6},
            {"type": "AudioLowPassFilter"},
            {"type": "MusicDirector"},
        ]},
        {"name": "Ambience", "components": [{"type": "AmbientManager"}]},
    ]
    # The sky moves with the view, the hills a little less: far things seem far. A layer sits at
    # (camera - offset) x weight / orthographic size; each offset puts its layer where it is drawn
    # when the camera is where it starts (inside the first room).
    camera_start = (ROOMS[0][1] + 20, 6)
    sky = {"name": "Sky", "position": [HERO_START[0] + 14, 0],
           "children": [
               sprite("Sun", "Sun", (0, 13), -90, (0.5, 0.5)),
               sprite("Cloud1", "Cloud0", (-28, 13.5), -80, (0.5, 0.5), [{"type": "Drift", "speed": 0.3, "wrapAt": 32}]),
               sprite("Cloud2", "Cloud1", (-16, 15), -80, (0.5, 0.5), [{"type": "Drift", "speed": 0.45, "wrapAt": 32}]),
               sprite("Cloud3", "Cloud0", (-5, 11), -80, (0.5, 0.5), [{"type": "Drift", "speed": 0.6, "wrapAt": 32}]),
           ]}
    objects.append(sky)
    parallax_layers = [{"layer": "Sky", "weight": 11.25,
                        "offset": [camera_start[0] - sky["position"][0], camera_start[1] - sky["position"][1]]}]
    for name, image, factor, y, order in (("Far Hills", "FarHills", 0.85, -1 - HILLS_DEPTH, -70),
                                           ("Near Hills", "NearHills", 0.6, -1 - HILLS_DEPTH, -60)):
        objects.append({"name": name, "position": [0, 0],
                        "children": [sprite("%s %d" % (name, i + 1), image, (-42 + 42 * i, y), order)
                                     for i in range(5)]})
        parallax_layers.append({"layer": name, "weight": round(factor * 11.25, 4), "offset": list(camera_start)})
    objects.append({"name": "Backgrounds", "components": [{"type": "Parallax", "layers": parallax_layers}]})
    objects.append(tilemap_object("Terrain", terrain, TERRAIN_TILES, -10))
    objects.append(tilemap_object("Decor", decor, DECOR_TILES, -12))
    objects.append(tilemap_object("Water", front, FRONT_TILES, 20))

    # Colliders, from the same blocks as the tiles.
    colliders = []
    for i, (x0, y0, x1, y1) in enumerate(GROUND):
        colliders.append(box("Ground %d" % (i + 1), L["Ground"], ((x0 + x1) / 2, (y0 + y1) / 2), (x1 - x0, y1 - y0)))
    for i, (x0, x1, y0, y1) in enumerate(SLOPES):
        pts = [[x0, LEVEL_BOTTOM], [x1, LEVEL_BOTTOM], [x1, y1], [x0, y0]]
        colliders.append({"name": "Slope %d" % (i + 1), "layer": L["Ground"],
                          "components": [{"type": "PolygonCollider2D", "points": pts}]})
    for i, (x0, y0, x1, y1) in enumerate(WALLS):
        # Ground to stand on and bump into, tagged so that the character knows it may cling to it.
        colliders.append(box("Wall %d" % (i + 1), L["Ground"], ((x0 + x1) / 2, (y0 + y1) / 2), (x1 - x0, y1 - y0),
                             tag="Wall"))
    for i, (x0, x1, y) in enumerate(PLATFORMS):
        # Thin, so that a character passing up through it is soon above it.
        colliders.append(box("Platform %d" % (i + 1), L["Platforms"], ((x0 + x1) / 2, y - 0.25), (x1 - x0, 0.5)))
    for i, (x0, x1, y) in enumerate(CEILINGS):
        colliders.append(box("Ceiling %d" % (i + 1), L["Ceilings"], ((x0 + x1) / 2, y + 0.5), (x1 - x0, 1)))
    for i, (x, y0, _, top) in enumerate(LADDERS):
        colliders.append(box("Ladder %d" % (i + 1), L["Ladders"], (x + 0.5, (y0 + top) / 2), (0.5, top - y0),
                             trigger=True))
    for i, (x, top, bottom, anchor, swing) in enumerate(ROPES):
        colliders.append(rope_object("Rope %d" % (i + 1), L["Ladders"], x, top, bottom, anchor, swing))
    for i, (x0, x1) in enumerate(SPIKES):
        colliders.append(box("Spikes %d" % (i + 1), L["Hazards"], ((x0 + x1) / 2, 0.25), (x1 - x0 - 0.25, 0.5),
                             trigger=True, extra=[{"type": "Hazard", "damageAmount": 1, "damageType": "PHYSICAL"}]))
    x0, x1, top = POOL
    colliders.append(box("Pool", L["Water"], ((x0 + x1) / 2, (top - 6) / 2), (x1 - x0, top + 6), trigger=True,
                         extra=[{"type": "Water"}]))
    objects.append({"name": "Level", "children": colliders})
    objects.append({"name": "Yard", "children": yard_objects(L)})
    objects.append({"name": "Garden", "children": garden_objects(L)})
    objects.append({"name": "Workshop", "children": workshop_objects(L)})

    # One ambience per room: its music (made by make_music.py), grading and bloom.
    areas = []
    for (room_id, x0, x1), (music, lut, blend) in zip(ROOMS, AMBIENCES):
        areas.append(box("Ambience %s" % room_id, L["Ambience"], ((x0 + x1) / 2, (LEVEL_BOTTOM + LEVEL_TOP) / 2),
                         (x1 - x0, LEVEL_TOP - LEVEL_BOTTOM), trigger=True,
                         extra=[{"type": "AmbientArea", "music": "Audio/Music/" + music,
                                 "musicLoopPoint": LOOP_POINTS[music], "transitionTime": 0.6,
                                 "lutInfo": {"LutTexture": lut, "BlendAmount": blend}}]))
    x0, x1 = LETTERBOX_ZONE
    areas.append(box("Letterbox Zone", L["Triggers"], ((x0 + x1) / 2, 4), (x1 - x0, 24), trigger=True,
                     extra=[{"type": "LetterboxZone"}]))
    objects.append({"name": "Ambience Areas", "children": areas})

    # Scenery and props.
    props = [
        sprite("Tree", "Tree", (3.5, 0), -20),
        sprite("Flower1", "Flower0", (8.5, 0), -5),
        sprite("Flower2", "Flower1", (15, 0), -5),
        sprite("Flower3", "Flower2", (29, 0), -5),
        sprite("Flower4", "Flower0", (45, 4), -5),
        sprite("Flower5", "Flower1", (68, 0), -5),
        sprite("Flower6", "Flower2", (110, 0), -5),
        sprite("Beam", "Beam", (ROPES[0][0], ROPES[0][1]), -7, (0.5, 0)),
    ]
    for i, x in enumerate((44, 46, 48)):
        props.append(sprite("Post%d" % (i + 1), "Post", (x, 4), -4))
    props.append({"name": "Top Rail", "components": [{"type": "LineRenderer", "points": [[44, 5, 0], [48, 5, 0]],
                                                       "color": [0.6902, 0.4784, 0.2824, 1], "sortingOrder": -3}]})
    objects.append({"name": "Scenery", "children": props})

    # Collectibles: a trigger volume on the trigger layer that gives itself to the hero's inventory.
    coin = sprite("Coin", "Coin", COIN_AT, 5, (0.5, 0.5),
                  [{"type": "Bob"}, {"type": "BoxCollider2D", "isTrigger": True, "size": [0.75, 1]},
                   {"type": "StackableItem", "itemClass": "STACKABLE", "itemType": "Coin", "amount": 1}])
    coin["layer"] = L["Triggers"]
    objects.append({"name": "Collectibles", "children": [coin]})

    for i, (x, y, default) in enumerate(RESPAWNS):
        # A checkpoint: the kit's trigger on the flag's volume makes its point the active one.
        name = "Respawn %d" % (i + 1)
        point = sprite(name, "Flag", (x, y), -8, (0.2, 0),
                       [{"type": "BoxCollider2D", "isTrigger": True, "size": [1, 2], "offset": [0, 1]},
                        {"type": "RespawnPoint", "identifier": name, "isDefaultStartingPoint": default},
                        {"type": "EngineTrigger",
                         "receivers": [{"receiver": name, "enterAction": "ACTIVATE_SPAWN_POINT"}]}])
        point["layer"] = L["Triggers"]
        objects.append(point)
    dummy_object = {"name": "Dummy", "layer": L["Enemies"], "position": list(DUMMY),
                    "components": [{"type": "SpriteRenderer",
                                    "sprite": {"image": "Sprites/TestLevel/Dummy.png", "pivot": [0.5, 0]},
                                    "sortingOrder": 4},
                                   {"type": "BoxCollider2D", "isTrigger": True, "size": [1.25, 2], "offset": [0, 1.5]},
                                   {"type": "TrainingDummy"}]}
    dummy_object["components"].append({"type": "OnKillNarration", "narration": "narration/testlevel/dummy"})
    objects.append(dummy_object)
    objects.extend(narration_objects())
    objects.append({"template": "Characters/Hero", "name": "Hero", "position": list(HERO_START)})

    # --- the world kit's HUD and pause screen (drawn by draw_kit_hud.py) ---
    # The kit's frame clock with a level timer for the HUD's timer; P on the menu input pauses.
    objects.append({"name": "TimeManager", "components": [
        {"type": "TimeManagerWithTimer", "timeLimit": 300, "maxTime": 999}]})
    objects.append({"name": "Menu Input", "components": [{"type": "StandardInput", "dataToLoad": "Player1"}]})
    objects.append({"template": "Kit/TestLevelHud", "name": "Kit HUD"})
    return {"objects": objects}


def dump_scene(scene):
    """The scene as JSON, with each tile row of a tilemap on one line so that the file stays readable."""
    text = json.dumps(scene, indent=2)
    out = []
    for line_text in text.split("\n"):
        out.append(line_text)
    text = "\n".join(out)

    # Rewrite the tile arrays compactly: one row of cells a line, the top row last as in the file format.
    def compact(match_text, width):
        values = json.loads(match_text)
        rows = [values[i:i + width] for i in range(0, len(values), width)]
        return "[\n" + ",\n".join("            " + ", ".join("%2d" % v for v in row) for row in rows) + "\n          ]"

    result = []
    i = 0
    key = '"tiles": ['
    while True:
        j = text.find(key, i)
        if j < 0:
            result.append(text[i:])
            break
        k = text.find("]", j)
        result.append(text[i:j + len('"tiles": ')])
        result.append(compact(text[j + len('"tiles": '):k + 1], LEVEL_WIDTH))
        i = k + 1
    return "".join(result) + "\n"


def draw_level_art():
    write_png(LEVEL_ART, "Grass0", 8, 8, grass(0))
    write_png(LEVEL_ART, "Grass1", 8, 8, grass(1))
    write_png(LEVEL_ART, "Dirt0", 8, 8, dirt(0))
    write_png(LEVEL_ART, "Dirt1", 8, 8, dirt(1))
    write_png(LEVEL_ART, "Stone", 8, 8, stone)
    write_png(LEVEL_ART, "Brick0", 8, 8, brick(0))
    write_png(LEVEL_ART, "Brick1", 8, 8, brick(1))
    write_png(LEVEL_ART, "Plank", 8, 8, plank)
    write_png(LEVEL_ART, "PlankLow", 8, 8, plank_low)
    write_png(LEVEL_ART, "Bars", 8, 8, bars)
    write_png(LEVEL_ART, "SlopeUpLow", 8, 8, slope(False, True))
    write_png(LEVEL_ART, "SlopeUpHigh", 8, 8, slope(True, True))
    write_png(LEVEL_ART, "SlopeDownLow", 8, 8, slope(False, False))
    write_png(LEVEL_ART, "SlopeDownHigh", 8, 8, slope(True, False))
    write_png(LEVEL_ART, "Ladder", 8, 8, ladder)
    write_png(LEVEL_ART, "Spikes", 8, 8, spikes)
    write_png(LEVEL_ART, "WaterTop", 8, 8, water(True))
    write_png(LEVEL_ART, "Water", 8, 8, water(False))
    write_png(LEVEL_ART, "Sun", 20, 20, sun)
    write_png(LEVEL_ART, "Cloud0", 32, 12, cloud(0))
    write_png(LEVEL_ART, "Cloud1", 32, 12, cloud(1))
    depth = 8 * HILLS_DEPTH
    write_png(LEVEL_ART, "FarHills", 336, 64 + depth,
              hills(336, 64 + depth, 34 + depth, [(9, 2, 0.0), (5, 5, 1.3)], FAR_HILL, FAR_HILL_TOP))
    write_png(LEVEL_ART, "NearHills", 336, 40 + depth,
              hills(336, 40 + depth, 20 + depth, [(6, 3, 0.4), (3, 8, 1.3)], NEAR_HILL, NEAR_HILL_TOP))
    write_png(LEVEL_ART, "Tree", 24, 32, tree)
    for k in range(3):
        write_png(LEVEL_ART, "Flower%d" % k, 5, 6, flower(k))
    write_png(LEVEL_ART, "Post", 3, 10, post)
    write_png(LEVEL_ART, "Coin", 6, 8, coin)
    save(LEVEL_ART, "Flag", flag())
    save(LEVEL_ART, "Dummy", dummy())
    save(LEVEL_ART, "Beam", beam())
    save(LEVEL_ART, "SignRight", sign(ARROW_RIGHT))


def main():
    draw_level_art()
    draw_hero()
    os.makedirs(os.path.join(ROOT, "Scenes"), exist_ok=True)
    with open(os.path.join(ROOT, "Scenes", "TestLevel.json"), "w") as f:
        f.write(dump_scene(level_scene()))
    write_json(os.path.join(ROOT, "Kit", "Coin.json"), thrown_coin())
    write_json(os.path.join(ROOT, "Kit", "Beetle.json"), beetle())
    return 0


if __name__ == "__main__":
    sys.exit(main())
