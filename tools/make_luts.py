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
- The palettes a player unlocks and chooses in the options, each tied to a milestone (a
  character's death): GreenBoy.png (four shades of green), Spectre.png (pale ghostly blues),
  Outline.png (ink on paper), Pala8.png (eight flat colours), Upwell.png (black, red and cream).
  Their assets, data/Data/Palettes/<name>.json, name the strip and the milestone.
"""
import json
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


def shades(level, colours):
    """The colour of `colours` (darkest first) that a grey level in 0..1 falls on."""
    i = min(len(colours) - 1, int(level * len(colours)))
    return tuple(c / 255 for c in colours[i])


def green_boy(r, g, b):
    return shades(grey(r, g, b), [(15, 56, 15), (48, 98, 48), (139, 172, 15), (155, 188, 15)])


def spectre(r, g, b):
    l = grey(r, g, b)
    return 0.35 + l * 0.45, 0.45 + l * 0.45, 0.6 + l * 0.4


def outline(r, g, b):
    return shades(grey(r, g, b), [(24, 20, 28), (120, 112, 104), (238, 232, 214), (250, 246, 236)])


PALA8 = [(0, 0, 0), (29, 43, 83), (126, 37, 83), (0, 135, 81), (171, 82, 54), (95, 87, 79), (255, 204, 170),
         (255, 241, 232)]


def pala8(r, g, b):
    """The nearest of eight flat colours."""
    best = min(PALA8, key=lambda c: (c[0] / 255 - r) ** 2 + (c[1] / 255 - g) ** 2 + (c[2] / 255 - b) ** 2)
    return tuple(c / 255 for c in best)


def upwell(r, g, b):
    return shades(grey(r, g, b), [(18, 10, 14), (150, 28, 40), (232, 72, 62), (244, 232, 206)])


# (palette, look, milestone, how much of the look shows)
PALETTES = [("GreenBoy", green_boy, "KillOrvel", 1.0), ("Spectre", spectre, "KillIlket", 0.9),
            ("Outline", outline, "KillTobrek", 1.0), ("Pala8", pala8, "KillFerrow", 1.0),
            ("Upwell", upwell, "KillPradek", 1.0)]


def palette_asset(name, milestone, blend):
    return {"type": "PaletteObject", "paletteType": name, "milestoneAssociated": milestone,
            "lutInfo": {"LutTexture": "Luts/%s.png" % name, "BlendAmount": blend, "EnterBlendTime": 1,
                        "name": name}}


def resource_initializer():
    """The scene object that registers the palettes with the resource service when it wakes: in
    every scene a game or a test may start in (registering again changes nothing)."""
    return {"name": "Palettes", "components": [
        {"type": "ResourceInitializer", "palettes": ["Data/Palettes/" + p[0] for p in PALETTES]}]}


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
    looks = [("Neutral", neutral), ("Night", night), ("Dusk", dusk)] + [(p[0], p[1]) for p in PALETTES]
    for name, look in looks:
        with open(os.path.join(ROOT, name + ".png"), "wb") as f:
            f.write(strip_png(look))
    folder = os.path.join(content.OUT, "Data", "Palettes")
    os.makedirs(folder, exist_ok=True)
    for name, _, milestone, blend in PALETTES:
        with open(os.path.join(folder, name + ".json"), "w") as f:
            f.write(json.dumps(palette_asset(name, milestone, blend), indent=2) + "\n")


if __name__ == "__main__":
    main()
