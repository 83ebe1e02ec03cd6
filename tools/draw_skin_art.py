#!/usr/bin/env python3
"""Draws the skin selector's and the wardrobe's art and writes the selector's object templates.

Only the standard library is used, and running it again gives the same files. It writes:

- data/Sprites/SkinSelector/*.png: the panel, a slot's frame, the row's focus highlight and the
  hero-creator button;
- data/Architecture/SkinSelector.json: the panel the skin selector service puts on the global
  canvas: a dimmed background (the panel's own canvas group), the panel with the chosen skin's
  name, the row of slots in a masked viewport and the hero-creator button;
- data/Architecture/SkinSelector/HeroSlot.json: one slot of the row, a frame with the skin's
  standing sprite drawn twice its size;
- data/Sprites/Gameplay/Wardrobe{Closed,Open}.png and WardrobeArrow{Left,Right}.png: the wardrobe
  of the level, shut and open, and the arrows shown above it while it is in use.

The canvas is the game picture, 320 x 180 pixels, y up from the bottom left.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_test_level_art import NONE, hexc, write_png  # noqa: E402
import content  # noqa: E402

ROOT = content.OUT
ART = os.path.join(ROOT, "Sprites", "SkinSelector")
GAMEPLAY_ART = os.path.join(ROOT, "Sprites", "Gameplay")
TEMPLATES = os.path.join(ROOT, "Architecture")

PANEL_W, PANEL_H = 208, 104
SLOT = 36             # a slot's side; the preview inside is the 16-pixel frame at twice its size
SPACING = 4           # between slots: one step of the row is SLOT + SPACING
VIEW_W, VIEW_H = 196, 44
BUTTON_W, BUTTON_H = 88, 16

INK = hexc(0x1B1226)
FRAME = hexc(0x5C4A7A)
FRAME_LIGHT = hexc(0x9C84C4)
FILL = hexc(0x2C2040)
SLOT_FILL = hexc(0x3A2C52)
GOLD = hexc(0xFFD34A)
WOOD = hexc(0x7A4A2A)
WOOD_DARK = hexc(0x4E2E1A)
WOOD_LIGHT = hexc(0xA8683A)
BRASS = hexc(0xE0B048)
INSIDE = hexc(0x22140C)
CLOTH = [hexc(0xC8484A), hexc(0x4A8AD0), hexc(0x6AB05A)]


def framed(width, height, fill, frame, light):
    def px(x, y):
        if x in (0, width - 1) or y in (0, height - 1):
            return frame
        if x == 1 or y == 1:
            return light
        return fill
    return px


def highlight(width, height):
    def px(x, y):
        edge = x in (0, 1, width - 2, width - 1) or y in (0, 1, height - 2, height - 1)
        return GOLD if edge and (x + y) % 2 == 0 else NONE
    return px


def wardrobe(open_doors):
    """A tall wooden wardrobe, 16 x 24: shut with two doors and brass knobs, or open with its
    clothes hanging inside."""
    w, h = 16, 24

    def px(x, y):
        if y == 0 and x in (1, w - 2):
            return WOOD_DARK                      # the feet
        if y == 0:
            return NONE
        if x in (0, w - 1) or y in (1, h - 1) or y == h - 2:
            return WOOD_DARK
        if open_doors:
            if 2 <= x <= w - 3 and 3 <= y <= h - 4:
                if y == h - 5:
                    return BRASS                  # the rail
                if 8 <= y <= h - 6:
                    return CLOTH[(x - 2) // 4 % 3] if (x - 2) % 4 != 3 else INSIDE
                return INSIDE
            return WOOD
        if x == w // 2 - 1 or x == w // 2:
            return WOOD_DARK if x == w // 2 - 1 else WOOD_LIGHT
        if y == 12 and x in (w // 2 - 3, w // 2 + 2):
            return BRASS
        return WOOD_LIGHT if (x + y * 3) % 7 == 0 else WOOD
    return w, h, px


def arrow(pointing_right):
    def px(x, y):
        reach = 3 - abs(y - 3)
        tip = x if pointing_right else 4 - x
        return GOLD if tip <= reach else NONE
    return px


def draw_art():
    write_png(ART, "Panel", PANEL_W, PANEL_H, framed(PANEL_W, PANEL_H, FILL, FRAME, FRAME_LIGHT))
    write_png(ART, "Slot", SLOT, SLOT, framed(SLOT, SLOT, SLOT_FILL, FRAME, FRAME_LIGHT))
    write_png(ART, "Highlight", VIEW_W, VIEW_H, highlight(VIEW_W, VIEW_H))
    write_png(ART, "Button", BUTTON_W, BUTTON_H, framed(BUTTON_W, BUTTON_H, SLOT_FILL, FRAME, FRAME_LIGHT))
    for name, shown in (("WardrobeClosed", False), ("WardrobeOpen", True)):
        w, h, px = wardrobe(shown)
        write_png(GAMEPLAY_ART, name, w, h, px)
    write_png(GAMEPLAY_ART, "WardrobeArrowLeft", 5, 7, arrow(False))
    write_png(GAMEPLAY_ART, "WardrobeArrowRight", 5, 7, arrow(True))


def rect(anchor, pivot, position, size):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def sprite(name):
    return "Sprites/SkinSelector/%s.png" % name


CENTRE, TOP, BOTTOM = (0.5, 0.5), (0.5, 1), (0.5, 0)


def slot_template():
    return {"name": "HeroSlot", "components": [
        rect(CENTRE, CENTRE, (0, 0), (SLOT, SLOT)),
        {"type": "LayoutElement", "preferredWidth": SLOT, "preferredHeight": SLOT},
        {"type": "UIImage", "sprite": sprite("Slot"), "raycastTarget": True, "id": 2},
        {"type": "HeroSlot", "targetGraphic": 2, "navigation": {"mode": "None"}, "transition": "None",
         "characterPreviewImage": 3}],
        "children": [{"name": "Preview", "components": [
            rect(CENTRE, CENTRE, (0, 0), (32, 32)), {"type": "UIImage", "raycastTarget": False, "id": 3}]}]}


def panel_template():
    # Ids: 10 panel, 11 title, 12 row control, 13 highlight, 14 row (scroll), 15 creator button,
    # 16 canvas group, 17 the row's layout group.
    # The row starts half a spacing right of the centre, so that slot 0 (its left edge at the
    # row's place) is centred once the control moves the row to its first slot.
    row = {"name": "Row", "components": [
        {"type": "RectTransform", "id": 14, "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0, 0.5],
         "anchoredPosition": [SPACING / 2, 0], "sizeDelta": [4000, SLOT]},
        {"type": "HorizontalLayoutGroup", "id": 17, "spacing": SPACING, "childAlignment": "Left",
         "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
         "childForceExpandHeight": False}]}
    viewport = {"name": "Viewport", "components": [
        rect(CENTRE, CENTRE, (0, 4), (VIEW_W, VIEW_H)), {"type": "RectMask"},
        {"type": "LayoutElement", "id": 18, "preferredWidth": SLOT},
        {"type": "UIImage", "color": [0, 0, 0, 0], "raycastTarget": False, "id": 19},
        {"type": "CharacterListUIController", "id": 12, "targetGraphic": 19, "navigation": {"mode": "None"},
         "transition": "None", "highlight": 13, "scroll": 14, "layoutElement": 18, "layoutGroup": 17,
         "selectionTime": 0.3}],
        "children": [row, {"name": "Highlight", "active": False, "components": [
            rect(CENTRE, CENTRE, (0, 0), (SLOT + 4, SLOT + 4)),
            {"type": "UIImage", "sprite": sprite("Highlight"), "raycastTarget": False, "id": 13,
             "preserveAspect": False}]}]}
    title = {"name": "Title", "components": [
        rect(TOP, TOP, (0, -6), (PANEL_W - 16, 16)),
        {"type": "TextLabel", "id": 11, "text": "", "alignment": "Center", "wordWrap": False,
         "color": [1, 0.92, 0.6, 1]}]}
    creator = {"name": "Hero Creator", "components": [
        rect(BOTTOM, BOTTOM, (0, 6), (BUTTON_W, BUTTON_H)),
        {"type": "UIImage", "sprite": sprite("Button"), "raycastTarget": True, "id": 20},
        {"type": "Button", "id": 15, "targetGraphic": 20, "navigation": {"mode": "None"}},
        {"type": "AppLauncher"}],
        "children": [{"name": "Text", "components": [
            stretch(), {"type": "TextLabel", "text": "", "alignment": "Center", "wordWrap": False},
            {"type": "Localize", "term": "ui/skins/creator"}]}]}
    panel = {"name": "Panel", "components": [
        {"type": "RectTransform", "id": 10, "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
         "anchoredPosition": [0, 0], "sizeDelta": [PANEL_W, PANEL_H]},
        {"type": "UIImage", "sprite": sprite("Panel"), "raycastTarget": True}],
        "children": [title, viewport, creator]}
    return {"name": "SkinSelector", "components": [
        stretch(),
        {"type": "CanvasGroup", "id": 16, "alpha": 0},
        {"type": "UIImage", "color": [0, 0, 0, 0.6], "raycastTarget": True},
        {"type": "CharactersPanelController", "heroTitle": 11, "characterListUI": 12, "heroCreatorButton": 15,
         "panelTransform": 10, "heroListTransform": 14, "heroSlotTemplate": "Architecture/SkinSelector/HeroSlot",
         "backgroundGroup": 16}],
        "children": [panel]}


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(json.dumps(value, indent=2) + "\n")


def write_texts():
    texts = {"en": "Hero creator", "es": "Creador de héroes"}
    folder = os.path.join(ROOT, "Localization", "SkinSelector")
    os.makedirs(folder, exist_ok=True)
    for code, text in texts.items():
        with open(os.path.join(folder, code + ".txt"), "w", encoding="utf-8") as f:
            f.write("# The skin selector's texts. One \"term = text\" line each.\n\nui/skins/creator = %s\n" % text)


def main():
    draw_art()
    write_json(os.path.join(TEMPLATES, "SkinSelector.json"), panel_template())
    write_json(os.path.join(TEMPLATES, "SkinSelector", "HeroSlot.json"), slot_template())
    write_texts()


if __name__ == "__main__":
    main()
