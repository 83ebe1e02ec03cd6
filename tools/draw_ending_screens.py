#!/usr/bin/env python3
"""Draws the placeholder art of the ending scene and the endings gallery, and lays both out.

Everything is made here in code (no source images), so running the script again gives the same
files. Only the standard library is used. It writes:

- data/Sprites/Endings/Tableaux.png: one small scene per ending, two frames each (the hero and
  the thing that ended the run, drawn from words of the ending's name), ten endings to a row;
- data/Sprites/Endings/Pictures.png: the gallery's picture of each ending, ten to a row;
- data/Sprites/EndingScreens/*.png: the gallery cell's parts and the panels of both screens;
- data/Endings/Animations/EndingNNN.json: each ending's animation, which reports its end to the
  ending's record ("AnimationCompleted");
- data/Endings/Prefabs/*.json: each ending's template gets its tableau, its animation and its
  gallery picture (its record is kept as it is otherwise);
- data/Scenes/Ending.json and data/Scenes/Galery.json: the two scenes.

Ending value v is the v-th name of ENDINGS; the ending scene holds the endings' objects in that
order, child v - 1 for ending v, placed on a grid of ITEMS_PER_ROW columns SPACING units apart
(as the ending scene's layout command would place them).
"""
import json
import os
import struct
import zlib

import audio_clips  # noqa: E402
import content  # noqa: E402
import make_luts  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = content.OUT

# The ending values in order, 1 to 101 (the enumeration EndingTypes without None).
ENDINGS = [name for name, value in content.enumeration("services/util/SharedTypes.hpp", "EndingTypes") if value > 0]
assert [value for _, value in content.enumeration("services/util/SharedTypes.hpp", "EndingTypes")] == list(range(102))

ITEMS_PER_ROW = 5
SPACING = 25  # world units between two ending objects
PER_ROW = 10  # endings in a row of the picture sheets
TABLEAU_W, TABLEAU_H = 80, 48
PICTURE = 24
NONE = (0, 0, 0, 0)


def hexc(rgb, a=255):
    return ((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, a)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


# --- pictures ---------------------------------------------------------------------------------


class Canvas:
    """A picture to paint on, pixel by pixel, from its top left."""

    def __init__(self, width, height, fill=NONE):
        self.width, self.height = width, height
        self.px = [[fill] * width for _ in range(height)]

    def put(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height and c is not None:
            if c[3] == 255 or self.px[y][x][3] == 0:
                self.px[y][x] = c
            else:
                self.px[y][x] = mix(self.px[y][x], (c[0], c[1], c[2], 255), c[3] / 255)

    def rect(self, x, y, w, h, c):
        for j in range(y, y + h):
            for i in range(x, x + w):
                self.put(i, j, c)

    def frame(self, x, y, w, h, c):
        self.rect(x, y, w, 1, c)
        self.rect(x, y + h - 1, w, 1, c)
        self.rect(x, y, 1, h, c)
        self.rect(x + w - 1, y, 1, h, c)

    def disc(self, cx, cy, r, c):
        for j in range(int(cy - r) - 1, int(cy + r) + 2):
            for i in range(int(cx - r) - 1, int(cx + r) + 2):
                if (i + 0.5 - cx) ** 2 + (j + 0.5 - cy) ** 2 <= r * r:
                    self.put(i, j, c)

    def blit(self, other, ox, oy):
        for y in range(other.height):
            for x in range(other.width):
                if other.px[y][x][3]:
                    self.put(ox + x, oy + y, other.px[y][x])

    def png(self):
        raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def save(path, canvas):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(canvas.png())


SKIES = [hexc(0x7EC4EA), hexc(0xF4B183), hexc(0x9B8FD8), hexc(0x2E3A66), hexc(0xA8E0C8), hexc(0xE88FA7),
         hexc(0x5C6F8A), hexc(0xF2D98C)]
GROUNDS = [hexc(0x6ABE30), hexc(0xC9A26B), hexc(0x8A5A34), hexc(0x9AA5B1), hexc(0x4B8F24), hexc(0x7A6A8C)]
SKIN = hexc(0xF2C9A0)
SHIRT = hexc(0xD9483B)
TROUSERS = hexc(0x3B4C8C)
HAIR = hexc(0x5A3A22)
OUTLINE = hexc(0x1B1B24)


def hero(c, x, y, pose):
    """The hero, 7 pixels wide and 12 tall, feet at (x, y)."""
    lean = 1 if pose else 0
    c.rect(x + 1, y - 12, 5, 2, HAIR)
    c.rect(x + 1, y - 10, 5, 3, SKIN)
    c.put(x + 4, y - 9, OUTLINE)
    c.rect(x + lean, y - 7, 7, 4, SHIRT)
    c.rect(x + 1, y - 3, 2, 3, TROUSERS)
    c.rect(x + 4, y - 3 + lean, 2, 3 - lean, TROUSERS)


def prop(c, name, x, y, frame):
    """What ended the run, standing on (x, y): chosen from the words of the ending's name."""
    bob = frame
    if "Lava" in name or "Roasted" in name or "Fire" in name or "Hell" in name:
        c.rect(x - 10, y - 4, 24, 4, hexc(0xF26B1D))
        for i in range(0, 24, 4):
            c.rect(x - 10 + i + bob, y - 6, 2, 2, hexc(0xFFC23D))
    elif "Water" in name or "Ocean" in name or "Piranha" in name or "Swim" in name or "Fishing" in name:
        c.rect(x - 10, y - 5, 24, 5, hexc(0x3C7FD9, 220))
        c.rect(x - 10, y - 6 + bob, 24, 1, hexc(0xBFE3FF))
    elif "Spikes" in name or "Troll" in name:
        for i in range(0, 20, 4):
            for k in range(4):
                c.rect(x - 8 + i + k // 2, y - k - 1, 4 - k, 1, hexc(0xC3CCD5))
    elif "Dragon" in name:
        c.disc(x + 3, y - 7 - bob, 6, hexc(0x3F8F3A))
        c.rect(x - 4, y - 14 - bob, 5, 3, hexc(0x58B04A))
        c.rect(x + 8, y - 13 - bob * 2, 6, 3, hexc(0x58B04A))
        c.put(x + 6, y - 9 - bob, OUTLINE)
    elif "Princess" in name:
        c.rect(x + 1, y - 13, 5, 3, hexc(0xF7D64A))
        c.rect(x + 1, y - 10, 5, 3, SKIN)
        c.rect(x, y - 7, 7, 7, hexc(0xE88FC8))
        c.put(x + 3 + bob, y - 15, hexc(0xFFE37A))
    elif "King" in name or "Elder" in name or "Guard" in name or "Shop" in name:
        c.rect(x + 1, y - 13, 5, 2, hexc(0xFFE37A) if "King" in name else hexc(0xA0A0A0))
        c.rect(x + 1, y - 11, 5, 3, SKIN)
        c.rect(x, y - 8, 7, 8, hexc(0x7E3FB0) if "King" in name else hexc(0x6B7684))
    elif "DarkLord" in name or "Dark" in name:
        c.rect(x, y - 16, 8, 16, hexc(0x2B1B3A))
        c.rect(x + 2, y - 13, 1, 1, hexc(0xFF4040))
        c.rect(x + 5, y - 13, 1, 1, hexc(0xFF4040))
        c.disc(x + 4, y - 20 - bob, 2, hexc(0x9B5CE0))
    elif "Minion" in name or "Mimic" in name or "Larvae" in name:
        c.disc(x + 4, y - 4 - bob, 4, hexc(0x8E5CC2))
        c.put(x + 3, y - 5 - bob, OUTLINE)
        c.put(x + 5, y - 5 - bob, OUTLINE)
    elif "Chicken" in name or "Cat" in name:
        c.disc(x + 3, y - 3, 3, hexc(0xFFFFFF) if "Chicken" in name else hexc(0xE8A040))
        c.put(x + 6, y - 4 - bob, hexc(0xF26B1D))
    elif "Cannon" in name:
        c.rect(x - 2, y - 5, 10, 5, hexc(0x3A3A44))
        c.rect(x + 6, y - 7, 6, 3, hexc(0x3A3A44))
        c.disc(x + 16 + bob * 3, y - 10 - bob * 2, 2, OUTLINE)
    elif "Bomb" in name or "Destruct" in name or "Fortress" in name:
        c.disc(x + 3, y - 4, 4, OUTLINE)
        c.put(x + 5, y - 9, hexc(0xFFC23D) if bob else hexc(0xF26B1D))
    elif "Chest" in name or "Treasure" in name or "Comic" in name:
        c.rect(x - 2, y - 7, 12, 7, hexc(0xB07A48))
        c.rect(x - 2, y - 8 - bob, 12, 2, hexc(0x7E5230))
        c.rect(x + 3, y - 5, 2, 2, hexc(0xFFE37A))
    elif "Anvil" in name or "Stuff" in name or "Crush" in name or "Elevator" in name:
        c.rect(x - 2, y - 4, 12, 4, hexc(0x4A4F5A))
        c.rect(x, y - 7, 8, 3, hexc(0x6B7684))
    elif "Boulder" in name:
        c.disc(x + 4, y - 6, 6, hexc(0x8C8C96))
    elif "Fall" in name or "Pit" in name or "Jump" in name or "Leap" in name or "Cliff" in name:
        c.rect(x - 8, y, 20, 8, hexc(0x1B1B24))
    elif "Hug" in name:
        c.disc(x + 2, y - 10 - bob, 2, hexc(0xE84A6A))
        c.disc(x + 5, y - 10 - bob, 2, hexc(0xE84A6A))
        c.rect(x + 1, y - 10 - bob, 6, 2, hexc(0xE84A6A))
        c.rect(x + 2, y - 8 - bob, 4, 1, hexc(0xE84A6A))
        c.put(x + 3, y - 7 - bob, hexc(0xE84A6A))
    elif "Stab" in name or "Kill" in name or "Harakiri" in name or "Shotgun" in name:
        c.rect(x + 3, y - 14 + bob, 1, 10, hexc(0xD6ECF8))
        c.rect(x + 1, y - 5 + bob, 5, 1, hexc(0x7E5230))
    elif "Pipe" in name or "Chimney" in name or "AirDucts" in name:
        c.rect(x - 1, y - 10, 10, 10, hexc(0x3F8F3A) if "Pipe" in name else hexc(0x8C6F5A))
        c.rect(x - 2, y - 12, 12, 2, hexc(0x58B04A) if "Pipe" in name else hexc(0x5E4A3C))
    elif "Cloud" in name or "SpaceTime" in name or "Ultimate" in name or "ThankYou" in name:
        for i in range(5):
            c.disc(x + i * 3, y - 10 - (i % 2) - bob, 3, hexc(0xFFFFFF))
        if "ThankYou" in name or "Ultimate" in name:
            c.disc(x + 6, y - 22, 3, hexc(0xFFE37A))
    else:
        # A question mark on a sign.
        c.rect(x + 3, y - 8, 1, 8, hexc(0x7E5230))
        c.rect(x, y - 14, 8, 7, hexc(0xCF9A62))
        c.rect(x + 3, y - 13 + bob, 2, 1, OUTLINE)
        c.rect(x + 5, y - 12 + bob, 1, 2, OUTLINE)
        c.put(x + 4, y - 10 + bob, OUTLINE)
        c.put(x + 4, y - 8, OUTLINE)


def tableau(value, frame):
    name = ENDINGS[value - 1]
    c = Canvas(TABLEAU_W, TABLEAU_H)
    sky = SKIES[value % len(SKIES)]
    low = mix(sky, hexc(0xFFFFFF), 0.35)
    for y in range(TABLEAU_H):
        c.rect(0, y, TABLEAU_W, 1, mix(sky, low, y / TABLEAU_H))
    ground = GROUNDS[(value * 7) % len(GROUNDS)]
    floor = TABLEAU_H - 10
    c.rect(0, floor, TABLEAU_W, 10, ground)
    c.rect(0, floor, TABLEAU_W, 1, mix(ground, hexc(0xFFFFFF), 0.3))
    hero(c, 18 + frame, floor, frame)
    prop(c, name, 44, floor, frame)
    c.frame(0, 0, TABLEAU_W, TABLEAU_H, OUTLINE)
    return c


def picture(value):
    """The gallery's picture: the middle of the tableau, scaled down by nearest pixels."""
    t = tableau(value, 0)
    c = Canvas(PICTURE, PICTURE)
    for y in range(PICTURE):
        for x in range(PICTURE):
            c.put(x, y, t.px[8 + y * (TABLEAU_H - 10) // PICTURE][12 + x * 48 // PICTURE])
    c.frame(0, 0, PICTURE, PICTURE, OUTLINE)
    return c


def ui_parts():
    paper = hexc(0xE9D8B4)
    paper_dark = hexc(0xB89A6A)
    parts = {}
    back = Canvas(28, 28)
    back.rect(0, 0, 28, 28, paper)
    back.frame(0, 0, 28, 28, paper_dark)
    parts["CellBackground"] = back
    frame = Canvas(28, 28)
    frame.frame(0, 0, 28, 28, hexc(0x5E4A3C))
    frame.frame(1, 1, 26, 26, hexc(0x8C6F5A))
    parts["CellFrame"] = frame
    nail = Canvas(4, 4)
    nail.disc(2, 2, 1.6, hexc(0x6B7684))
    nail.put(1, 1, hexc(0xC3CCD5))
    parts["Nail"] = nail
    shadow = Canvas(28, 28)
    shadow.rect(0, 0, 28, 28, (0, 0, 0, 90))
    parts["Shadow"] = shadow
    locked = Canvas(28, 28)
    locked.rect(0, 0, 28, 28, hexc(0x3A3A44))
    locked.frame(0, 0, 28, 28, hexc(0x22222A))
    for (x, y) in [(11, 9), (12, 8), (13, 8), (14, 8), (15, 8), (16, 9), (16, 10), (16, 11), (15, 12),
                   (14, 13), (13, 14), (13, 15), (13, 18)]:
        locked.rect(x, y, 2, 1, hexc(0x6B7684))
    parts["Locked"] = locked
    hint = Canvas(10, 10)
    hint.disc(5, 5, 4.5, hexc(0xFFE37A))
    hint.rect(4, 2, 2, 4, hexc(0x7E5230))
    hint.rect(4, 7, 2, 1, hexc(0x7E5230))
    parts["HintIcon"] = hint
    glow = Canvas(10, 10)
    glow.disc(5, 5, 4.5, hexc(0xFFF3B8))
    glow.rect(4, 2, 2, 4, hexc(0xF26B1D))
    glow.rect(4, 7, 2, 1, hexc(0xF26B1D))
    parts["HintIconAnimated"] = glow
    high = Canvas(32, 32)
    high.frame(0, 0, 32, 32, hexc(0xFFE37A))
    high.frame(1, 1, 30, 30, hexc(0xFFF3B8))
    parts["Highlighter"] = high
    panel = Canvas(16, 16)
    panel.rect(0, 0, 16, 16, hexc(0x1B1B24, 200))
    panel.frame(0, 0, 16, 16, hexc(0xE9D8B4))
    parts["Panel"] = panel
    # The gallery's panel at the size it is shown: stretched, a small panel's frame grows
    # several pixels thick and covers the edges of the texts inside.
    w, h = GALLERY_PANEL
    big = Canvas(w, h)
    big.rect(0, 0, w, h, hexc(0x1B1B24, 200))
    big.frame(0, 0, w, h, hexc(0xE9D8B4))
    parts["GalleryPanel"] = big
    parts.update(menu_icons())
    return parts


def menu_icons():
    """The gallery menu's buttons: a small framed tile each, with its sign in paper colours."""
    ink = hexc(0xE9D8B4)
    dark = hexc(0x8C6F5A)
    parts = {}
    tile = Canvas(MENU_BUTTON[0], MENU_BUTTON[1])
    tile.rect(0, 0, MENU_BUTTON[0], MENU_BUTTON[1], hexc(0xFFFFFF))
    tile.frame(0, 0, MENU_BUTTON[0], MENU_BUTTON[1], hexc(0xB89A6A))
    parts["MenuButton"] = tile
    play = Canvas(10, 10)
    for i, x in enumerate(range(2, 9)):
        play.rect(x, 5 - (8 - i) // 2, 1, 8 - i, ink)
    parts["IconPlay"] = play
    # An old console with its screen.
    proto = Canvas(10, 10)
    proto.rect(1, 2, 8, 7, ink)
    proto.rect(2, 3, 6, 3, hexc(0x3A6B4A))
    proto.rect(2, 7, 2, 1, dark)
    proto.rect(6, 7, 1, 1, dark)
    parts["IconPrototype"] = proto
    # A shirt on its hanger.
    skins = Canvas(10, 10)
    skins.rect(4, 0, 2, 1, ink)
    skins.rect(1, 2, 8, 2, ink)
    skins.rect(3, 4, 4, 5, ink)
    skins.rect(4, 2, 2, 1, dark)
    parts["IconSkins"] = skins
    # A cog.
    cog = Canvas(10, 10)
    cog.disc(5, 5, 3.6, ink)
    for (x, y) in [(4, 0), (4, 8), (0, 4), (8, 4)]:
        cog.rect(x, y, 2, 2, ink)
    cog.disc(5, 5, 1.4, hexc(0x1B1B24))
    parts["IconOptions"] = cog
    # A door left open.
    door = Canvas(10, 10)
    door.frame(1, 0, 7, 10, ink)
    door.rect(2, 1, 4, 9, dark)
    door.rect(4, 5, 1, 1, ink)
    parts["IconExit"] = door
    # Stands where the buttons are when the gallery is only looked at.
    ribbon = Canvas(MENU_BUTTON[1], MENU_BUTTON[1])
    ribbon.disc(MENU_BUTTON[1] // 2, MENU_BUTTON[1] // 2, 2.6, hexc(0x6B7684))
    ribbon.put(MENU_BUTTON[1] // 2 - 1, MENU_BUTTON[1] // 2 - 1, hexc(0xC3CCD5))
    parts["MenuNail"] = ribbon
    return parts


# --- content ----------------------------------------------------------------------------------


def sheet_rect(value, frame, w, h, frames):
    i = value - 1
    return [((i % PER_ROW) * frames + frame) * w, (i // PER_ROW) * h, w, h]


def sprite(image, rect, pivot=(0.5, 0.5)):
    return {"image": image, "rect": rect, "pivot": list(pivot)}


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=2, ensure_ascii=False)
        f.write("\n")


def animation(value):
    frames = [sprite("Sprites/Endings/Tableaux.png", sheet_rect(value, f, TABLEAU_W, TABLEAU_H, 2)) for f in (0, 1)]
    # Four beats of the two frames, played once; the end is reported on the last beat.
    return {
        "type": "AnimationClip",
        "name": "Ending%03d" % value,
        "frameRate": 2,
        "loop": False,
        "frames": frames * 2,
        "events": [{"time": 1.75, "functionName": "AnimationCompleted"}],
    }


def patch_template(value):
    name = ENDINGS[value - 1]
    # The template's other parts are written by hand: read from data/, the pictures put in afresh.
    with open(os.path.join(content.SOURCE, "Endings", "Prefabs", name + ".json")) as f:
        template = json.load(f)
    components = [c for c in template["components"] if c["type"] == "EndingBehaviour"]
    record = components[0]["endingData"]
    record["endingPic"] = sprite("Sprites/Endings/Pictures.png", sheet_rect(value, 0, PICTURE, PICTURE, 1))
    components.append({"type": "SpriteRenderer",
                       "sprite": sprite("Sprites/Endings/Tableaux.png", sheet_rect(value, 0, TABLEAU_W, TABLEAU_H, 2))})
    components.append({"type": "Animation", "clip": "Endings/Animations/Ending%03d" % value})
    template["components"] = components
    write_json(os.path.join(ROOT, "Endings", "Prefabs", name + ".json"), template)


def main():
    art = os.path.join(ROOT, "Sprites", "Endings")
    rows = (len(ENDINGS) + PER_ROW - 1) // PER_ROW
    sheet = Canvas(PER_ROW * 2 * TABLEAU_W, rows * TABLEAU_H)
    pictures = Canvas(PER_ROW * PICTURE, rows * PICTURE)
    for value in range(1, len(ENDINGS) + 1):
        for frame in (0, 1):
            x, y, _, _ = sheet_rect(value, frame, TABLEAU_W, TABLEAU_H, 2)
            sheet.blit(tableau(value, frame), x, y)
        x, y, _, _ = sheet_rect(value, 0, PICTURE, PICTURE, 1)
        pictures.blit(picture(value), x, y)
        write_json(os.path.join(ROOT, "Endings", "Animations", "Ending%03d.json" % value), animation(value))
        patch_template(value)
    save(os.path.join(art, "Tableaux.png"), sheet)
    save(os.path.join(art, "Pictures.png"), pictures)
    for name, canvas in ui_parts().items():
        save(os.path.join(ROOT, "Sprites", "EndingScreens", name + ".png"), canvas)
    write_scenes()


# --- scenes -----------------------------------------------------------------------------------

# Text alignments of the labels (TextAlignment by name).
TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT = (
    "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight")
CREAM = [0.96, 0.92, 0.8, 1]
# The gallery: five columns of 28-pixel cells (the grid's width over the columns, less the
# spacing), and beside them the panel, wide enough for an ending's title and hint over the keys.
GALLERY_COLUMNS = 5
GALLERY_GRID_WIDTH = 160
GALLERY_PANEL = (148, 156)
GOLD = [1, 0.89, 0.48, 1]
# The gallery menu's row of buttons, above the panel at the top right.
MENU_BUTTON = (20, 16)
MENU_SPACING = 3
MENU_BUTTONS = [("Play", "IconPlay"), ("Prototype", "IconPrototype"), ("Skins", "IconSkins"),
                ("Options", "IconOptions"), ("Exit", "IconExit")]


def rect(anchor_min, anchor_max, pivot=(0.5, 0.5), position=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(position), "sizeDelta": list(size)}


def stretch(inset=0):
    return rect((0, 0), (1, 1), size=(-2 * inset, -2 * inset))


def label(text="", alignment=TOP_LEFT, color=CREAM, **extra):
    c = {"type": "TextLabel", "text": text, "alignment": alignment, "color": color}
    c.update(extra)
    return c


def image(name, color=(1, 1, 1, 1), **extra):
    c = {"type": "UIImage", "sprite": "Sprites/EndingScreens/%s.png" % name, "color": list(color)}
    c.update(extra)
    return c


def common():
    return [
        {"name": "EventController", "components": [{"type": "SimpleEventController"}]},
        {"name": "GlobalUpdate", "components": [{"type": "GlobalUpdate"}]},
        {"name": "LocalizationParameters", "components": [{"type": "GlobalLocalizationParameters"}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        make_luts.resource_initializer(),
    ]


def ending_scene():
    endings = []
    for value, name in enumerate(ENDINGS, start=1):
        column = (value - 1) % ITEMS_PER_ROW - 1
        row = -((value - 1) // ITEMS_PER_ROW)
        endings.append({"template": "Endings/Prefabs/" + name, "position": [column * SPACING, row * SPACING]})
    camera = {
        "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
        "components": [
            # Twice the game's scale: the tableaux are small.
            {"type": "Camera", "orthographicSize": 5.625, "backgroundColor": [0.06, 0.05, 0.1, 1]},
            # The tableau sits a little above the middle, over the narration.
            {"type": "CameraRig", "offset": [0, -1.25], "snapToPixels": True},
            # Starts closed: the ending director opens it; leaving the ending closes it.
            {"type": "ScreenTransition", "style": "Fade", "startClosed": True},
            {"type": "CameraController"},
        ],
    }
    canvas = {
        "name": "Canvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasRaycaster"}],
        "children": [
            {"name": "TitleAnchor", "components": [rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -2), (300, 20))],
             "children": [
                 # Starts above the screen; the director drops it to its place.
                 {"name": "TitlePanel", "components": [rect((0, 0), (1, 1), (0.5, 1), (0, 40))],
                  "children": [{"name": "Title", "components": [stretch(), label(alignment=TOP, color=GOLD)]}]},
             ]},
            {"name": "Number", "components": [rect((1, 1), (1, 1), (1, 1), (-4, -2), (60, 18)),
                                              label(alignment=TOP_RIGHT, color=CREAM)]},
            {"name": "Narration", "components": [rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 4), (304, 50)),
                                                 label(alignment=TOP, color=CREAM)]},
            {"name": "PressAnyKey", "active": False,
             "components": [rect((1, 0), (1, 0), (1, 0), (-4, 2), (140, 18)),
                            label(alignment=BOTTOM_RIGHT, color=GOLD), {"type": "Localize", "term": "endingscene/pressanykey"}]},
            {"name": "ContinueContainer", "active": False,
             "components": [rect((1, 0), (1, 0), (1, 0), (-4, 4), (96, 24))],
             "children": [
                 {"name": "ContinueButton", "components": [stretch(), image("Panel"), {"type": "Button"}],
                  "children": [{"name": "Label", "components": [
                      stretch(), label(alignment=CENTER), {"type": "Localize", "term": "endingscene/continue"}]}]},
             ]},
        ],
    }
    director = {
        "name": "EndingDirector",
        "components": [{
            "type": "EndingDirector",
            "endingsCollection": "Endings",
            "endHaikuText": "Canvas/Narration",
            "endIndexText": "Canvas/Number",
            "gameOverText": "Canvas/TitleAnchor/TitlePanel/Title",
            "pressAnyKey": "Canvas/PressAnyKey",
            "mobileContinueButton": "Canvas/ContinueContainer/ContinueButton",
            "gameOverTextPanel": "Canvas/TitleAnchor/TitlePanel",
            "endingNumber": "endingscene/number",
            "itemsPerRow": ITEMS_PER_ROW,
        }],
    }
    # The ending's stinger, then its tune.
    sound = [audio_clips.stinger_object(), audio_clips.music_object("Ending", 0.5)]
    return {"objects": common() + [camera, {"name": "Endings", "children": endings}, canvas, director] + sound}


def gallery_scene():
    cell = {
        "name": "CellTemplate", "active": False,
        "components": [{"type": "RectTransform"}, image("Locked"),
                       {"type": "EndingCellController", "transition": "None",
                        "highlighter": "Canvas/Grid/Viewport/Cells/CellTemplate/Highlighter",
                        "preview": "Canvas/Grid/Viewport/Cells/CellTemplate/Background/Preview",
                        "background": "Canvas/Grid/Viewport/Cells/CellTemplate/Background",
                        "hintIcon": "Canvas/Grid/Viewport/Cells/CellTemplate/Background/HintIcon",
                        "hintIconAnimated": "Canvas/Grid/Viewport/Cells/CellTemplate/Background/HintIconAnimated",
                        "frame": "Canvas/Grid/Viewport/Cells/CellTemplate/Background/Frame",
                        "nail": "Canvas/Grid/Viewport/Cells/CellTemplate/Background/Nail",
                        "shadow": "Canvas/Grid/Viewport/Cells/CellTemplate/Shadow"}],
        "children": [
            {"name": "Shadow", "components": [rect((0, 0), (1, 1), position=(2, -2)), image("Shadow", raycastTarget=False)]},
            {"name": "Background", "components": [stretch(), image("CellBackground", raycastTarget=False)],
             "children": [
                 {"name": "Preview", "components": [stretch(2), image("Locked", raycastTarget=False)]},
                 {"name": "Frame", "components": [stretch(), image("CellFrame", raycastTarget=False)]},
                 {"name": "Nail", "components": [rect((0.5, 1), (0.5, 1), (0.5, 0.5), (0, -2), (4, 4)),
                                                 image("Nail", raycastTarget=False)]},
                 {"name": "HintIcon", "active": False,
                  "components": [rect((0.5, 0.5), (0.5, 0.5), size=(10, 10)), image("HintIcon", raycastTarget=False)]},
                 {"name": "HintIconAnimated", "active": False,
                  "components": [rect((0.5, 0.5), (0.5, 0.5), size=(10, 10)),
                                 image("HintIconAnimated", raycastTarget=False)]},
             ]},
            {"name": "Highlighter", "components": [stretch(-2), image("Highlighter", raycastTarget=False)]},
        ],
    }
    canvas = {
        "name": "Canvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasRaycaster"},
                       {"type": "CanvasGroup"},
                       {"type": "GalleryController",
                        "endingsUnlockedText": "Canvas/Header/Count",
                        "endingTitle": "Canvas/Panel/Texts/Title",
                        "endingHint": "Canvas/Panel/Texts/Hint",
                        "scrollController": "Canvas/Grid/Viewport",
                        "lockedColor": [0.55, 0.55, 0.6, 1], "unlockedColor": GOLD,
                        "soonColor": [0.5, 0.75, 1, 1]}],
        "children": [
            {"name": "Header", "components": [rect((0, 1), (0, 1), (0, 1), (4, -2), (196, 18))],
             "children": [
                 {"name": "Title", "components": [stretch(), label(alignment=TOP_LEFT, color=GOLD),
                                                  {"type": "Localize", "term": "gallery/title"}]},
                 {"name": "Count", "components": [stretch(), label(alignment=TOP_RIGHT, color=CREAM)]},
             ]},
            # Five whole rows (2 + 5 x 32 pixels) from below the header to the bottom edge; the
            # scroll keeps no margin beyond a cell, so it moves by whole rows and never shows one cut.
            {"name": "Grid", "components": [rect((0, 0), (0, 1), (0, 1), (4, -20), (GALLERY_GRID_WIDTH, -20))],
             "children": [
                 # Pivot at the top: the grid's scroll counts its place down from 0 at the top.
                 {"name": "Viewport",
                  "components": [rect((0, 0), (1, 1), (0.5, 1)), {"type": "RectMask"},
                                 {"type": "ScrollView", "content": "Canvas/Grid/Viewport/Cells", "horizontal": False,
                                  "movementType": "Clamped"},
                                 {"type": "EndingsGridController", "gridLayout": "Canvas/Grid/Viewport/Cells",
                                  "automaticScroll": {"moveOffset": 0}}],
                  "children": [
                      {"name": "Cells",
                       "components": [rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)),
                                      {"type": "GridLayoutGroup", "cellSize": [28, 28], "spacing": [4, 4],
                                       "padding": {"left": 2, "right": 0, "top": 2, "bottom": 2},
                                       "constraint": "FixedColumnCount", "constraintCount": GALLERY_COLUMNS},
                                      {"type": "EndingGridLayoutScaler", "gridLayout": "Canvas/Grid/Viewport/Cells"}],
                       "children": [cell]},
                  ]},
             ]},
            {"name": "Panel",
             "components": [rect((1, 0), (1, 1), (1, 0.5), (-4, -10), (GALLERY_PANEL[0], GALLERY_PANEL[1] - 180)),
                            image("GalleryPanel")],
             "children": [
                 # The title, and the hint right under it however many lines the title takes, in
                 # the room above the keys; a text longer than the room is cut at its edge.
                 {"name": "Texts",
                  "components": [rect((0, 0), (1, 1), (0.5, 0.5), (0, 18), (-8, -44)), {"type": "RectMask"},
                                 {"type": "VerticalLayoutGroup", "spacing": 6, "childControlWidth": True,
                                  "childControlHeight": True, "childForceExpandWidth": True,
                                  "childForceExpandHeight": False}],
                  "children": [
                      {"name": "Title", "components": [rect((0, 1), (0, 1), (0, 1)), label(alignment=TOP_LEFT)]},
                      {"name": "Hint", "components": [rect((0, 1), (0, 1), (0, 1)),
                                                      label(alignment=TOP_LEFT, color=CREAM)]},
                  ]},
                 # The keys that the buttons do not show.
                 {"name": "Help", "components": [rect((0, 0), (1, 0), (0.5, 0), (0, 4), (-8, 32)),
                                                 label(alignment=BOTTOM_LEFT, color=[0.7, 0.7, 0.75, 1]),
                                                 {"type": "Localize", "term": "gallery/help"}]},
             ]},
        ],
    }
    camera = {
        "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
        "components": [{"type": "Camera", "backgroundColor": [0.09, 0.07, 0.13, 1]},
                       # Opens as the gallery begins and closes before it is left. The menu's
                       # panels are drawn over the camera's picture, so only the backdrop fades.
                       {"type": "ScreenTransition", "style": "Fade", "startClosed": True},
                       {"type": "FadeAtStart"},
                       {"type": "CameraController"}],
    }
    canvas["components"][-1].update({"optionsButton": "Canvas/Menu/Options", "charactersButton": "Canvas/Menu/Skins"})
    canvas["children"] += gallery_menu()
    menu = {"name": "GalleryMenu",
            "components": [{"type": "MainMenuDirector", "galleryController": "Canvas", "canvasGroup": "Canvas",
                            "playButton": "Canvas/Menu/Play", "playProtoButton": "Canvas/Menu/Prototype",
                            "exitButton": "Canvas/Menu/Exit", "rightPanel": "Canvas/Menu",
                            "leftMargin": "Canvas/LeftMargin", "rightMargin": "Canvas/RightMargin"}]}
    return {"objects": common() + [camera, canvas, menu, audio_clips.music_object("Gallery")]}


def gallery_menu():
    """The row of the gallery menu's buttons, and the nails that stand in their place when the
    gallery is only looked at. Left and right move along the row; the other ways lead into the grid."""
    w, h = MENU_BUTTON
    width = len(MENU_BUTTONS) * w + (len(MENU_BUTTONS) - 1) * MENU_SPACING
    buttons = []
    for i, (name, icon) in enumerate(MENU_BUTTONS):
        buttons.append({
            "name": name,
            "components": [rect((0, 0.5), (0, 0.5), (0, 0.5), (i * (w + MENU_SPACING), 0), (w, h)),
                           image("MenuButton"),
                           {"type": "Button", "transition": "ColorTint",
                            "colors": {"normalColor": [0.11, 0.11, 0.14, 0.85],
                                       "highlightedColor": [0.35, 0.28, 0.2, 1],
                                       "pressedColor": [0.55, 0.45, 0.3, 1],
                                       "selectedColor": [0.55, 0.42, 0.16, 1],
                                       "disabledColor": [0.1, 0.1, 0.1, 0.6], "fadeDuration": 0}}],
            "children": [{"name": "Icon", "components": [rect((0.5, 0.5), (0.5, 0.5), size=(10, 10)),
                                                         image(icon, raycastTarget=False)]}],
        })
    row = {"name": "Menu", "components": [rect((1, 1), (1, 1), (1, 1), (-4, -2), (width, h))], "children": buttons}
    nail = lambda name, x: {"name": name, "active": False,
                            "components": [rect((1, 1), (1, 1), (1, 1), (x, -2), (h, h)),
                                           image("MenuNail", raycastTarget=False)]}
    return [row, nail("LeftMargin", -4 - width + h), nail("RightMargin", -4)]


def write_scenes():
    write_json(os.path.join(ROOT, "Scenes", "Ending.json"), ending_scene())
    write_json(os.path.join(ROOT, "Scenes", "Galery.json"), gallery_scene())


if __name__ == "__main__":
    main()
