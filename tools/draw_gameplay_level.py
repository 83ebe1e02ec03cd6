#!/usr/bin/env python3
"""Draws the placeholder art of the gameplay level and writes the run's hero and items.

Made in code like the test level (whose tiles, palette and painting helpers it reuses), so
running it again gives the same files. It writes:

- data/Sprites/Items/*.png: one picture per carried item kind;
- data/Sprites/Gameplay/Backdrops/*.png: the regions' far scenery (tools/draw_backdrops.py);
- data/Sprites/Gameplay/*.png: the level's own pieces (the exclamation mark, the dig patch, the
  warning sign, the pit's edge);
- data/Items/Prefabs/*.json: one item template per kind, which the resource service hands out;
- data/Characters/GameplayHero.json: the hero of a run, made from the test level's hero
  (data/Characters/Hero.json) with the run's parts added;
- data/Characters/Hero/BounceDummy.json and HurtParticles.json: what the hero throws and shows
  when it is hurt;
- data/Scenes/Gameplay.json: the level, from its regions, one file each in tools/gameplay_level/
  (the start, the pool, the field, the cliff, the enemies' yard, the workshop and the caves).

A run ends in the level in these ways: standing idle for two minutes after the first jump,
swimming in the pool for a minute, picking up a fifth weighted item, landing in the spikes,
falling down the cliff at the far end (not with the chicken), and staying a second and a half on
the dig patch while carrying the shovel. Beyond the cliff, the enemies' yard ends it a seventh way:
hurt once too often by an enemy, the hero is killed by a minion. The cannon at the start misfires
with the anvil, and in the workshop it shoots the hero to, a hug of the minion or a bomb's blast
ends the run too, and so does hugging the lonely boulder in its far corner with the action button.
Through the low doorway behind it, the third fall into the caves' pit ends it once more.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import audio_clips  # noqa: E402
import content  # noqa: E402
import draw_backdrops  # noqa: E402
import draw_test_level_art as art  # noqa: E402
import make_luts  # noqa: E402
import pause_menu  # noqa: E402
import touch_controls as touch_layout  # noqa: E402
import gameplay_level as regions  # noqa: E402
from gameplay_level import backdrops, castle, caves, keep, lever_hall, outdoors, sanctuary, start, yard  # noqa: E402
from gameplay_level.common import (BOTTOM, DIG_PARTICLES_ID, DIRT_ID, TERRAIN_ID, TOP, WIDTH,  # noqa: E402
                                   particles, picture, trigger_box)

ROOT = art.ROOT
ITEM_ART = os.path.join(ROOT, "Sprites", "Items")
LEVEL_ART = os.path.join(ROOT, "Sprites", "Gameplay")
ITEM_TEMPLATES = os.path.join(ROOT, "Items", "Prefabs")
C = art.hexc

# --- item pictures -----------------------------------------------------------------------------

# Every kind of item, in the order of its numbers, with the colours of its picture, the shape it is
# drawn with and whether it weighs on the hero.
ITEMS = [
    ("Sword", 0xD0D8E0, 0x7A4A2A, "blade", True),
    ("Boomerang", 0xCF9A62, 0x7E5230, "boomerang", True),
    ("Bomb", 0x2A2A3A, 0xFFD54F, "bomb", True),
    ("Shovel", 0x8E9AA8, 0x7A4A2A, "shovel", True),
    ("Bag", 0xD8C9A3, 0xAE9D76, "bag", True),
    ("Hook", 0x8E9AA8, 0xC8A064, "hook", True),
    ("PhishingRod", 0xB07A48, 0xFFFFFF, "rod", True),
    ("Anvil", 0x4F5866, 0x8E9AA8, "anvil", True),
    ("Gem", 0x58C8E8, 0x2A6FB8, "gem", True),
    ("Shield", 0x3B5BD9, 0xF5C542, "shield", True),
    ("Princess", 0xF06292, 0xFFD54F, "figure", True),
    ("Pizza", 0xF5C542, 0xC8303A, "slice", True),
    ("LavaTrinket", 0xE84A2F, 0xFFD54F, "gem", False),
    ("Nuke", 0x6ABE30, 0x2A2A3A, "bomb", True),
    ("MrHugs", 0xBA68C8, 0xFFFFFF, "figure", True),
    ("DarkStone", 0x2A2A3A, 0xBA68C8, "gem", True),
    ("Strawberry", 0xC8303A, 0x6ABE30, "berry", False),
    ("Shotgun", 0x4F5866, 0x7A4A2A, "gun", True),
    ("Whistle", 0xF5C542, 0xC9961A, "whistle", True),
    ("MyPhone", 0x2A2A3A, 0x58C8E8, "phone", True),
    ("Hint", 0xFFF3B8, 0x8A5A34, "paper", False),
    ("Chicken", 0xFFFFFF, 0xE84A2F, "chicken", True),
    ("XrayGoogles", 0x58C8E8, 0x2A2A3A, "goggles", True),
    ("TetraGem", 0xF06292, 0x58C8E8, "gem", True),
    ("Map", 0xE3C165, 0x8A5A34, "paper", True),
    ("Compass", 0xD0D8E0, 0xC8303A, "round", True),
    ("SuperSword", 0xFFD54F, 0xBA68C8, "blade", True),
    ("Prototype", 0x9AA5B1, 0x4F5866, "box", True),
    ("Pellowin", 0xF08A24, 0x2A2A3A, "round", True),
]


def item_picture(shape, main, detail):
    """An 8 x 8 picture of an item, drawn from a few shapes, outlined."""
    c = art.Canvas(8, 8)
    m, d = C(main), C(detail)
    if shape == "blade":
        for i in range(5):
            c.put(2 + i, 5 - i, m)
            c.put(3 + i, 5 - i, m)
        c.rect(1, 5, 3, 1, d)
        c.put(1, 6, d)
    elif shape == "boomerang":
        for i in range(4):
            c.put(1 + i, 2 + i, m)
            c.put(4 + i, 5 - i, m)
    elif shape in ("bomb", "round", "berry"):
        for y in range(8):
            for x in range(8):
                if art.in_ellipse(x, y, 4, 4.5, 3, 3):
                    c.put(x, y, m)
        c.put(5, 1, d)
        c.put(4, 2, d)
    elif shape == "shovel":
        c.rect(3, 0, 1, 5, d)
        c.rect(2, 5, 3, 3, m)
    elif shape == "bag":
        c.rect(1, 3, 6, 5, m)
        c.rect(3, 1, 2, 2, d)
    elif shape == "hook":
        c.rect(4, 0, 1, 5, d)
        c.rect(2, 5, 3, 1, m)
        c.put(2, 4, m)
    elif shape == "rod":
        for i in range(7):
            c.put(1 + i, 7 - i, m)
        c.rect(7, 1, 1, 5, d)
    elif shape == "anvil":
        c.rect(0, 2, 8, 2, m)
        c.rect(2, 4, 4, 2, m)
        c.rect(1, 6, 6, 2, d)
    elif shape == "gem":
        for y in range(8):
            w = 4 - abs(y - 3) if y <= 3 else 4 - (y - 3)
            c.rect(4 - w, y, 2 * w, 1, m if y < 4 else d)
    elif shape == "shield":
        c.rect(1, 0, 6, 5, m)
        c.rect(2, 5, 4, 2, m)
        c.rect(3, 7, 2, 1, m)
        c.rect(3, 1, 2, 4, d)
    elif shape == "figure":
        c.rect(2, 0, 4, 3, C(0xF2C49B))
        c.rect(2, 0, 4, 1, d)
        c.rect(1, 3, 6, 5, m)
    elif shape == "slice":
        for y in range(8):
            c.rect(y // 2, y, 8 - y, 1, m)
        c.put(3, 2, d)
        c.put(5, 1, d)
    elif shape == "gun":
        c.rect(0, 3, 8, 2, m)
        c.rect(5, 5, 2, 3, d)
    elif shape == "whistle":
        c.rect(1, 3, 5, 3, m)
        c.rect(6, 3, 2, 1, d)
    elif shape == "phone":
        c.rect(2, 0, 4, 8, m)
        c.rect(3, 1, 2, 5, d)
    elif shape == "paper":
        c.rect(1, 1, 6, 6, m)
        for y in (2, 4):
            c.rect(2, y, 4, 1, d)
    elif shape == "chicken":
        c.rect(1, 3, 5, 4, m)
        c.rect(5, 1, 2, 3, m)
        c.put(7, 2, C(0xF5C542))
        c.put(5, 0, d)
        c.rect(2, 7, 1, 1, C(0xF5C542))
        c.rect(4, 7, 1, 1, C(0xF5C542))
    elif shape == "goggles":
        c.rect(0, 3, 3, 3, m)
        c.rect(5, 3, 3, 3, m)
        c.rect(3, 4, 2, 1, d)
    else:  # box
        c.rect(1, 1, 6, 6, m)
        c.rect(2, 2, 4, 4, d)
    return c.outlined()


# Where each item rides on the hero (local to the hero's feet), cycling so that a few carried
# items do not cover each other. The items do not turn with the hero, so none rides in front of
# his head: the face (about x -0.4 to 0.4, y 1.1 to 1.8) shows whichever way he faces. Low at
# his hips, beside his head, over it (the bag, as a hat) and at his knees.
SLOTS = [(-0.7, 0.45), (0.7, 0.45), (-1.0, 1.3), (1.0, 1.3), (0, 2.5), (-0.35, 0.3), (0.35, 0.3)]


# --- the items' own behaviour (weapons and tools) ------------------------------------------------

def item_behaviour(name):
    """The component type of an item kind, its fields, and what its template adds: components on
    the item's own object and children after its active look. The weapons' volumes are centred on
    the hero (the item container does not turn with the hero), so a swing or a shot reaches both
    sides."""
    if name == "Sword":
        return "CharacterItem_Sword", {"actionDuration": 0.3}, [trigger_box((2.6, 1.6), (0.45, 0))], []
    if name == "SuperSword":
        return "CharacterItem_SuperSword", {}, [trigger_box((2, 3), (1, 1))], []
    if name == "Shotgun":
        return ("CharacterItem_Shotgun", {"actionDuration": 0.4, "shootParticles": 70},
                [trigger_box((6, 1.2), (0.45, 0))],
                [{"name": "Muzzle", "position": [0.9, 0.3],
                  "components": [particles(70, [1, 0.85, 0.4, 1], emitSpread=30)]}])
    if name == "Boomerang":
        return "CharacterItem_Boomerang", {"rotationSpeed": 720}, [], []
    if name == "Bomb":
        # The bomb doubles as a cannonball: a cannon that takes one fires it in the hero's place.
        return "CharacterItem_Bomb", {"bombTemplate": "Items/PlacedBomb"}, [{"type": "CannonballLaunchable"}], []
    if name == "Princess":
        # A cannon that takes her fires her in the hero's place.
        return "CharacterItem", {}, [{"type": "CannonballLaunchable"}], []
    if name == "Shovel":
        return "CharacterItem_Shovel", {"actionDuration": 0.5, "removeControlWhileInUse": True}, [], []
    if name == "Hook":
        return ("CharacterItem_Hook", {"actionDuration": 0.6, "removeControlWhileInUse": True}, [],
                [{"name": "Rope", "components": [{"type": "LineRenderer", "color": [0.78, 0.63, 0.39, 1],
                                                  "sortingOrder": 12}]}])
    if name == "Bag":
        return "CharacterItem_Bag", {}, [], []
    if name == "Pizza":
        return ("CharacterItem_Pizza", {"time": 90, "throwForce": [240, 300],
                                         "rottenPizzaTemplate": "Items/RottenPizza"}, [], [])
    if name == "MrHugs":
        # Nothing on the level's layers blocks a hug: the search line starts at the hero's feet, on
        # the ground.
        # The search starts at the hero, not three units ahead: a minion next to the hero, or
        # about six units ahead (where the hug is picked up), is found.
        return ("CharacterItem_MrHugs", {"removeControlWhileInUse": True, "hearthParticle": "Items/HugHeart",
                                          "collisionMask": 0, "hugOffset": 0, "maxHugDistance": 7}, [], [])
    if name == "Whistle":
        return ("CharacterItem_WhistleOfTime", {"actionDuration": 1, "removeControlWhileInUse": True, "notes": 71},
                [{"type": "AudioSource", "playOnAwake": False}],
                [{"name": "Notes", "position": [0.6, 0.6],
                  "components": [particles(71, [1, 1, 1, 1], count=0, looping=True, duration=1, rateOverTime=4,
                                           startSpeed={"min": 0.5, "max": 1}, emitAngle=90, emitSpread=40)]}])
    if name == "Chicken":
        return "CharacterItem_Chicken", {}, [], []
    if name == "Compass":
        return ("CharacterItem_Compass", {"compassBg": 72, "arrow": 73}, [],
                [{"name": "Dial", "id": 72, "position": [0, 0],
                  "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Items/Compass.png",
                                                                      "pivot": [0.5, 0.5]}, "sortingOrder": 13}],
                  "children": [{"name": "Needle", "id": 73, "components": [
                      {"type": "LineRenderer", "useWorldSpace": False, "points": [[0, 0, 0], [0.4, 0, 0]],
                       "color": [0.78, 0.19, 0.23, 1], "sortingOrder": 14}]}]}])
    if name == "Map":
        return "CharacterItem_Map", {}, [], []
    if name == "TetraGem":
        return "CharacterItem_TetraGem", {}, [], []
    return "CharacterItem", {}, [], []


def item_template(number, name, weighs):
    x, y = SLOTS[(number - 1) % len(SLOTS)]
    image = "Sprites/Items/%s.png" % name
    kind, fields, components, children = item_behaviour(name)
    item = {"type": kind, "itemType": name, "displayPosition": [x, y], "hasWeight": weighs}
    item.update(fields)
    return {
        "name": name,
        "components": [
            {"type": "SpriteRenderer", "sprite": {"image": image, "pivot": [0.5, 0.5]}, "sortingOrder": 11},
            item,
        ] + components,
        # The active look: the item held out in front while it is in use.
        "children": [
            {"name": "Active", "position": [0.6, 0.3],
             "components": [{"type": "SpriteRenderer", "sprite": {"image": image, "pivot": [0.5, 0.5]},
                             "sortingOrder": 12}]},
        ] + children,
    }


def rotten_pizza():
    return {"name": "Rotten Pizza",
            "components": [{"type": "Rigidbody2D", "gravityScale": 2, "angularDrag": 1},
                           {"type": "CircleCollider2D", "radius": 0.25},
                           {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Items/Pizza.png", "pivot": [0.5, 0.5]},
                            "color": [0.55, 0.7, 0.35, 1], "sortingOrder": 6}]}


def hug_heart():
    return {"name": "Hug Heart", "components": [
        {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Heart.png", "pivot": [0.5, 0.5]},
         "sortingOrder": 40}]}


def placed_bomb():
    """The bomb the item places against a boulder: it pulses, then bursts with a bang."""
    blast = particles(0, [1, 0.7, 0.25, 1], count=24, startSpeed={"min": 2, "max": 6})
    del blast["id"]
    return {"name": "Placed Bomb", "components": [
        {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Items/Bomb.png", "pivot": [0.5, 0]}, "sortingOrder": 6},
        blast,
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "Bomb", "pitchRange": [0.8, 1.2]}]}


def draw_items():
    os.makedirs(ITEM_TEMPLATES, exist_ok=True)
    for number, (name, main, detail, shape, weighs) in enumerate(ITEMS, start=1):
        art.save(ITEM_ART, name, item_picture(shape, main, detail))
        art.write_json(os.path.join(ITEM_TEMPLATES, name + ".json"), with_sounds(item_template(number, name, weighs)))
    art.write_json(os.path.join(ROOT, "Items", "RottenPizza.json"), rotten_pizza())
    art.write_json(os.path.join(ROOT, "Items", "HugHeart.json"), hug_heart())
    art.write_json(os.path.join(ROOT, "Items", "PlacedBomb.json"), with_sounds(placed_bomb()))


def with_sounds(template):
    """A template whose sound-playing components hold their clips (see audio_clips.give_sounds)."""
    audio_clips.give_sounds(template["objects"] if "objects" in template else [template], *SOUND_IDS)
    return template


# --- the level's own pieces --------------------------------------------------------------------

def exclamation():
    c = art.Canvas(3, 8)
    c.rect(1, 0, 1, 5, C(0xFFD54F))
    c.rect(1, 6, 1, 2, C(0xFFD54F))
    return c.outlined()


def heart():
    c = art.Canvas(7, 6)
    red, shine = C(0xE84A5F), C(0xFFB3C1)
    for y, (x0, x1) in enumerate([(0, 2), (0, 6), (0, 6), (1, 5), (2, 4), (3, 3)]):
        c.rect(x0, y, x1 - x0 + 1, 1, red)
    c.rect(3, 0, 1, 1, art.NONE)
    c.put(1, 1, shine)
    return c.outlined()


def dig_patch():
    """Loose earth with a few stones: soft ground a shovel digs into."""
    c = art.Canvas(16, 4)
    for y in range(4):
        for x in range(16):
            h = art.scatter(x, y + 90)
            c.put(x, y, art.DIRT_LIGHT if h % 3 else art.DIRT)
    for x in (3, 9, 13):
        c.put(x, 1, art.STONE)
    return c


def bed(sleeping):
    """The hero's bed, seen from the side: a wooden frame with its pillow and blanket, and, when
    he is in it, the hero's sleeping head on the pillow and his shape under the blanket."""
    c = art.Canvas(24, 12)
    c.rect(0, 2, 2, 10, art.WOOD_DARK)     # headboard
    c.rect(22, 5, 2, 7, art.WOOD_DARK)     # footboard
    c.rect(0, 8, 24, 2, art.WOOD)          # frame
    c.rect(2, 10, 1, 2, art.WOOD_DARK)     # legs
    c.rect(21, 10, 1, 2, art.WOOD_DARK)
    c.rect(2, 6, 20, 2, C(0xF4EEDC))       # mattress
    c.rect(2, 4, 5, 2, C(0xFFFFFF))        # pillow
    blanket, fold = C(0x3B5BD9), C(0x2A44A8)
    if sleeping:
        c.rect(3, 1, 4, 4, C(0xF2C49B))    # head
        c.rect(3, 0, 4, 2, C(0x8A5A34))    # hair
        c.rect(7, 4, 15, 3, blanket)       # the body under the blanket
        c.rect(8, 3, 9, 1, blanket)
        c.rect(7, 4, 1, 3, fold)
    else:
        c.rect(9, 5, 13, 2, blanket)       # thrown back
        c.rect(9, 5, 1, 2, fold)
    return c.outlined()


def warning_sign():
    c = art.Canvas(12, 14)
    c.rect(5, 6, 2, 8, art.WOOD_DARK)
    for y in range(7):
        w = y + 1
        c.rect(6 - w, y, 2 * w, 1, C(0xF5C542))
    c.rect(5, 2, 2, 3, art.OUTLINE)
    c.rect(5, 5, 2, 1, C(0xF5C542))
    return c


# --- what the hero's items act on in the level (pots, rupees, the shrine of the super form) ---------

def pot():
    c = art.Canvas(8, 8)
    clay, dark = C(0xC07A48), C(0x7E4A2A)
    for y in range(8):
        w = (2, 3, 4, 4, 4, 4, 3, 2)[y]
        c.rect(4 - w, y, 2 * w, 1, clay)
    c.rect(2, 0, 4, 1, dark)
    c.rect(1, 5, 6, 1, dark)
    return c.outlined()


def rupee():
    c = art.Canvas(4, 6)
    green, light = C(0x3BB273), C(0xA8E6C1)
    for y, (x0, x1) in enumerate([(1, 2), (0, 3), (0, 3), (0, 3), (0, 3), (1, 2)]):
        c.rect(x0, y, x1 - x0 + 1, 1, green)
    c.rect(1, 1, 1, 3, light)
    return c.outlined()


# --- the pictures of the level's world: the cannon, rocks, the pedestal, the minion --------------

def cannon_picture():
    c = art.Canvas(16, 12)
    iron, dark, wood = C(0x4F5866), C(0x2A2A3A), art.WOOD
    for y in range(4, 9):
        c.rect(2, y, 12, 1, iron)
    c.rect(13, 3, 3, 7, dark)
    c.rect(3, 9, 8, 3, wood)
    for x in (3, 9):
        c.rect(x, 10, 2, 2, art.WOOD_DARK)
    return c.outlined()


def rock_picture():
    c = art.Canvas(8, 8)
    for y in range(8):
        for x in range(8):
            if art.in_ellipse(x, y, 3.5, 3.5, 3.8, 3.6):
                c.put(x, y, art.STONE_LIGHT if (x + y) < 5 else art.STONE if art.scatter(x, y) % 4 else art.STONE_DARK)
    return c.outlined()


def pedestal_picture(lit=False):
    """The whistle pedestal; lit, its gem glows and a flame burns on its top."""
    c = art.Canvas(12, 14)
    c.rect(1, 11, 10, 3, art.STONE_DARK)
    c.rect(3, 3, 6, 8, art.STONE)
    c.rect(2, 1, 8, 2, art.STONE_LIGHT)
    if lit:
        c.rect(4, 4, 4, 5, C(0xFFF3B8))
        c.rect(5, 5, 2, 3, C(0xFFD54F))
        c.rect(5, 0, 2, 1, C(0xFF9A3C))
        c.rect(4, 1, 4, 1, C(0xFFD54F))
    else:
        c.rect(5, 5, 2, 3, C(0x6B5A2A))
    return c.outlined()


def pedestal_animator():
    """Unlit and lit looks of the whistle pedestal, switched by its "Activated" bool."""
    folder = os.path.join(ROOT, "Data", "Pedestal")
    for name, image in (("Unlit", "Pedestal"), ("Lit", "PedestalLit")):
        art.write_json(os.path.join(folder, name + ".json"), {
            "type": "AnimationClip", "name": name, "frameRate": 1, "loop": True,
            "frames": [{"image": "Sprites/Gameplay/%s.png" % image, "pivot": [0.5, 0]}]})
    art.write_json(os.path.join(folder, "PedestalAnimator.json"), {
        "type": "AnimatorController", "name": "Pedestal", "defaultState": "Unlit",
        "states": [{"name": "Unlit", "clip": "Data/Pedestal/Unlit"}, {"name": "Lit", "clip": "Data/Pedestal/Lit"}],
        "parameters": [{"name": "Activated", "parameterType": "Bool"}, {"name": "Broken", "parameterType": "Bool"}],
        "transitions": [
            {"from": "Unlit", "to": "Lit", "conditions": [{"mode": "If", "parameter": "Activated"}]},
            {"from": "Lit", "to": "Unlit", "conditions": [{"mode": "IfNot", "parameter": "Activated"}]}]})


def minion_picture():
    c = art.Canvas(10, 14)
    skin, cloth = C(0x8BC34A), C(0x5E35B1)
    c.rect(2, 0, 6, 5, skin)
    c.put(3, 2, art.OUTLINE)
    c.put(6, 2, art.OUTLINE)
    c.rect(1, 5, 8, 7, cloth)
    c.rect(2, 12, 2, 2, cloth)
    c.rect(6, 12, 2, 2, cloth)
    return c.outlined()


def level_world(L):
    """The world objects the hero's items act on, each region's own, under the tile manager that
    knows the level's tiles, among them the dirt over the compass that the shovel digs, and the
    cover over the caves."""
    dig = particles(DIG_PARTICLES_ID, [0.66, 0.45, 0.29, 1], count=12, startSpeed={"min": 2, "max": 4},
                    gravity=[0, -15])
    tiles = {"name": "Tiles", "components": [
        {"type": "TilemapManager", "solidGroundTilemap": TERRAIN_ID, "removableTilemap": DIRT_ID,
         "digParticles": DIG_PARTICLES_ID, "inTileDigEffectPosition": [0.5, 1],
         "transparentCoversTilemap": caves.COVERS_ID}],
        "children": [{"name": "Dig Particles", "components": [dig]}]}
    return {"name": "Level World", "children": [tiles] + regions.place("world", L)}


# --- what changes with the slot's progress, and the cheat words ----------------------------------

CHEATS = [  # (word, action of the cheat actions)
    ("ZUBRA", "UnlockZubraSkin"),
    ("MORSK", "UnlockMorskSkin"),
    ("NORMAL", "RestoreDefaultSkin"),
    ("GOTTA-GO-FAST", "GottaGoFast"),
    ("NAMES", "UnlockAllCharacterNameCustomization"),
]


def progress_pieces(L):
    """The cheat listener and its actions, and the level objects of each region that follow the
    slot's progress."""
    actions_id = 900
    return [
        {"name": "Cheat Actions", "id": actions_id, "components": [{"type": "CheatActions"}]},
        {"name": "Cheat Codes", "components": [{
            "type": "CheatCodes", "maxBufferCapacity": max(len(word) for word, _ in CHEATS),
            "cheatCodes": [{"code": word, "action": {"calls": [{"target": actions_id, "method": method}]}}
                           for word, method in CHEATS]}]},
    ] + regions.place("progress", L)


def draw_level_pieces():
    art.save(LEVEL_ART, "Pot", pot())
    art.save(LEVEL_ART, "Rupee", rupee())
    art.save(LEVEL_ART, "Exclamation", exclamation())
    art.save(LEVEL_ART, "DigPatch", dig_patch())
    art.save(LEVEL_ART, "Warning", warning_sign())
    art.save(LEVEL_ART, "Heart", heart())
    art.save(LEVEL_ART, "Cannon", cannon_picture())
    art.save(LEVEL_ART, "Rock", rock_picture())
    art.save(LEVEL_ART, "Pedestal", pedestal_picture())
    art.save(LEVEL_ART, "PedestalLit", pedestal_picture(lit=True))
    pedestal_animator()
    art.save(LEVEL_ART, "Minion", minion_picture())
    art.save(LEVEL_ART, "Bed", bed(False))
    art.save(LEVEL_ART, "BedSleeping", bed(True))
    caves.draw_art(LEVEL_ART)
    lever_hall.draw_art(LEVEL_ART)
    sanctuary.draw_art(LEVEL_ART)
    outdoors.draw_art(LEVEL_ART)
    castle.draw_art(LEVEL_ART)
    yard.draw_art(LEVEL_ART)
    keep.draw_art(LEVEL_ART)


# --- the hero of a run -------------------------------------------------------------------------

def gameplay_hero():
    """The test level's hero with the run's parts: the Hero component beside the character, its
    body collider, scripted input, items container, exclamation mark, particles and the
    first-time-user steps. No breath: the pool's ending is a minute of swimming."""
    with open(os.path.join(art.content.SOURCE, "Characters", "Hero.json")) as f:
        hero = json.load(f)
    hero["components"] = [c for c in hero["components"] if c["type"] != "Breath"]
    # The run has no kit power-ups: its hero does without their manager.
    hero["children"] = [c for c in hero["children"] if c["name"] != "Power Ups"]
    for c in hero["components"]:
        if c["type"] == "CharacterHealth":
            c["id"] = 50
            # A death without an ending (none in this level) brings the hero back at the flag,
            # after the time an ending's hand-over takes.
            c["deathActions"] = [{"actionType": "RESPAWN", "delay": 3}]
            c["gameOverActions"] = [{"actionType": "RELOAD_SCENE", "delay": 3}]
    # The hero reads the keys and pads, then the on-screen touch controls (put last by the
    # installer), through one combined input.
    for c in hero["components"]:
        if c["type"] == "Character":
            c["input"] = 60
    wrapper = next(i for i, c in enumerate(hero["components"]) if c["type"] == "RemapInputWrapper")
    hero["components"].insert(wrapper, {"type": "MultiInput", "id": 60, "inputs": [2]})
    hero["components"] += [
        dict({"type": "UIInput"}, **touch_layout.input_paths(TOUCH_PATH)),
        {"type": "MultiInputInstaller"},
    ]
    hero["components"] += [
        {"type": "BoxCollider2D", "id": 30, "isTrigger": True, "size": [0.7, 1.7], "offset": [0, 0.9]},
        {"type": "AutomaticInput", "id": 31},
        {"type": "Hero", "manualInput": 60, "automaticInput": 31, "exclamationMark": 40,
         "hurtParticles": "Characters/Hero/HurtParticles", "blockParticles": "Characters/Hero/HurtParticles",
         "itemCollectedParticles": 41, "bounceDummyTemplate": "Characters/Hero/HeroBounceDummy",
         "SuperBounceDummyTemplate": "Characters/Hero/HeroBounceDummy",
         "horizontalBounceForce": 6, "verticalBounceForce": 8, "maxBounceTime": 1,
         "KilledByMinionLauncher": 42, "FTUXPickupItem": 43, "FTUXUseItem": 44, "jumpAudioSource": 45,
         "mainCollider": 30},
        {"type": "ParticleEffects", "splashWater": 46, "inWater": 47},
        # The cannon's hold on the hero: a stand-in hops into the cannon while the hero is hidden.
        {"type": "HeroLaunchable", "dummy": 51},
    ]
    # The stand-in that hops into a cannon wears the hero's skin too.
    for c in hero["components"]:
        if c["type"] == "SkinComponent":
            c["skinnedSpriteRenderers"] = c["skinnedSpriteRenderers"] + [52]
    # The super form's blade rides on the art, which turns with the hero; it is off until a slash.
    for child in hero["children"]:
        if child["name"] == "Art":
            blade = item_template(27, "SuperSword", False)
            blade["name"] = "SuperSword"
            blade["position"] = [0.4, 0]
            blade["children"] = []
            blade["components"] = [c for c in blade["components"] if c["type"] != "SpriteRenderer"]
            child.setdefault("children", []).append(blade)
    # The run's hero plays the game's sounds: each placeholder tone of the shared hero becomes a
    # sound effect over a source holding its clip (the jump's source is the one the hero pitches).
    for child in hero["children"]:
        if child["name"] == "Sounds":
            for sound in child["children"]:
                tones = [c for c in sound["components"] if c["type"] == "ToneSound"]
                rest = [c for c in sound["components"] if c["type"] != "ToneSound"]
                source = {"type": "AudioSource", "clip": audio_clips.EFFECTS[HERO_SOUNDS[sound["name"]]],
                          "playOnAwake": False}
                if sound["name"] == "Jump":
                    source["id"] = 45
                sound["components"] = [source] + rest + [{"type": "SoundEffect", "id": t["id"]} for t in tones]
            child["children"] += [
                {"name": "Heal", "components": [
                    {"type": "AudioSource", "id": 53, "clip": audio_clips.EFFECTS["Heal"], "playOnAwake": False}]},
                {"name": "Heavy Landing", "components": [
                    {"type": "AudioSource", "id": 54, "clip": audio_clips.EFFECTS["HeavyLanding"],
                     "playOnAwake": False}]},
            ]
    for c in hero["components"]:
        if c["type"] == "Hero":
            c["healSound"] = 53
            c["heavyLandingSound"] = 54
    # The on-screen controls that the hero's touch input reads: a screen canvas of their own, in
    # the hero's file so that the touch input can name its buttons.
    hero["children"].append(touch_controls())
    hero["children"] += [
        {"name": "Items", "position": [0, 0]},
        # The super form's headbutt: a thin trigger over the head, off until the hero turns into
        # the super form; what it touches above is broken.
        {"name": "Headbutts", "position": [0, 0],
         "components": [{"type": "BoxCollider2D", "isTrigger": True, "enabled": False, "size": [0.5, 0.3],
                         "offset": [0, 1.95]},
                        {"type": "SuperViriHeadbutts"}]},
        # The hero's stand-in for the hop into a cannon: its airborne frame, hidden until loaded.
        {"name": "Cannon Dummy", "id": 51, "active": False,
         "components": [{"type": "SpriteRenderer", "id": 52,
                         "sprite": {"image": "Sprites/Hero/Hero.png", "rect": [0, 64, 16, 16], "pivot": [0.5, 0],
                                    "name": art.hero_frame_name("Airborne", 0)},
                         "sortingOrder": 4}]},
        {"name": "Exclamation", "id": 40, "active": False, "position": [0, 2.4],
         "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Exclamation.png",
                                                               "pivot": [0.5, 0]}, "sortingOrder": 30}]},
        {"name": "Collect Particles", "position": [0, 1],
         "components": [{"type": "ParticleSystem", "id": 41, "playOnAwake": False, "looping": False,
                         "duration": 0.4, "rateOverTime": 0, "bursts": [{"time": 0, "count": 12}],
                         "startLifetime": {"min": 0.3, "max": 0.6}, "startSpeed": {"min": 2, "max": 4},
                         "startSize": {"min": 0.125, "max": 0.25}, "startColor": [1, 0.95, 0.6, 1],
                         "simulationSpace": "World", "sortingOrder": 25}]},
        {"name": "Splash", "position": [0, 0.5],
         "components": [{"type": "ParticleSystem", "id": 46, "playOnAwake": False, "looping": False,
                         "duration": 0.3, "rateOverTime": 0, "bursts": [{"time": 0, "count": 10}],
                         "emitAngle": 90, "emitSpread": 60, "gravity": [0, -20],
                         "startColor": [0.75, 0.9, 1, 1], "simulationSpace": "World", "sortingOrder": 25}]},
        {"name": "Bubbles", "position": [0.3, 1.6],
         "components": [{"type": "ParticleSystem", "id": 47, "playOnAwake": False, "rateOverTime": 2,
                         "startSpeed": {"min": 0.5, "max": 1}, "emitAngle": 90, "emitSpread": 20,
                         "startColor": [0.85, 0.95, 1, 1], "sortingOrder": 25}]},
        # The hearts above the hero: a small world canvas (a canvas unit is a pixel), whose row of
        # hearts shows when the health changes and mirrors the hero's facing. The canvas's own
        # rectangle places its object, so a plain object above the head carries it.
        {"name": "Health Anchor", "position": [0, 2.4], "children": [
        {"name": "Health Canvas", "scale": [0.125, 0.125, 1],
         "components": [{"type": "RectTransform", "sizeDelta": [32, 10]},
                        {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 40}],
         "children": [
             {"name": "Health",
              "components": [{"type": "RectTransform", "sizeDelta": [32, 10]},
                             {"type": "CanvasGroup", "alpha": 0},
                             {"type": "HealthDisplay", "characterHealth": 50}],
              "children": [
                  {"name": "Hearts", "components": [{"type": "RectTransform", "sizeDelta": [32, 10]}],
                   "children": [
                       {"name": "Heart %d" % (i + 1),
                        "components": [{"type": "RectTransform", "anchoredPosition": [-9 + 9 * i, 0],
                                        "sizeDelta": [7, 6]},
                                       {"type": "UIImage", "sprite": "Sprites/Gameplay/Heart.png"}]}
                       for i in range(3)]}]}]}]},
        # The ending of a death by a plain enemy.
        {"name": "Killed By Minion", "components": [{"type": "EndLauncher", "id": 42, "ending": "KilledByMinion"}]},
        {"name": "FTUX Pickup", "components": [{"type": "FTUXComponent", "id": 43, "eventType": "PickupItem"}]},
        {"name": "FTUX Use", "components": [{"type": "FTUXComponent", "id": 44, "eventType": "UseItem"}]},
    ]
    return hero


def bounce_dummy(skinned=False):
    """The body thrown in the hero's place when something knocks it away: the hero's hurt frame on
    a round body that bounces off the ground. The run's hero throws one in his skin; the plain one
    serves the level's other throwers and the pieces' tests, which know nothing of skins."""
    renderer = {"type": "SpriteRenderer",
                "sprite": {"image": "Sprites/Hero/Hero.png", "rect": [0, 96, 16, 16], "pivot": [0.5, 0],
                           "name": art.hero_frame_name("Hurt", 0)}, "sortingOrder": 10}
    components = [{"type": "Rigidbody2D", "gravityScale": 3, "angularDrag": 1},
                  {"type": "CircleCollider2D", "radius": 0.45, "offset": [0, 0.5]}, renderer]
    if skinned:
        renderer["id"] = 1
        components.append({"type": "SkinComponent", "skinnedSpriteRenderers": [1]})
    return {"name": "Bounce Dummy", "components": components}


def hurt_particles():
    return {
        "name": "Hurt Particles",
        "components": [{"type": "ParticleSystem", "looping": False, "duration": 0.3, "rateOverTime": 0,
                        "bursts": [{"time": 0, "count": 8}], "startLifetime": {"min": 0.2, "max": 0.4},
                        "startSpeed": {"min": 2, "max": 5}, "startColor": [0.72, 0.2, 0.23, 1],
                        "gravity": [0, -15], "simulationSpace": "World", "sortingOrder": 26}],
    }


# --- the level ---------------------------------------------------------------------------------

# What lies in the level, gathered from its regions (tools/gameplay_level/), left to right.
GROUND = regions.gather("GROUND")
TILE_BRIDGES = regions.gather("TILE_BRIDGES")
SLOPES = regions.gather("SLOPES")
WALLS = regions.gather("WALLS")
PLATFORMS = regions.gather("PLATFORMS")
LADDERS = regions.gather("LADDERS")
POOLS = regions.gather("POOLS")
SPIKES = regions.gather("SPIKES")
# Items lying in the level: (kind, x, y).
LOOSE_ITEMS = regions.gather("LOOSE_ITEMS")
ENEMIES = regions.gather("ENEMIES")
HERO_START = start.HERO_START
# The camera's rooms, each region's own: (term, x0, x1, y0, y1, English name, Spanish name).
ROOMS = regions.gather("ROOMS")


def tile_grid():
    w, h = WIDTH, TOP - BOTTOM
    solid = [[False] * w for _ in range(h)]
    terrain = [[-1] * w for _ in range(h)]
    decor = [[-1] * w for _ in range(h)]
    front = [[-1] * w for _ in range(h)]

    def cell(y):
        return int(math.floor(y)) - BOTTOM

    # Tile bridges are ground tiles whose collider their region places (it goes when they break).
    for x0, y0, x1, y1 in GROUND + TILE_BRIDGES:
        for x in range(x0, x1):
            for y in range(cell(y0), cell(y1)):
                solid[y][x] = True
                terrain[y][x] = art.T_DIRT0 + art.scatter(x, y) % 2
    for x0, x1, y0, y1 in SLOPES:
        up = y1 > y0
        for i in range(x1 - x0):
            x = x0 + i
            step = i if up else (x1 - x0 - 1 - i)
            base = min(y0, y1) + step // 2
            for y in range(cell(BOTTOM), cell(base)):
                solid[y][x] = True
                terrain[y][x] = art.T_DIRT0 + art.scatter(x, y) % 2
            terrain[cell(base)][x] = (art.T_SLOPE_UP_LOW if up else art.T_SLOPE_DOWN_LOW) + (step % 2)
    for y in range(h):
        for x in range(w):
            open_above = y + 1 >= h or (not solid[y + 1][x] and terrain[y + 1][x] == -1)
            if terrain[y][x] in (art.T_DIRT0, art.T_DIRT1) and open_above:
                terrain[y][x] = art.T_GRASS0 + art.scatter(x, 3) % 2
    for x0, y0, x1, y1 in WALLS:
        for x in range(x0, x1):
            for y in range(cell(y0), cell(y1)):
                terrain[y][x] = art.T_BRICK0 + (y % 2)
    for x0, x1, y in PLATFORMS:
        for x in range(x0, x1):
            terrain[cell(y) - 1][x] = art.T_PLANK
    for x, y0, y1, _ in LADDERS:
        for y in range(cell(y0), cell(y1)):
            decor[y][x] = art.D_LADDER
    for x0, x1 in SPIKES:
        for x in range(x0, x1):
            decor[cell(0)][x] = art.D_SPIKES
    for x0, x1, top in POOLS:
        for x in range(x0, x1):
            for y in range(cell(BOTTOM), cell(top) + 1):
                if terrain[y][x] == -1 or terrain[y][x] in (art.T_SLOPE_DOWN_LOW, art.T_SLOPE_DOWN_HIGH):
                    front[y][x] = art.F_WATER_TOP if y == cell(top) else art.F_WATER
                elif terrain[y][x] in (art.T_GRASS0, art.T_GRASS1) and y <= cell(top):
                    front[y][x] = art.F_WATER_TOP if y == cell(top) else art.F_WATER
    return terrain, decor, front


def tilemap_object(name, grid, tiles, order):
    return {
        "name": name,
        "position": [0, BOTTOM, 0],
        "components": [
            {"type": "Tilemap", "width": WIDTH, "height": len(grid),
             "tileSet": ["Sprites/TestLevel/%s.png" % t for t in tiles], "tiles": [v for row in grid for v in row]},
            {"type": "TilemapRenderer", "sortingOrder": order},
        ],
    }


def enemies():
    return {"name": "Enemies", "children": [{"template": t, "name": name, "position": [x, y]}
                                            for t, name, x, y in ENEMIES]}



def level_scene():
    L = art.layers()
    terrain, decor, front = tile_grid()
    objects = [
        {"name": "EventController", "components": [{"type": "SimpleEventController"}]},
        {"name": "GlobalUpdate", "components": [{"type": "GlobalUpdate"}]},
        {"name": "LocalizationParameters", "components": [{"type": "GlobalLocalizationParameters"}]},
        # The UI's keys: the arrows move between the narration box's options and Return takes one.
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        # The kit's level manager: where a dead hero comes back; every run starts at the default
        # point (the whistle's respawn is the run director's own).
        {"name": "LevelManager", "components": [
            {"type": "LevelManager", "loadOnAwake": True, "saveOnChange": True, "resetOnGameOver": True,
             "clearRespawnPointsOnAwake": True}]},
        # The director comes before the camera in the file; its first frame still comes after the
        # camera control's, by their execution orders, so the run's opening finds the camera ready.
        {"name": "GameplayDirector",
         "components": [{"type": "GameplayDirector", "input": "Hero", "pauseMenu": pause_menu.CONTROLLER,
                         "cameraZone": ROOM_LABEL_ID},
                        {"type": "FTUXComponent", "eventType": "GameplayLoaded"},
                        {"type": "GameplayEventBootstrapper"}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [HERO_START[0], 6, -10],
         "components": [
             {"type": "Camera", "backgroundColor": [round(c / 255, 4) for c in art.SKY[:3]] + [1]},
             {"type": "CameraRig", "initialTargets": [{"target": "Hero"}], "offset": [0, 2.5],
              "horizontalSmoothness": 0.15, "verticalSmoothness": 0.3, "snapToPixels": True},
             {"type": "CameraBoundaries", "useLeftBoundary": True, "leftBoundary": 0, "useRightBoundary": True,
              "rightBoundary": WIDTH, "useBottomBoundary": True, "bottomBoundary": BOTTOM,
              "useTopBoundary": True, "topBoundary": TOP},
             # The view stays inside the room the hero is in; a move into the next room glides there.
             {"type": "CameraRooms", "rooms": camera_rooms()},
             # The cannon's shot shakes the view with the first preset.
             {"type": "CameraShaker", "presets": [
                 {"name": "CannonShot", "strength": [0.25, 0.25], "duration": 0.35, "vibrato": 25}]},
             # The screen starts closed: the run director's opening opens it, from the top and the
             # bottom to the edges; leaving the run closes it the same way.
             {"type": "ScreenTransition", "style": "Shutter", "durationExit": 0.5, "durationEnter": 0.4},
             # The bars that close in while a cinematic plays.
             {"type": "LetterboxController"},
             # Serves the run's camera requests: the screen's closes and opens, shakes.
             {"type": "CameraController"},
             # The looks of the ambiences and of the palette chosen in the options.
             {"type": "ColorGrading"},
             {"type": "Bloom", "intensity": 0},
         ]},
    ]
    # A layer sits at (camera - offset) x weight / orthographic size; each offset puts its layer
    # where it is drawn when the camera is where it starts (on the hero, raised by the rig's offset).
    camera_start = (HERO_START[0], HERO_START[1] + 2.5)
    sky = {"name": "Sky", "position": [HERO_START[0] + 14, 0],
           "children": [
               art.sprite("Sun", "Sun", (0, 13), -90, (0.5, 0.5)),
               art.sprite("Cloud1", "Cloud0", (-24, 12.5), -80, (0.5, 0.5),
                          [{"type": "Drift", "speed": 0.3, "wrapAt": 32}]),
               art.sprite("Cloud2", "Cloud1", (-8, 14.5), -80, (0.5, 0.5),
                          [{"type": "Drift", "speed": 0.5, "wrapAt": 32}]),
           ]}
    objects.append(sky)
    objects.append({"name": "Backgrounds", "components": [{"type": "Parallax", "layers": [
        {"layer": "Sky", "weight": 11.25,
         "offset": [camera_start[0] - sky["position"][0], camera_start[1] - sky["position"][1]]},
    ]}]})
    # Each region's far scenery, between the sky and the level.
    objects.append(backdrops.objects({name: height for name, (height, _) in draw_backdrops.PICTURES.items()}))
    objects.append(tilemap_object("Terrain", terrain, art.TERRAIN_TILES, -10))
    objects[-1]["components"][0]["id"] = TERRAIN_ID  # the tile manager's solid ground
    objects.append(tilemap_object("Decor", decor, art.DECOR_TILES, -12))
    objects.append(tilemap_object("Water", front, art.FRONT_TILES, 20))

    colliders = []
    for i, (x0, y0, x1, y1) in enumerate(GROUND):
        colliders.append(art.box("Ground %d" % (i + 1), L["Ground"], ((x0 + x1) / 2, (y0 + y1) / 2),
                                 (x1 - x0, y1 - y0)))
    for i, (x0, x1, y0, y1) in enumerate(SLOPES):
        pts = [[x0, BOTTOM], [x1, BOTTOM], [x1, y1], [x0, y0]]
        colliders.append({"name": "Slope %d" % (i + 1), "layer": L["Ground"],
                          "components": [{"type": "PolygonCollider2D", "points": pts}]})
    for i, (x0, y0, x1, y1) in enumerate(WALLS):
        colliders.append(art.box("Wall %d" % (i + 1), L["Ground"], ((x0 + x1) / 2, (y0 + y1) / 2),
                                 (x1 - x0, y1 - y0), tag="Wall"))
    for i, (x0, x1, y) in enumerate(PLATFORMS):
        colliders.append(art.box("Platform %d" % (i + 1), L["Platforms"], ((x0 + x1) / 2, y - 0.25),
                                 (x1 - x0, 0.5)))
    for i, (x, y0, _, top) in enumerate(LADDERS):
        colliders.append(art.box("Ladder %d" % (i + 1), L["Ladders"], (x + 0.5, (y0 + top) / 2), (0.5, top - y0),
                                 trigger=True))
    for i, (x0, x1, top) in enumerate(POOLS):
        colliders.append(art.box("Pool" if i == 0 else "Pool %d" % (i + 1), L["Water"], ((x0 + x1) / 2, (top - 6) / 2),
                                 (x1 - x0, top + 6), trigger=True, extra=[{"type": "Water"}]))
    objects.append({"name": "Level", "children": colliders})

    # The endings placed in the level.
    objects.append({"name": "Endings", "children": regions.place("endings", L)})

    items = []
    for kind, x, y in LOOSE_ITEMS:
        items.append({"name": kind, "layer": L["Triggers"], "position": [x, y + 0.6],
                      "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Items/%s.png" % kind,
                                                                             "pivot": [0.5, 0.5]}, "sortingOrder": 5},
                                     {"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 0.8]},
                                     {"type": "TreasurePickup", "item": kind},
                                     {"type": "Bob", "height": 0.15}]})
    objects.append({"name": "Items", "children": items})
    objects.append({"name": "Item Uses", "children": regions.place("item_uses", L)})
    objects.append({"name": "Progress", "children": progress_pieces(L)})
    objects.append(level_world(L))

    objects.append({"name": "Scenery", "children": regions.place("scenery", L)})
    objects.append({"name": "Cinematics", "children": regions.place("cinematics", L)})
    objects.extend(run_start_block())
    objects.append(hints_block(L))
    objects.append(enemies())
    objects.append(final_ending_block())
    # What each region places at the top of the scene.
    objects.extend(regions.place("objects", L))
    # The run's music: the director plays what the ambience areas ask for as the hero's
    # triggerer finds him inside one after another.
    objects.append({"name": "Music", "components": [
        {"type": "AudioSource", "playOnAwake": False, "volume": 0.6, "outputGroup": "Music"},
        {"type": "AudioLowPassFilter"},
        {"type": "MusicDirector"},
    ]})
    objects.append({"name": "Ambience", "components": [{"type": "AmbientManager"}]})
    objects.append({"name": "Ambience Areas", "children": ambience_areas(L)})
    objects.append(camera_zones())
    objects.append({"template": "Characters/GameplayHero", "name": "Hero", "position": list(HERO_START)})
    objects.append(run_hud())
    objects.extend(pause_menu.pizza_timer_objects())
    objects.extend(pause_menu.pause_menu_objects())
    objects.append({"name": "Game Panel", "components": [{"type": "GamePanel", "zonePanelHeight": 0}]})
    objects.append(make_luts.resource_initializer())
    point_portals_at_rooms(objects)
    objects.append(ending_points(objects))
    return {"objects": objects}


# --- where each ending happens --------------------------------------------------------------------

ENDINGS = [name for name, value in content.enumeration("services/util/SharedTypes.hpp", "EndingTypes") if value > 0]
# Fields of the level's pieces that name the ending they launch.
ENDING_FIELDS = ("ending", "stabEndingType", "hugEndingType", "shotgunEndingType", "endingOnExplode",
                 "endingAfterWaitForSleep")
# Pieces whose ending is their own rather than a field of theirs.
OWN_ENDINGS = {"PotManager": ["DestroyAllPots"], "Cannon": ["FaultyCannonShot"],
               "SpikesManager": ["WrongLever", "WrongLever2"], "TrollSpikes": ["TriggerTrollSpikes"],
               "SacrificeAltar": ["SacrificePrincess"]}


def ending_places(objects, origin=(0, 0), found=None):
    """The first place in the level (x, y) of each ending a piece of it launches."""
    found = {} if found is None else found
    for o in objects:
        p = o.get("position", [0, 0])
        at = (origin[0] + p[0], origin[1] + p[1])
        # A group without a place of its own (a manager over its pieces) is where its first piece is.
        first = next((c["position"] for c in o.get("children", []) if "position" in c), [0, 0])
        where = at if "position" in o else (at[0] + first[0], at[1] + first[1])
        for c in o.get("components", []):
            named = [c[f] for f in ENDING_FIELDS if isinstance(c.get(f), str)] + OWN_ENDINGS.get(c.get("type"), [])
            for ending in named:
                # A launcher at the origin is a bare object that some other piece calls.
                if ending in ENDINGS and where != (0, 0):
                    found.setdefault(ending, where)
        ending_places(o.get("children", []), at, found)
    return found


def ending_points(objects):
    """One marker per ending, in ending order (the marker of ending v is child v - 1), at the place of
    the piece that launches it: the compass and the hint list point there. An ending with no piece
    in the level (the hero's own, the enemies', the items') has no place to point at."""
    places = ending_places(objects)
    markers = []
    for ending in ENDINGS:
        marker = {"type": "EndingPositionMarker", "endingType": ending}
        if ending not in places:
            marker["undefindedPosition"] = True
        x, y = places.get(ending, (0, 0))
        markers.append({"name": ending, "position": [round(x, 4), round(y, 4)], "components": [marker]})
    return {"name": "Ending Points", "components": [{"type": "EndingPointsManager"}], "children": markers}


# --- the on-screen touch controls ----------------------------------------------------------------

TOUCH_NAME = "Touch Controls"
# Paths in the hero's file start at its root object.
TOUCH_PATH = "Hero/" + TOUCH_NAME


def touch_controls():
    """The edition's on-screen controls over the game (tools/touch_controls.py)."""
    return touch_layout.touch_controls(TOUCH_PATH)


# --- the run's HUD -------------------------------------------------------------------------------

def run_hud():
    """The hero's hearts in the top left corner, drawn with the world kit's HUD art: they follow
    the hero's health (an empty heart for each one lost). Under the narration box (50) and the
    balloons (40), so that neither is ever hidden by it. (The run's hero has no breath meter.)"""
    def rect(position, size):
        return {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                "anchoredPosition": list(position), "sizeDelta": list(size)}

    def image(name):
        return {"type": "UIImage", "sprite": "Sprites/Kit/%s.png" % name, "raycastTarget": False}

    hearts = {"name": "Hearts", "components": [
        rect((4, -4), (30, 8)),
        {"type": "UIHealth_Icons", "characterHealth": "Hero", "sprites": ["Sprites/Kit/HeartFull.png"],
         "emptySprite": "Sprites/Kit/HeartEmpty.png"}],
        "children": [{"name": "Heart %d" % (i + 1), "components": [rect((i * 10, 0), (9, 8)), image("HeartFull")]}
                     for i in range(3)]}
    return {"name": "Run HUD", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 30}],
            "children": [{"name": "HUD", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
                "children": [hearts]}, room_label()]}


# The room label's holder, which the run director and the cinematics hide and show, and the id of
# its controller.
ROOM_LABEL = "Run HUD/Room Label"
ROOM_LABEL_ID = 9601


def room_label():
    """The name of the room the camera moves into, at the middle of the bottom edge, between the
    touch controls' corners; hidden until the wake-up ends (cinematics, narrations and teleports
    hide it while they run)."""
    return {"name": "Room Label", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "anchoredPosition": [0, 0], "sizeDelta": [200, 18]},
        {"type": "CanvasGroup"},
        {"type": "CameraZoneText"},
        {"type": "CameraZoneController", "id": ROOM_LABEL_ID, "cameraZoneText": ROOM_LABEL},
    ], "children": [
        {"name": "Text", "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0],
             "anchoredPosition": [0, 1], "sizeDelta": [0, -1]},
            {"type": "TextLabel", "fontSize": 16, "alignment": "Bottom", "wordWrap": False},
        ]},
    ]}


# --- the run's opening and the respawn -----------------------------------------------------------

def run_start_block():
    """The run's two openings and what they show. A fresh run wakes the hero in his bed: the
    opening narration tells the day and the run's opening text, and a key gets him up (left in
    bed for five minutes, he takes the day off). A run brought back by the whistle starts with
    the respawn cinematic instead, which shows the hero again at his pedestal. A key skips the
    wake-up once its text has been read in an earlier run."""
    bed = picture("Bed", "Sprites/Gameplay/Bed.png", (HERO_START[0], 0), -7)
    full = picture("Full Bed", "Sprites/Gameplay/BedSleeping.png", (0, 0), -6)
    full["active"] = False
    bed["children"] = [full]
    director = "GameplayDirector"
    wake_up = [
        {"type": "HideHeroCinematicStep", "hide": True},
        # The screen opens on the sleeping hero.
        {"type": "DelayCinematicStep", "delay": 1},
        {"type": "ViriAwakenCinematicStep", "timePassedKey": "runstart/timepassed",
         "pressAnyKey": "runstart/pressanykey"},
        # The prompt, where the opening did not show it, once the text is written.
        {"type": "ShowInteractionCinematicStep"},
        {"type": "WaitInputCinematicStep"},
        {"type": "EngineEventCinematicStep",
         "events": {"calls": [{"target": "Wake Up", "method": "CancelEndingCounter"}]}},
        {"type": "VanishTextCinematicStep"},
        {"type": "SwitchCinematicStep", "itemsToSwitch": ["Bed/Full Bed"]},
        {"type": "HideHeroCinematicStep", "hide": False},
        {"type": "ActionDelegateCinematicStep",
         "actionList": {"calls": [{"target": director, "method": "SetNewRunName"},
                                  {"target": director, "method": "SetInitialCinematicEnded"}]}},
    ]
    # The time tornado brings the hero back: where it passes him he appears, and his pedestal goes
    # out (the respawn is used up; another needs the whistle blown again).
    respawn = [
        {"type": "DelayCinematicStep", "delay": 0.5},
        {"type": "TornadoOfTimeCinematicStep"},
        {"type": "DelayCinematicStep", "delay": 0.3},
    ]
    return [
        {"template": "UI/NarrationBox", "name": "NarrationCanvas"},
        # The one balloon the level's talkers speak through; a cinematic hides it as it starts.
        {"template": "UI/SpeechBalloon", "name": "SpeechBalloon"},
        bed,
        {"name": "Wake Up",
         "components": [{"type": "CinematicManager", "cinematicStepList": wake_up},
                        {"type": "InitialCinematicReferences", "fullBed": "Bed/Full Bed"}]},
        {"name": "Respawn Cinematic",
         "components": [{"type": "CinematicManager", "skippable": False, "cinematicStepList": respawn},
                        {"type": "RespawnCinematicBehaviour"}]},
    ]


# --- hints --------------------------------------------------------------------------------------

# Hint papers lying in the level (x on the floor, or (x, y)): the run leaves at most
# MAX_VISIBLE_PAPERS of those whose hints the slot has not collected. A paper's id is its place in
# this list, so new papers go at its end.
HINT_PAPERS = [(26, 0), (57, 0), (83, 0), (89.5, 4.5)]
MAX_VISIBLE_PAPERS = 2
# Hint areas: (name, x0, x1, seconds, start, term), each region's own. A player who has not reached
# the area when its time runs out (counted from the end of the wake-up text, or from the level's
# first frame) is told the hint once; reaching it in time switches it off. Anything entering an
# area switches it off, other triggers too, so the areas keep clear of them (the dig hint lies just
# before the patch).
HINT_AREAS = regions.gather("HINT_AREAS")


def hints_block(L):
    """The level's hint papers (under their manager, which picks the ones a run offers) and its
    hint areas."""
    papers = []
    for x, y in HINT_PAPERS:
        papers.append({"name": "Paper %d" % (len(papers) + 1), "layer": L["Triggers"], "position": [x, y + 0.6],
                       "components": [{"type": "SpriteRenderer",
                                       "sprite": {"image": "Sprites/Items/Hint.png", "pivot": [0.5, 0.5]},
                                       "sortingOrder": 5},
                                      {"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 0.8]},
                                      {"type": "HintPaper"},
                                      {"type": "Bob", "height": 0.15}]})
    areas = [art.box(name, L["Triggers"], ((x0 + x1) / 2, 1), (x1 - x0, 2), trigger=True,
                     extra=[{"type": "HintArea", "maxTimeToDisplayHint": seconds, "startCountingAt": start,
                             "text": term}])
             for name, x0, x1, seconds, start, term in HINT_AREAS]
    return {"name": "Hints", "children": [
        {"name": "Hint Papers", "components": [{"type": "HintPapersManager",
                                                 "maxVisiblePapers": MAX_VISIBLE_PAPERS}],
         "children": papers},
        {"name": "Hint Areas", "children": areas},
    ]}


# --- the final journey -----------------------------------------------------------------------

# The places the camera shows before the last ending, each (name, view point, pan end, zoom at its
# start): the meadow of the start, the pool and its spikes, and the enemies' yard beyond the cliff,
# where a flag stands only while the camera is there.
FINAL_PLACES = [
    ("Meadow View", (14, 3.5), (26, 3.5), 7),
    ("Pool View", (39, 3), (62, 3), 8),
    ("Yard View", (140, 4), (158, 4), 8),
]


def final_ending_block():
    """The final journey: the path that plays it (its music and the launcher of the last ending on
    the same object), the places it shows, its narration and title-card boxes, the cinematic step
    that prepares it and the piano's behaviour that starts it. Nothing in the level starts it."""
    path = "Final Ending/Path"
    views = {name: "Final Ending/Places/" + name for name, _, _, _ in FINAL_PLACES}

    def place(name, at, end):
        o = {"name": name, "position": list(at), "children": []}
        if name == "Yard View":
            o["children"].append(art.sprite("Flag", "Flag", (18, -at[1]), -8, (0.2, 0)))
        return [o, {"name": name + " Pan", "position": list(end)}]

    places = [o for name, at, end, _ in FINAL_PLACES for o in place(name, at, end)]
    zoom = {name: size for name, _, _, size in FINAL_PLACES}
    steps = [
        # The first place is where the camera is when the journey starts.
        {"seqTime": 5, "setDarkBg": True, "narrations": ["finale/narration/dark"],
         "zoomTo": [{"target": 9, "time": 4, "ease": "InOutSine"}]},
        {"seqTime": 6, "seqTarget": views["Meadow View"], "seqZoom": zoom["Meadow View"],
         "narrations": ["finale/narration/meadow"],
         "panningTo": [{"path": [views["Meadow View"] + " Pan"], "time": 6, "ease": "Linear"}],
         "useNarrativeMessage": True, "narrativeTime": 3, "narrativeMessage": "finale/title/trials"},
        {"seqTime": 6, "seqTarget": views["Pool View"], "seqZoom": zoom["Pool View"],
         "narrations": ["finale/narration/pool"],
         "panningTo": [{"path": [views["Pool View"] + " Pan"], "time": 6, "ease": "InOutSine"}],
         "zoomDelay": 2, "zoomTo": [{"target": 6.5, "time": 3}]},
        {"seqTime": 6, "seqTarget": views["Yard View"], "seqZoom": zoom["Yard View"],
         "narrations": ["finale/narration/yard"], "panDelay": 1,
         "panningTo": [{"path": [views["Yard View"] + " Pan"], "time": 5}],
         "useNarrativeMessage": True, "narrativeTime": 3, "narrativeMessage": "finale/title/end"},
    ]

    def rect(anchor_min, anchor_max, pivot, position, size):
        return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
                "pivot": list(pivot), "anchoredPosition": list(position), "sizeDelta": list(size)}

    fill = rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))
    # Just above the letterbox's bottom bar, on a dark backing that keeps it readable over the sky.
    narration = {"name": "Narration", "components": [
        rect((0, 0), (1, 0), (0.5, 0), (0, 30), (-40, 38)),
        {"type": "CanvasGroup"},
        {"type": "UIImage", "color": [0.08, 0.06, 0.12, 0.7], "raycastTarget": False},
        {"type": "EndGameNarrativeManager", "TMComponent": "Final Ending/Canvas/Narration/Text", "textSpeed": 20,
         "startDelay": 0.5, "charWroteRules": [{"character": 44, "timeSpeed": 8}]},
    ], "children": [{"name": "Text", "components": [rect((0, 0), (1, 1), (0.5, 0.5), (0, -3), (-8, -6)),
                                                    {"type": "TextLabel", "alignment": "Top"}]}]}
    title = {"name": "Title", "components": [
        rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 8), (0, 24)),
        {"type": "CanvasGroup", "alpha": 0},
        {"type": "EndGameTitleManager", "text": "Final Ending/Canvas/Title/Text"},
    ], "children": [{"name": "Text", "components": [
        fill, {"type": "TextLabel", "alignment": "Center", "color": [1, 0.84, 0.4, 1]}, {"type": "Localize"}]}]}
    # Hidden until the journey is prepared, so that its boxes wake then.
    canvas = {"name": "Canvas", "active": False,
              "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 45}],
              "children": [narration, title]}
    return {"name": "Final Ending", "children": [
        {"name": "Path", "components": [
            # First on its object: the cinematic step reaches it as the object's first component.
            {"type": "CameraEndingPath", "letterboxAmount": [0, 0.15], "firstObjectActive": "Final Ending/Canvas",
             "endingSequenceSteps": steps},
            {"type": "AudioSource", "playOnAwake": False, "loop": True},
            {"type": "EndLauncher", "ending": "UltimateEnding"},
        ]},
        {"name": "Places", "children": places},
        canvas,
        {"name": "Final Cinematic", "components": [
            {"type": "CinematicManager", "cinematicStepList": [{"type": "EndCinematicStep", "cameraEndingPath": path}]}]},
        {"name": "Piano", "components": [{"type": "NarrationInteractionBehaviours", "cameraEndingPath": path}]},
    ]}


# --- the camera's rooms ------------------------------------------------------------------------

# The view of the run's camera in level units (320 x 180 pixels at 8 a unit): a room at least as
# big lets the camera follow the hero inside it.
VIEW = (40, 22.5)
ROOM_TRANSITION = 0.6


def check_rooms(rooms):
    """Every room inside the level and at least a view in size, each term once with both names,
    and every cell of the level in a room (wherever the hero stands, the label names a place)."""
    seen = set()
    for term, x0, x1, y0, y1, english, spanish in rooms:
        if term in seen:
            raise ValueError("the room %r is defined twice" % term)
        seen.add(term)
        if not (term.isalnum() and term == term.lower()):
            raise ValueError("the room term %r is not a lower-case word" % term)
        if not (english.strip() and spanish.strip()):
            raise ValueError("the room %r lacks a name" % term)
        if not (0 <= x0 < x1 <= WIDTH and BOTTOM <= y0 < y1 <= TOP):
            raise ValueError("the room %r reaches outside the level" % term)
        if x1 - x0 < VIEW[0] or y1 - y0 < VIEW[1]:
            raise ValueError("the room %r is smaller than the camera's view" % term)
    for x in range(WIDTH):
        for y in range(BOTTOM, TOP):
            if not any(r[1] <= x + 0.5 < r[2] and r[3] <= y + 0.5 < r[4] for r in rooms):
                raise ValueError("no room holds the cell at (%d, %d)" % (x, y))


def camera_rooms():
    check_rooms(ROOMS)
    return [{"id": term, "rect": [x0, y0, x1 - x0, y1 - y0], "transitionDuration": ROOM_TRANSITION}
            for term, x0, x1, y0, y1, _, _ in ROOMS]


def camera_zones():
    """The rooms as the world kit's camera zones, one each, named after the room's term."""
    return {"name": "Camera Zones", "children": [
        {"name": term, "position": [(x0 + x1) / 2, (y0 + y1) / 2],
         "components": [{"type": "CameraZone", "width": x1 - x0, "height": y1 - y0}]}
        for term, x0, x1, y0, y1, _, _ in ROOMS]}


def room_of(x, y):
    for term, x0, x1, y0, y1, _, _ in ROOMS:
        if x0 <= x < x1 and y0 <= y < y1:
            return term
    return None


def point_portals_at_rooms(objects):
    """Each portal puts the camera straight into the room of the portal it leads to, instead of
    gliding there across the level while the screen opens."""
    placed = {}
    portals = []

    def walk(items, ox, oy):
        for o in items:
            x, y = o.get("position", [0, 0])[:2]
            x, y = ox + x, oy + y
            if "id" in o:
                placed[o["id"]] = (x, y)
            for c in o.get("components", []):
                if c.get("type") == "Portal":
                    portals.append(c)
            walk(o.get("children", []), x, y)

    walk(objects, 0, 0)
    for c in portals:
        where = placed.get(c.get("destination"))
        term = where and room_of(*where)
        if not term:
            raise ValueError("a portal leads to no room: %r" % c.get("destination"))
        c["centerOnRoom"] = term


LANGUAGES = {"en": (5, "English"), "es": (6, "Spanish")}


def write_room_names(root):
    """The rooms' names, one table a language, under the terms the room label looks up."""
    folder = os.path.join(root, "Localization", "Rooms")
    os.makedirs(folder, exist_ok=True)
    for code, (column, language) in LANGUAGES.items():
        with open(os.path.join(folder, code + ".txt"), "w", encoding="utf-8") as f:
            f.write("# %s names of the run's rooms, made by tools/draw_gameplay_level.py.\n" % language)
            for room in ROOMS:
                f.write("rooms/%s = %s\n" % (room[0], room[column]))


# The ids of the sources given to the level's sound-playing objects.
SOUND_IDS = (9401, 9499)

# The clip of each of the hero's sounds (by the name of its object under "Sounds").
HERO_SOUNDS = {"Jump": "Jump", "Hurt": "Hurt", "Death": "Death", "Stroke": "Swim", "Punch": "SwordSwing"}

# Each stretch of the level (x0, x1) with its tune, left to right, covering the whole width. The
# boss's arena has a tune of its own from the trigger of his first appearance on.
AMBIENCES = [
    ("Meadow", 0, 30), ("Pool", 30, 54), ("Field", 54, 100), ("Yard", 100, 176), ("Workshop", 176, 238),
    ("Cave", 238, 290), ("Springs", 290, 430), ("LeverHall", 430, 570), ("Sanctuary", 570, 720),
    ("DarkArena", 720, 806), ("Boss", 806, 900), ("Castle", 900, 1030), ("Outdoors", 1030, 1260),
    ("Fortress", 1260, 1440), ("DevStage", 1440, 1500),
    # The gardens have the meadow's tune.
    ("Meadow", 1500, 1600), ("Castle", 1600, WIDTH),
]


def ambience_areas(L):
    """One ambient area a stretch, from the bottom of the level to its top."""
    areas = []
    for index, (tune, x0, x1) in enumerate(AMBIENCES):
        if index and AMBIENCES[index - 1][2] != x0:
            raise ValueError("the ambience areas leave a gap at x %s" % x0)
        areas.append(art.box("Ambience " + tune, L["Ambience"], ((x0 + x1) / 2, (BOTTOM + TOP) / 2),
                             (x1 - x0, TOP - BOTTOM), trigger=True,
                             extra=[{"type": "AmbientArea", "music": audio_clips.MUSIC[tune],
                                     "musicLoopPoint": audio_clips.LOOP_POINTS[tune]}]))
    if AMBIENCES[-1][2] != WIDTH:
        raise ValueError("the ambience areas end short of the level's width")
    return areas


def dump_scene(scene):
    """The scene as JSON, each tile row of a tilemap on one line."""
    text = json.dumps(scene, indent=2)
    result = []
    i = 0
    key = '"tiles": ['
    while True:
        j = text.find(key, i)
        if j < 0:
            result.append(text[i:])
            break
        k = text.find("]", j)
        values = json.loads(text[j + len('"tiles": '):k + 1])
        rows = [values[r:r + WIDTH] for r in range(0, len(values), WIDTH)]
        result.append(text[i:j + len('"tiles": ')])
        result.append("[\n" + ",\n".join("            " + ", ".join("%2d" % v for v in row) for row in rows) +
                      "\n          ]")
        i = k + 1
    return "".join(result) + "\n"


def main():
    draw_items()
    draw_level_pieces()
    draw_backdrops.draw(ROOT)
    art.write_json(os.path.join(ROOT, "Characters", "GameplayHero.json"), gameplay_hero())
    art.write_json(os.path.join(ROOT, "Characters", "Hero", "BounceDummy.json"), bounce_dummy())
    art.write_json(os.path.join(ROOT, "Characters", "Hero", "HeroBounceDummy.json"), bounce_dummy(skinned=True))
    art.write_json(os.path.join(ROOT, "Characters", "Hero", "HurtParticles.json"), hurt_particles())
    for region in regions.REGIONS:
        for path, template in getattr(region, "templates", dict)().items():
            art.write_json(os.path.join(ROOT, *path.split("/")) + ".json", template)
        # Pictures, texts and sounds a region makes for itself.
        getattr(region, "write_files", lambda root: None)(ROOT)
    pause_menu.write_texts(ROOT)
    write_room_names(ROOT)
    touch_layout.draw_pictures(ROOT)
    os.makedirs(os.path.join(ROOT, "Scenes"), exist_ok=True)
    with open(os.path.join(ROOT, "Scenes", "Gameplay.json"), "w") as f:
        scene = level_scene()
        audio_clips.give_sounds(scene["objects"], *SOUND_IDS)
        f.write(dump_scene(scene))
    return 0


if __name__ == "__main__":
    sys.exit(main())
