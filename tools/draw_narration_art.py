#!/usr/bin/env python3
"""Draws the placeholder art of the narration box, the speech balloon and the level's speakers.

Like the test level's art it is made in code, with the same palette and drawing helpers, so
running the script again gives the same files. It writes:

- data/Sprites/UI/Pointer.png: the pointer beside the selected option of the narration box;
- data/Sprites/UI/Balloon.png: the speech balloon, drawn at the size it is shown;
- data/Sprites/Characters/OldMan.png, Fisher.png: two villagers who talk through the balloon.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from draw_test_level_art import (  # noqa: E402
    Canvas, EYE, HAIR, METAL_LIGHT, OUTLINE, ROOT, SHOES, SKIN, SKIN_DARK, WOOD, WOOD_DARK, hexc, save)

UI_ART = os.path.join(ROOT, "Sprites", "UI")
CHARACTER_ART = os.path.join(ROOT, "Sprites", "Characters")

POINTER = hexc(0xFFD66B)
POINTER_DARK = hexc(0xC9961A)
PAPER = hexc(0xFFF8E7)
PAPER_SHADE = hexc(0xEADFC6)
BEARD = hexc(0xE8E8F0)
ROBE = hexc(0x6B4FA0)
ROBE_DARK = hexc(0x4D3877)
HAT = hexc(0xD9B45A)
HAT_DARK = hexc(0xA8863A)
VEST = hexc(0x3E8E7E)
VEST_DARK = hexc(0x2C6A5E)

BALLOON_SIZE = (200, 56)


def pointer():
    """A small triangle pointing right."""
    c = Canvas(6, 8)
    for x in range(6):
        half = 4 - (x * 4) // 6
        for y in range(4 - half, 4 + half):
            c.put(x, y, POINTER if y < 4 else POINTER_DARK)
    return c


def balloon():
    """A rounded paper panel with a dark rim and a soft shade along its bottom."""
    w, h = BALLOON_SIZE
    c = Canvas(w, h)
    corner = 3
    for y in range(h):
        for x in range(w):
            dx = max(corner - x, x - (w - 1 - corner), 0)
            dy = max(corner - y, y - (h - 1 - corner), 0)
            if dx * dx + dy * dy > corner * corner:
                continue
            c.put(x, y, PAPER_SHADE if y >= h - 4 else PAPER)
    return rim(c)


def rim(c):
    """Darkens the outermost opaque pixels, so that the panel keeps its size."""
    out = Canvas(c.width, c.height)
    out.blit(c, 0, 0)
    for y in range(c.height):
        for x in range(c.width):
            if not c.get(x, y)[3]:
                continue
            if any(not c.get(x + dx, y + dy)[3] for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out.put(x, y, OUTLINE)
    return out


def old_man():
    """A bearded villager in a robe, leaning on a stick."""
    c = Canvas(16, 16)
    c.rect(6, 1, 5, 2, BEARD)          # white hair
    c.rect(6, 3, 5, 3, SKIN)           # face
    c.put(7, 4, EYE)
    c.put(9, 4, EYE)
    c.rect(6, 6, 5, 3, BEARD)          # beard
    c.rect(5, 8, 7, 6, ROBE)
    c.rect(5, 12, 7, 2, ROBE_DARK)
    c.rect(11, 9, 2, 2, SKIN)          # hand on the stick
    c.rect(12, 5, 1, 11, WOOD)         # the stick
    c.put(12, 15, WOOD_DARK)
    c.rect(6, 14, 2, 2, SHOES)
    c.rect(9, 14, 2, 2, SHOES)
    return c.outlined()


def fisher():
    """A villager in a straw hat and a vest, a fishing rod over the shoulder."""
    c = Canvas(16, 16)
    c.rect(4, 2, 8, 1, HAT_DARK)       # brim
    c.rect(6, 0, 4, 2, HAT)
    c.rect(6, 3, 4, 3, SKIN)
    c.put(7, 4, EYE)
    c.put(9, 4, EYE)
    c.rect(6, 5, 4, 1, SKIN_DARK)
    c.rect(5, 6, 6, 5, VEST)
    c.rect(5, 10, 6, 1, VEST_DARK)
    c.rect(6, 11, 4, 3, HAIR)          # trousers
    c.rect(6, 14, 2, 2, SHOES)
    c.rect(8, 14, 2, 2, SHOES)
    for i in range(6):                 # the rod, up and back
        c.put(10 + i // 2, 8 - i, WOOD_DARK)
    c.put(13, 1, METAL_LIGHT)
    return c.outlined()


def main():
    save(UI_ART, "Pointer", pointer())
    save(UI_ART, "Balloon", balloon())
    save(CHARACTER_ART, "OldMan", old_man())
    save(CHARACTER_ART, "Fisher", fisher())
    return 0


if __name__ == "__main__":
    sys.exit(main())
