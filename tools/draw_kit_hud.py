#!/usr/bin/env python3
"""Draws the placeholder art of the world kit's HUD and pause screen in the test level and writes
the object template that holds them.

Only the standard library is used, and running it again gives the same files. It writes:

- data/Sprites/Kit/*.png: the heart icons, the breath bar, the clock and star icons, the menu
  pointer and the icons of the test level's action bar;
- data/Kit/TestLevelHud.json: an overlay canvas with the HUD (hearts, lives, breath, score,
  coins, timer), the level's start banner, the game-over screen and the pause screen (a menu
  with a sound sub-menu), which the test level places (see draw_test_level_art.py); the pause
  menu's Options entry opens the game's options menu.

The canvas is the game picture, 320 x 180 pixels, y up from the bottom left.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_test_level_art import NONE, hexc, write_png  # noqa: E402
import content  # noqa: E402

ROOT = content.OUT
ART = os.path.join(ROOT, "Sprites", "Kit")

RED = hexc(0xE8403A)
RED_LIGHT = hexc(0xFF8A7A)
DARK = hexc(0x2A1A2E)
GREY = hexc(0x6A5A70)
BLUE = hexc(0x4FB6F0)
BLUE_LIGHT = hexc(0xA8E2FF)
GOLD = hexc(0xFFD34A)
WHITE = hexc(0xFFFFFF)

HEART = [
    ".##.##.",
    "#######",
    "#######",
    ".#####.",
    "..###..",
    "...#...",
]


def heart(full):
    def px(x, y):
        # a dark outline one pixel round the shape
        def inside(i, j):
            return 0 <= j < len(HEART) and 0 <= i < 7 and HEART[j][i] == "#"
        i, j = x - 1, y - 1
        if inside(i, j):
            if not full:
                return GREY
            return RED_LIGHT if (i, j) in ((1, 1), (1, 2), (2, 1)) else RED
        if any(inside(i + dx, j + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
            return DARK
        return NONE
    return px


def bar_frame(x, y):
    if x in (0, 35) or y in (0, 5):
        return DARK
    return GREY


def bar_fill(x, y):
    return BLUE_LIGHT if y == 0 else BLUE


def clock(x, y):
    dx, dy = x - 3.5, y - 3.5
    d = (dx * dx + dy * dy) ** 0.5
    if d > 3.9:
        return NONE
    if d > 3.0:
        return DARK
    if (x == 3 or x == 4) and 1 <= y <= 4:
        return DARK
    if y == 4 and 4 <= x <= 5:
        return DARK
    return WHITE


STAR = [
    "...#...",
    "...#...",
    "#######",
    ".#####.",
    "..###..",
    ".##.##.",
    "#.....#",
]


def star(x, y):
    return GOLD if STAR[y][x] == "#" else NONE


def pointer(x, y):
    # a small arrow pointing right, 5 wide and 7 high
    return WHITE if x <= 3 - abs(y - 3) + 1 and x <= 4 else NONE


BELL = [
    "...##...",
    "..#..#..",
    ".#....#.",
    ".#....#.",
    ".#....#.",
    "#......#",
    "########",
    "...##...",
]


def icon(shape, colour):
    def px(x, y):
        return colour if shape[y][x] == "#" else NONE
    return px


def draw_art():
    write_png(ART, "HeartFull", 9, 8, heart(True))
    write_png(ART, "HeartEmpty", 9, 8, heart(False))
    write_png(ART, "BarFrame", 36, 6, bar_frame)
    write_png(ART, "BarFill", 34, 4, bar_fill)
    write_png(ART, "Clock", 8, 8, clock)
    write_png(ART, "Star", 7, 7, star)
    write_png(ART, "Pointer", 5, 7, pointer)
    write_png(ART, "Bell", 8, 8, icon(BELL, GOLD))


# --- the template --------------------------------------------------------------------------------

def rect(anchor, pivot, position, size):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def image(sprite=None, color=(1, 1, 1, 1), extra=None):
    c = {"type": "UIImage", "color": list(color), "raycastTarget": False}
    if sprite:
        c["sprite"] = "Sprites/Kit/%s.png" % sprite
    c.update(extra or {})
    return c


def text(value="", alignment="TopLeft", color=(1, 1, 1, 1), cid=None):
    c = {"type": "TextLabel", "text": value, "alignment": alignment, "wordWrap": False, "color": list(color)}
    if cid is not None:
        c["id"] = cid
    return c


TOP_LEFT = (0, 1)
TOP_RIGHT = (1, 1)
TOP = (0.5, 1)
CENTRE = (0.5, 0.5)


def hud():
    hearts = {"name": "Hearts", "components": [
        rect(TOP_LEFT, TOP_LEFT, (4, -4), (30, 8)),
        {"type": "UIHealth_Icons", "sprites": ["Sprites/Kit/HeartFull.png"], "emptySprite": "Sprites/Kit/HeartEmpty.png"}],
        "children": [{"name": "Heart %d" % (i + 1), "components": [
            rect(TOP_LEFT, TOP_LEFT, (i * 10, 0), (9, 8)), image("HeartFull")]} for i in range(3)]}
    lives = {"name": "Lives", "components": [
        rect(TOP_LEFT, TOP_LEFT, (36, -1), (40, 16)), text(), {"type": "UILivesCounter", "formatString": "x{0}"}]}
    breath = {"name": "Breath", "components": [rect(TOP_LEFT, TOP_LEFT, (4, -15), (36, 6)), image("BarFrame")],
              "children": [{"name": "Air", "components": [
                  rect(TOP_LEFT, TOP_LEFT, (1, -1), (34, 4)),
                  image("BarFill", extra={"imageType": "Filled", "fillMethod": "Horizontal", "fillOrigin": "Left"}),
                  {"type": "UIBreath_PercentageBar", "useFill": True}]}]}
    # Health as a bar under the breath: the fill is as many pixels wide as the hero has percent
    # of his health.
    health_bar = {"name": "Health Bar", "components": [rect(TOP_LEFT, TOP_LEFT, (4, -23), (102, 6)), image("BarFrame")],
                  "children": [{"name": "Fill", "components": [
                      rect(TOP_LEFT, TOP_LEFT, (1, -1), (100, 4)), image(color=(0.91, 0.3, 0.37, 1)),
                      {"type": "UIHealth_PercentageBar"}]}]}
    timer = {"name": "Timer", "components": [rect(TOP_RIGHT, TOP_RIGHT, (-4, -34), (44, 16))], "children": [
        {"name": "Clock", "components": [rect(TOP_LEFT, TOP_LEFT, (-1, -4), (8, 8)), image("Clock")]},
        {"name": "Time", "components": [rect(TOP_LEFT, TOP_LEFT, (10, 0), (34, 16)), text(), {"type": "UITimer"}]}]}
    score = {"name": "Score", "components": [rect(TOP_RIGHT, TOP_RIGHT, (-4, -2), (44, 16))], "children": [
        {"name": "Star", "components": [rect(TOP_LEFT, TOP_LEFT, (0, -4), (7, 7)), image("Star")]},
        {"name": "Points", "components": [rect(TOP_LEFT, TOP_LEFT, (10, 0), (34, 16)), text("0"),
                                          {"type": "UIScore", "scoreType": "Score"}]}]}
    coins = {"name": "Coins", "components": [rect(TOP_RIGHT, TOP_RIGHT, (-4, -18), (44, 16))], "children": [
        {"name": "Coin", "components": [rect(TOP_LEFT, TOP_LEFT, (0, -4), (6, 8)),
                                        {"type": "UIImage", "sprite": "Sprites/TestLevel/Coin.png",
                                         "raycastTarget": False}]},
        {"name": "Count", "components": [rect(TOP_LEFT, TOP_LEFT, (10, 0), (34, 16)), text(),
                                         {"type": "UIStackableItemCounter", "itemType": "Coin",
                                          "formatString": "x{0}"}]}]}
    return {"name": "HUD", "components": [stretch()], "children": [hearts, lives, breath, health_bar, timer, score, coins]}


def rows(name, rows_id, pointer_id, active):
    """Where a menu's rows are made, with the pointer that marks the selected one."""
    return {"name": name, "id": rows_id, "active": active,
            "components": [rect(TOP_LEFT, TOP_LEFT, (20, -22), (112, 80))],
            "children": [{"name": "Pointer", "id": pointer_id, "active": False,
                          "components": [rect(TOP_LEFT, CENTRE, (0, 0), (5, 7)), image("Pointer")]}]}


def menu(name, menu_id, items, rows_id, pointer_id, back_id=None, template="Kit/MenuRow"):
    """A kit menu: its items on its children; it stays active so that it can be shown."""
    component = {"type": "UIBasicMenu", "visibleComponent": rows_id, "pointerImage": pointer_id,
                 "pointerOffset": [-7, -8], "menuItemTemplate": template}
    if back_id is not None:
        component["backItem"] = back_id
    return {"name": name, "id": menu_id, "components": [stretch(), component], "children": items}


def item(name, item_type, title, action, target=None, cid=None, extra=None):
    c = {"type": item_type, "title": title, "action": action}
    if target is not None:
        c["supportingObject"] = target
    if cid is not None:
        c["id"] = cid
    c.update(extra or {})
    return {"name": name, "components": [stretch(), c]}


def pause_screen():
    main_id, sound_id, options_id = 10, 20, 30
    main = menu("Main Menu", main_id, [
        item("Resume", "UIMenuItem", "Resume", "PAUSE_AND_HIDE"),
        item("Sound", "UIMenuItem", "Sound", "SHOW_MENU", sound_id),
        item("Options", "UIMenuItem", "Options", "SEND_MESSAGE", options_id, extra={"supportingString": "OpenOptions"}),
        item("Map", "UIMenuItem", "Map", "LOAD_SCENE", extra={"supportingString": MAP_SCENE}),
        item("Quit", "UIMenuItem", "Quit", "EXIT"),
    ], 11, 12)
    sound = menu("Sound Menu", sound_id, [
        item("Music", "UIMenuItem_Volume", "Music", "MUSIC_VOLUME", extra={"applyTo": "MUSIC"}),
        item("Effects", "UIMenuItem_Volume", "Effects", "SFX_VOLUME", extra={"applyTo": "SFX"}),
        item("Back", "UIMenuItem", "Back", "SHOW_MENU", main_id, cid=25),
    ], 21, 22, back_id=25, template="Kit/VolumeRow")
    panel = {"name": "Panel", "components": [rect(CENTRE, CENTRE, (0, 0), (144, 108)),
                                             image(color=(0.16, 0.1, 0.18, 0.92))],
             "children": [{"name": "Title", "components": [rect(TOP, TOP, (0, -2), (144, 16)),
                                                           text("Paused", "Top", (1, 0.83, 0.29, 1))]},
                          rows("Main Rows", 11, 12, True), rows("Sound Rows", 21, 22, False)]}
    screen = {"name": "Screen", "id": 2, "active": False,
              "components": [stretch(), image(color=(0, 0, 0, 0.45))], "children": [panel]}
    return {"name": "Pause", "components": [stretch(), {"type": "UIPauseMenu", "visibleComponent": 2,
                                                        "actualMenuGo": main_id}],
            "children": [screen, main, sound, options_opener(options_id, main_id, 2)]}


def options_opener(options_id, main_id, screen_id):
    """Opens the game's options menu over the pause screen; the pause menu waits meanwhile, and
    unpausing closes the options with it."""
    return {"name": "Options Opener", "id": options_id, "components": [
        {"type": "OptionsMenuOpener", "menu": main_id, "screen": screen_id}]}


def screens():
    """The level's start banner (at the start and at each respawn, for two seconds) and the
    game-over screen (at least a second, then any key or three more seconds close it, and the
    level starts again)."""
    banner = {"name": "Banner", "id": 3, "active": False,
              "components": [rect(CENTRE, CENTRE, (0, 24), (160, 24)), image(color=(0.16, 0.1, 0.18, 0.85))],
              "children": [{"name": "Title", "components": [stretch(), text("Test Level", "Center",
                                                                              (1, 0.83, 0.29, 1))]}]}
    start = {"name": "Level Start", "components": [stretch(), {"type": "UILevelStartScreen", "visibleComponent": 3,
                                                                "showOnStart": True, "showOnRespawn": True,
                                                                "totalShowTime": 2}],
             "children": [banner]}
    over = {"name": "Screen", "id": 4, "active": False,
            "components": [stretch(), image(color=(0, 0, 0, 0.6))],
            "children": [{"name": "Title", "components": [rect(CENTRE, CENTRE, (0, 0), (160, 24)),
                                                          text("Game Over", "Center", RED_TEXT)]}]}
    game_over = {"name": "Game Over", "components": [
        stretch(), {"type": "UIGameOverScreen", "visibleComponent": 4, "autoShowOnGameOver": True, "minShowTime": 1,
                    "totalShowTime": 3, "gameOverActions": [{"actionType": "RELOAD_SCENE", "delay": 0}]}],
        "children": [over]}
    return [start, game_over]


RED_TEXT = (1, 0.45, 0.4, 1)

MAP_SCENE = "Scenes/TestLevelMap"
MAP_TILES = [  # (name, x, the scene its door opens): a corridor of tiles along x, walked with the arrows
    ("West End", -6, ""),
    ("Path", -2, ""),
    ("Test Level", 2, "Scenes/TestLevel"),
]


def solid(rgb, size, pivot=(0.5, 0.5)):
    return {"solid": [round(((rgb >> k) & 0xFF) / 255, 4) for k in (16, 8, 0)] + [1],
            "size": [int(size[0] * 8), int(size[1] * 8)], "pivot": list(pivot)}


def map_scene():
    """The level map the pause menu opens: a walker on a row of tiles; jump on a door's tile
    enters its level."""
    tiles = []
    for name, x, scene in MAP_TILES:
        door = bool(scene)
        tiles.append({"name": name, "position": [x, 0], "components": [
            {"type": "SpriteRenderer", "sprite": solid(0xC9A66B if door else 0x8A6F4A, (4, 1.5 if door else 0.75)),
             "sortingOrder": 0},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [4, 1]},
            {"type": "UILevelSelectTile", "canMoveInX": True, "levelLoadSceneName": scene}],
            "children": [{"name": "Door", "position": [0, 1.25], "components": [
                {"type": "SpriteRenderer", "sprite": solid(0x7A4E30, (1, 1.5), (0.5, 0)), "sortingOrder": 1}]}]
            if door else []})
    walker = {"name": "Walker", "position": [MAP_TILES[0][1], 0, 0], "components": [
        {"type": "UILevelSelectCharacter", "speed": 4}],
        "children": [{"name": "Look", "components": [
            {"type": "SpriteRenderer", "sprite": solid(0xD9483B, (0.75, 1), (0.5, 0)), "sortingOrder": 5}]}]}
    return {"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 2, -10],
         "components": [{"type": "Camera", "backgroundColor": [0.18, 0.3, 0.22, 1]}]},
        {"name": "Menu Input", "components": [{"type": "StandardInput", "dataToLoad": "Player1"}]},
        {"name": "Tiles", "children": tiles},
        walker,
        # At the bottom, how to enter a level: on a handheld the touch controls' jump, elsewhere
        # the key that jumps, as the player's keys have it.
        {"name": "Canvas", "components": [
            {"type": "RectTransform"}, {"type": "Canvas"},
            {"type": "MultiPlatformEnabler", "enablerType": "ENABLE_FIRST_MATCH", "conditions": [
                {"useDeviceType": True, "deviceType": "Handheld", "target": "Canvas/Touch Hint"},
                {"forceMatch": True, "target": "Canvas/Keys"}]}],
         "children": [
            {"name": "Keys", "active": False, "components": [stretch()], "children": [
                {"name": "Enter Key", "components": [rect((0.5, 0), (1, 0), (-2, 4), (40, 16)),
                                                     text("", "BottomRight", (1, 0.83, 0.29, 1)),
                                                     {"type": "UIShowButton", "keyType": "JUMP"}]},
                {"name": "Enter Hint", "components": [rect((0.5, 0), (0, 0), (2, 4), (80, 16)),
                                                      text("enters", "BottomLeft")]}]},
            {"name": "Touch Hint", "active": False, "components": [rect((0.5, 0), (0.5, 0), (0, 4), (120, 16)),
                                                                   text("Jump enters", "Bottom")]}]},
    ]}


def template():
    # Over the level's speech balloon (40) and narration box (50): the pause screen dims and
    # covers whatever the level shows, and its title is never hidden under a balloon.
    return {"name": "Kit HUD", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 100}],
            "children": [hud()] + screens() + [pause_screen()]}


def main():
    draw_art()
    os.makedirs(os.path.join(ROOT, "Kit"), exist_ok=True)
    with open(os.path.join(ROOT, "Kit", "TestLevelHud.json"), "w") as f:
        f.write(json.dumps(template(), indent=2) + "\n")
    os.makedirs(os.path.join(ROOT, "Scenes"), exist_ok=True)
    with open(os.path.join(ROOT, MAP_SCENE + ".json"), "w") as f:
        f.write(json.dumps(map_scene(), indent=2) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
