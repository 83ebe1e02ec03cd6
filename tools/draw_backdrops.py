#!/usr/bin/env python3
"""Paints the far scenery drawn behind the gameplay level: data/Sprites/Gameplay/Backdrops/*.png.

Each picture is one strip of a backdrop whose two ends meet, so copies laid side by side run on
without a seam; tools/gameplay_level/backdrops.py lays them out behind the regions. Every strip
stands on the level's bottom and is TILE pixels wide. The colours are the level's own, pushed
towards the sky (or towards the dark for the rooms under ground) and kept close together, so that
the backdrop stays quieter than the playfield in front of it.

Run by tools/draw_gameplay_level.py; on its own it writes the pictures only.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw_test_level_art as art  # noqa: E402

FOLDER = os.path.join(art.ROOT, "Sprites", "Gameplay", "Backdrops")
TILE = 256
NONE = art.NONE
C = art.hexc


def mix(a, b, t):
    """Colour a moved the fraction t of the way to colour b."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3)) + (255,)


def far(c, t=0.55):
    """A colour seen through the haze of the open sky."""
    return mix(c, art.SKY, t)


def wave(x, waves):
    """A height that repeats every TILE pixels: the sum of whole sine waves over the strip."""
    return sum(a * math.sin(2 * math.pi * k * x / TILE + p) for a, k, p in waves)


def noise(x, y, seed=0):
    return art.scatter(x + 97 * seed, y + 31 * seed)


def ridge(height, base, waves, fill, top, peaks=None):
    """Land whose skyline is `base` pixels up from the bottom plus the waves; a band of `top`
    along its edge, and `peaks` (a colour) on what rises more than 3/4 of the way up."""
    def px(x, y):
        h = base + wave(x, waves)
        edge = height - int(h)
        if y < edge:
            return NONE
        if peaks is not None and y < edge + 6 and h > base + 0.6 * sum(a for a, _, _ in waves):
            return peaks
        return top if y < edge + 2 else fill
    return px


def trees(height, base, waves, fill, top, spacing=9):
    """A wooded ridge: round crowns and pointed firs along a low line of land."""
    def crown(x):
        i = x // spacing
        centre = i * spacing + spacing // 2
        size = 3 + noise(i, 3) % 4
        return max(0, size * size - (x - centre) ** 2) ** 0.5

    def px(x, y):
        ground = base + wave(x, waves)
        h = ground + crown(x % TILE)
        edge = height - int(h)
        if y < edge:
            return NONE
        return top if y < edge + 1 else fill
    return px


def houses(height, base, wall, roof, window):
    """Rooftops of a town: gabled houses of different heights, a lit window now and then."""
    widths = [22, 30, 18, 26, 34, 20, 28, 24, 22, 32]  # sums to TILE
    spans = []
    x = 0
    for i, w in enumerate(widths):
        spans.append((x, w, base + (noise(i, 5) % 4) * 6))
        x += w

    def px(x, y):
        for i, (x0, w, h) in enumerate(spans):
            if x0 <= x < x0 + w:
                up = height - y
                gable = h + min(x - x0, x0 + w - 1 - x) // 2 + 2
                if up <= h:
                    if (x - x0) % 7 in (3, 4) and up % 10 in (4, 5, 6) and up < h - 3 and noise(i, up // 10) % 3 == 0:
                        return window
                    return wall
                if up <= gable:
                    return roof
                return NONE
        return NONE
    return px


def towers(height, base, stone, light, battlements=True, step=64, windows=None):
    """Distant walls of a castle: a curtain wall with battlements and a tower every `step` pixels,
    each tower with a pointed roof (or flat, with battlements)."""
    def px(x, y):
        up = height - y
        k = x % step
        tower = 6 <= k < 20
        wall_top = base + (3 if battlements and (x // 3) % 2 == 0 else 0)
        if tower:
            top = base + 30 + (x // step) % 2 * 8
            if up <= top:
                if windows is not None and k in (12, 13) and up % 12 in (5, 6, 7) and up > base:
                    return windows
                return light if k == 6 else stone
            if up <= top + (13 - abs(k - 12.5) * 2 if not battlements else (3 if k % 3 else 0)):
                return light if battlements else mix(stone, light, 0.5)
            return NONE
        if up <= wall_top:
            if windows is not None and k % 16 == 4 and up % 14 == 7:
                return windows
            return stone
        return NONE
    return px


def rock_wall(height, fill, light, dark, seed):
    """A cave's far wall: rock filling the whole strip, cracked and speckled."""
    def px(x, y):
        h = noise(x // 3, y // 3, seed)
        crack = (x + int(6 * math.sin(2 * math.pi * 3 * y / height + seed))) % 64 == 0
        if crack:
            return dark
        if h % 41 == 0:
            return light
        if h % 37 == 0:
            return dark
        return fill
    return px


def stalactites(height, floor, fill, edge):
    """Rock hanging from a cave's roof and rising from its floor, with the gaps between them open."""
    def px(x, y):
        up = height - y
        i = x // 16
        k = x % 16
        hang = 18 + noise(i, 1) % 40
        reach = max(0, hang - abs(k - 8) * (hang // 8 + 1))
        rise = floor + max(0, 10 + noise(i, 2) % 24 - abs(k - 8) * 3)
        roof = 12 + int(4 * math.sin(2 * math.pi * x / TILE))
        if y < roof + reach or up <= rise:
            lit = (y == roof + reach - 1) or (up == rise)
            return edge if lit else fill
        return NONE
    return px


def arches(height, brick, mortar, dark, shade):
    """The far wall of a hall: brickwork with tall dark arches and a band of shade at the top."""
    def px(x, y):
        up = height - y
        k = x % 64
        if y < 20:
            return shade
        in_arch = 16 <= k < 48 and (up < 150 or (k - 32) ** 2 + (up - 150) ** 2 < 16 ** 2)
        if in_arch and up > 40:
            return dark
        row = y // 6
        if y % 6 == 0 or (x + (row % 2) * 8) % 16 == 0:
            return mortar
        return brick
    return px


def pillars(height, floor, stone, light, dark, step=80):
    """Columns standing in front of a far wall, each with a base and a capital."""
    def px(x, y):
        up = height - y
        k = x % step
        if up <= floor:
            return dark
        if 30 <= k < 50:
            if up <= floor + 6 or y < 30:
                return light
            if 34 <= k < 46:
                return light if k == 35 else (dark if k == 44 else stone)
        if (26 <= k < 54) and (y < 30 and y >= 24 or floor < up <= floor + 6):
            return light
        if y < 24:
            return stone
        return NONE
    return px


def colonnade(height, base, stone, light, roof):
    """A temple on the horizon: a row of columns under a roof and its pediment."""
    def px(x, y):
        up = height - y
        k = x % 32
        top = base + 44
        if up <= base:
            return stone
        if up <= top:
            return (light if k == 11 else stone) if 10 <= k < 20 else NONE
        if up <= top + 6:
            return light
        slope = top + 6 + max(0, 20 - abs((x % 128) - 64) // 3)
        if up <= slope:
            return roof
        return NONE
    return px


def crags(height, base, waves, fill, edge, spikes=8):
    """Jagged dark rock: a ridge whose skyline is broken by sharp spires."""
    def px(x, y):
        k = x % 32
        spire = max(0, 22 - abs(k - 16) * 3) * (1 + noise(x // 32, 7) % 2)
        h = base + wave(x, waves) + spire + (noise(x // 2, 9) % spikes) // 3
        edge_y = height - int(h)
        if y < edge_y:
            return NONE
        return edge if y < edge_y + 1 else fill
    return px


def grid_panels(height, fill, line, lamp):
    """A bare stage wall: dim panels on a grid, a lamp at some crossings."""
    def px(x, y):
        if x % 32 == 0 or y % 32 == 0:
            return lamp if (x % 64 == 0 and y % 64 == 0) else line
        return fill
    return px


def pines(height, base, waves, fill, top):
    """A line of firs on a ridge: narrow triangles close together."""
    def px(x, y):
        k = x % 7
        i = x // 7
        tall = 10 + noise(i, 4) % 10
        h = base + wave(x, waves) + max(0, tall - abs(k - 3) * 4)
        edge = height - int(h)
        if y < edge:
            return NONE
        return top if y < edge + 1 else fill
    return px


# Every picture: name -> (height in pixels, painter). Heights are counted from the level's bottom
# (22 units, 176 pixels, below the floor); the strips of the rooms under ground or indoors reach
# the level's top (40 units, 320 pixels) so that no sky shows through them.
FULL = 320
FLOOR = 176  # the floor of most rooms, in pixels from the bottom of a strip

PICTURES = {
    # The meadow and the field: far green hills in the haze, nearer ones with woods on them.
    "MeadowFar": (FLOOR + 96, ridge(FLOOR + 96, FLOOR + 60, [(10, 2, 0.0), (6, 5, 1.3)],
                                    far(art.FAR_HILL, 0.3), far(art.FAR_HILL_TOP, 0.3))),
    "MeadowNear": (FLOOR + 64, trees(FLOOR + 64, FLOOR + 22, [(6, 3, 0.4), (3, 7, 1.3)],
                                     far(art.NEAR_HILL, 0.25), far(art.NEAR_HILL_TOP, 0.25))),
    # The workshop's town: hills behind, rooftops of brick and slate before them.
    "TownFar": (FLOOR + 96, ridge(FLOOR + 96, FLOOR + 56, [(8, 2, 2.0), (5, 4, 0.3)],
                                  far(art.FAR_HILL, 0.35), far(art.FAR_HILL_TOP, 0.35))),
    "TownNear": (FLOOR + 64, houses(FLOOR + 64, FLOOR + 12, far(art.BRICK, 0.45), far(C(0x5E6A8A), 0.45),
                                    far(C(0xFFD54F), 0.35))),
    # The caves: a dark wall of rock, rock teeth from the roof and the floor before it.
    "CaveFar": (FULL, rock_wall(FULL, C(0x2E2A33), C(0x3A3540), C(0x25212A), 1)),
    "CaveNear": (FULL, stalactites(FULL, FLOOR - 8, C(0x3E3844), C(0x544C5A))),
    # The springs: blue mountains with snow, a fir wood nearer.
    "SpringsFar": (FLOOR + 128, ridge(FLOOR + 128, FLOOR + 64, [(22, 2, 0.5), (10, 5, 2.1)],
                                      far(C(0x6B7FA8), 0.45), far(C(0x8FA2C6), 0.45), far(C(0xF4F8FC), 0.3))),
    "SpringsNear": (FLOOR + 64, pines(FLOOR + 64, FLOOR + 14, [(5, 2, 1.0), (3, 5, 0.2)],
                                      far(C(0x3F7A5A), 0.35), far(C(0x56926E), 0.35))),
    # The lever hall: brickwork with dark arches, columns in front.
    "HallFar": (FULL, arches(FULL, mix(art.BRICK_DARK, C(0x202028), 0.45), mix(art.BRICK_DARK, C(0x202028), 0.65),
                             C(0x1C1A22), C(0x23202A))),
    "HallNear": (FULL, pillars(FULL, FLOOR - 16, mix(art.STONE_DARK, C(0x202028), 0.45),
                               mix(art.STONE, C(0x202028), 0.5), mix(art.STONE_DARK, C(0x202028), 0.7))),
    # The sanctuary: a pale temple far away on a low hill.
    "SanctuaryFar": (FLOOR + 112, colonnade(FLOOR + 112, FLOOR + 24, far(C(0xD8CFB8), 0.4),
                                            far(C(0xF0E8D4), 0.4), far(C(0xB8A88A), 0.4))),
    "SanctuaryNear": (FLOOR + 48, ridge(FLOOR + 48, FLOOR + 14, [(5, 2, 0.9), (2, 6, 0.0)],
                                        far(C(0x8FB87A), 0.3), far(C(0xA6C98F), 0.3))),
    # The dark arena and the boss's lair: purple crags under the sky.
    "DarkFar": (FLOOR + 120, crags(FLOOR + 120, FLOOR + 44, [(10, 2, 0.2), (6, 3, 1.7)],
                                   mix(C(0x4A3A5E), art.SKY, 0.35), mix(C(0x5E4C74), art.SKY, 0.35))),
    "DarkNear": (FLOOR + 72, crags(FLOOR + 72, FLOOR + 10, [(6, 3, 0.9), (3, 7, 0.4)],
                                   C(0x3A2C48), C(0x4E3C60), spikes=12)),
    # The castle: its distant towers over the hills.
    "CastleFar": (FLOOR + 128, towers(FLOOR + 128, FLOOR + 40, far(C(0x7C8696), 0.5), far(C(0x9AA5B1), 0.5),
                                      battlements=False, windows=far(C(0x3A3A4A), 0.5))),
    "CastleNear": (FLOOR + 48, trees(FLOOR + 48, FLOOR + 12, [(4, 2, 0.0), (2, 5, 1.0)],
                                     far(art.NEAR_HILL, 0.3), far(art.NEAR_HILL_TOP, 0.3), spacing=11)),
    # The outdoors: the mountain, white at its top, and rocky foothills.
    "MountainFar": (FLOOR + 144, ridge(FLOOR + 144, FLOOR + 70, [(40, 1, 0.0), (12, 3, 0.8), (4, 9, 0.1)],
                                       far(C(0x7A7F9A), 0.45), far(C(0x9A9FB8), 0.45), far(C(0xFFFFFF), 0.15))),
    "MountainNear": (FLOOR + 64, pines(FLOOR + 64, FLOOR + 18, [(8, 2, 2.2), (3, 4, 0.6)],
                                       far(C(0x4F6A58), 0.4), far(C(0x668470), 0.4))),
    # The fortress: dark walls with battlements and a few lit windows, more towers before them.
    "FortressFar": (FULL, towers(FULL, FLOOR + 64, C(0x2A2632), C(0x363040), windows=C(0x8A5A2A))),
    "FortressNear": (FLOOR + 96, towers(FLOOR + 96, FLOOR + 20, C(0x1E1B24), C(0x2C2834), step=96,
                                        windows=C(0x6A4424))),
    # The developers' stage: a bare wall of dim panels.
    "StageFar": (FULL, grid_panels(FULL, C(0x2A3240), C(0x323C4C), C(0x58C8E8))),
}


def draw(root=None):
    folder = FOLDER if root is None else os.path.join(root, "Sprites", "Gameplay", "Backdrops")
    for name, (height, painter) in PICTURES.items():
        art.write_png(folder, name, TILE, height, painter)


if __name__ == "__main__":
    draw()
