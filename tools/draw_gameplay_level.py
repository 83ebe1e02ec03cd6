#!/usr/bin/env python3
"""Draws the placeholder art of the gameplay level and writes the run's hero and items.

Made in code like the test level (whose tiles, palette and painting helpers it reuses), so
running it again gives the same files. It writes:

- data/Sprites/Items/*.png: one picture per carried item kind;
- data/Sprites/Gameplay/*.png: the level's own pieces (the exclamation mark, the dig patch, the
  warning sign, the pit's edge);
- data/Items/Prefabs/*.json: one item template per kind, which the resource service hands out;
- data/Characters/GameplayHero.json: the hero of a run, made from the test level's hero
  (data/Characters/Hero.json) with the run's parts added;
- data/Characters/Hero/BounceDummy.json and HurtParticles.json: what the hero throws and shows
  when it is hurt;
- data/Scenes/Gameplay.json: the level, from the one list of blocks below.

A run ends in the level in these ways: standing idle for two minutes after the first jump,
swimming in the pool for a minute, picking up a fifth weighted item, landing in the spikes,
falling down the cliff at the far end (not with the chicken), and staying a second and a half on
the dig patch while carrying the shovel. Beyond the cliff, the enemies' yard ends it a seventh way:
hurt once too often by an enemy, the hero is killed by a minion. The cannon at the start misfires
with the anvil, and in the workshop it shoots the hero to, a hug of the minion or a bomb's blast
ends the run too, and so does hugging the lonely boulder in its far corner with the action button.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw_test_level_art as art  # noqa: E402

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
# items do not cover each other.
SLOTS = [(-0.45, 0.9), (0.45, 0.7), (-0.5, 1.5), (0.5, 1.35), (0, 2.1), (-0.3, 0.3), (0.3, 0.25)]


# --- the items' own behaviour (weapons and tools) ------------------------------------------------

def trigger_box(size, offset=(0, 0)):
    return {"type": "BoxCollider2D", "isTrigger": True, "size": list(size), "offset": list(offset)}


def particles(ident, color, count=8, **extra):
    system = {"type": "ParticleSystem", "id": ident, "playOnAwake": False, "looping": False, "duration": 0.3,
              "rateOverTime": 0, "bursts": [{"time": 0, "count": count}], "startLifetime": {"min": 0.2, "max": 0.4},
              "startSpeed": {"min": 1, "max": 3}, "startColor": color, "simulationSpace": "World", "sortingOrder": 26}
    system.update(extra)
    return system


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
        return "CharacterItem_Bomb", {"bombTemplate": "Items/PlacedBomb"}, [], []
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
        return ("CharacterItem_MrHugs", {"removeControlWhileInUse": True, "hearthParticle": "Items/HugHeart",
                                          "collisionMask": 0}, [], [])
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
        art.write_json(os.path.join(ITEM_TEMPLATES, name + ".json"), item_template(number, name, weighs))
    art.write_json(os.path.join(ROOT, "Items", "RottenPizza.json"), rotten_pizza())
    art.write_json(os.path.join(ROOT, "Items", "HugHeart.json"), hug_heart())
    art.write_json(os.path.join(ROOT, "Items", "PlacedBomb.json"), placed_bomb())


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


def shrine():
    c = art.Canvas(12, 16)
    stone, glow = art.STONE, C(0xFFD54F)
    c.rect(1, 12, 10, 4, stone)
    c.rect(3, 4, 6, 8, stone)
    for y in range(4):
        c.rect(4 + (y == 0), y, 4 - 2 * (y == 0), 1, glow)
    return c.outlined()


POTS = [18, 19.5, 21]                   # x on the floor past the sword, to swing at
RUPEES = [87.5, 88.5, 89.5]             # x above the floor past the bag
SHRINE_X = 116                          # beyond the cliff: the super form
BLOCKS = (122, 124, 0, 3)               # (x0, x1, y0, y1) of stone blocks the super sword cuts


def item_uses():
    L = art.layers()
    system = particles(0, [0.75, 0.48, 0.28, 1], count=10, startSpeed={"min": 2, "max": 4}, gravity=[0, -15])
    del system["id"]  # many of them: nothing refers to one
    burst = {"name": "Burst", "components": [system]}
    uses = []
    for i, x in enumerate(POTS):
        uses.append({"name": "Pot %d" % (i + 1), "layer": L["Triggers"], "position": [x, 0],
                     "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Pot.png",
                                                                         "pivot": [0.5, 0]}, "sortingOrder": 4},
                                    trigger_box((0.8, 0.9), (0, 0.45)), {"type": "TestBreakable"}],
                     "children": [dict(burst, position=[0, 0.5])]})
    for i, x in enumerate(RUPEES):
        uses.append({"name": "Rupee %d" % (i + 1), "layer": L["Triggers"], "position": [x, 0.9],
                     "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Rupee.png",
                                                                         "pivot": [0.5, 0.5]}, "sortingOrder": 5},
                                    trigger_box((0.4, 0.6)), {"type": "TestRupee"}, {"type": "Bob", "height": 0.1}]})
    uses.append({"name": "Shrine", "layer": L["Triggers"], "position": [SHRINE_X, 0],
                 "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Shrine.png",
                                                                     "pivot": [0.5, 0]}, "sortingOrder": -6},
                                trigger_box((1.5, 2), (0, 1)), {"type": "TestSuperFormShrine"}]})
    x0, x1, y0, y1 = BLOCKS
    for x in range(x0, x1):
        for y in range(y0, y1):
            uses.append({"name": "Block %d %d" % (x, y), "layer": L["Ground"], "position": [x + 0.5, y + 0.5],
                         "components": [{"type": "SpriteRenderer",
                                         "sprite": {"image": "Sprites/TestLevel/Stone.png", "pivot": [0.5, 0.5]},
                                         "sortingOrder": -9},
                                        {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "TestBreakable"}],
                         "children": [dict(burst)]})
    return uses


# --- the level world the items act on: dirt, a cannon, the workshop's stations --------------------

DIRT_PLUG = (52, 54, -1)        # (x0, x1, y) of the dirt cells over the compass's hole
CANNON = (2.7, 0)               # against the start's wall: walking left from the start fires it
CANNON_FLIGHT = [(10, 9), (60, 14), (130, 14), (180, 0.5)]   # to the workshop, over everything
CANNON_FLIGHT_TIME = 5
PEDESTAL_X = 186
MINION_X = 196
BOULDER_X = 205                 # the boulder blocking the workshop's floor, the pizza behind it
WOODEN_CEILING = (213.5, 215.5, 5.7)  # (x0, x1, bottom): within the hook's reach from the floor
WORKSHOP_POTS = [226, 227.5]    # for the shotgun; the boomerang beyond them is thrown in a jump

TERRAIN_ID, DIRT_ID, DIG_PARTICLES_ID = 801, 802, 803
CANNON_PATH_ID, CANNON_SMOKE_ID, CANNON_SHOT_ID, CANNON_WHISTLE_ID, CANNON_TRAIL_ID = 811, 812, 813, 814, 815
PEDESTAL_SOUND_ID, PEDESTAL_PARTICLES_ID, PEDESTAL_RESPAWN_ID = 821, 822, 823


def lonely_boulder(L):
    """A boulder in reach of the action button: a hug (a short cinematic) ends the run. A slot
    that has this ending already finds nothing to hug."""
    o = art.box("Lonely Boulder", L["Triggers"], (LONELY_BOULDER, 0), (2, 2), trigger=True,
                extra=[{"type": "EndLauncher", "ending": "HugBoulder"},
                       {"type": "ActionableEnding", "triggerOnce": True}])
    o["components"][0]["offset"] = [0, 1]
    rock = {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Rock.png", "pivot": [0.5, 0.5]},
            "sortingOrder": 3}
    hug = {"type": "CinematicManager", "cinematicStepList": [
        {"type": "PunchScaleCinematicStep", "target": "Endings/Lonely Boulder/Rock", "duration": 0.5, "times": 2,
         "punch": [0.15, 0.15]},
        {"type": "DelayCinematicStep", "delay": 1}]}
    o["children"] = [{"name": "Rock", "position": [0, 0.5], "components": [rock]},
                     {"name": "Hug", "components": [hug]}]
    return o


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


def pedestal_picture():
    c = art.Canvas(12, 14)
    c.rect(1, 11, 10, 3, art.STONE_DARK)
    c.rect(3, 3, 6, 8, art.STONE)
    c.rect(2, 1, 8, 2, art.STONE_LIGHT)
    c.rect(5, 5, 2, 3, C(0xF5C542))
    return c.outlined()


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
    """The world objects the hero's items act on. The tile manager knows the level's tiles, among
    them the dirt over the compass that the shovel digs. The cannon against the start's wall shoots
    the hero over the whole level into the workshop beyond the enemies' yard (it misfires while the
    hero carries the anvil). The workshop holds a whistle pedestal (the next run may start there), a
    minion to hug, a boulder for the bomb with the pizza behind it, a wooden ceiling for the hook
    beside a ledge with the map, pots for the shotgun and room to throw the boomerang in a jump."""
    x0, x1, y = DIRT_PLUG
    dirt = {"name": "Dirt", "layer": L["Ground"], "position": [x0, y],
            "components": [
                {"type": "Tilemap", "id": DIRT_ID, "width": x1 - x0, "height": 1,
                 "tileSet": ["Sprites/TestLevel/Dirt0.png", "Sprites/TestLevel/Dirt1.png"],
                 "tiles": [i % 2 for i in range(x1 - x0)]},
                {"type": "TilemapRenderer", "sortingOrder": -10},
                {"type": "TilemapCollider2D"}]}
    dig = particles(DIG_PARTICLES_ID, [0.66, 0.45, 0.29, 1], count=12, startSpeed={"min": 2, "max": 4},
                    gravity=[0, -15])
    tiles = {"name": "Tiles", "components": [
        {"type": "TilemapManager", "solidGroundTilemap": TERRAIN_ID, "removableTilemap": DIRT_ID,
         "digParticles": DIG_PARTICLES_ID, "inTileDigEffectPosition": [0.5, 1]}],
        "children": [{"name": "Dig Particles", "components": [dig]}]}

    smoke = particles(CANNON_SMOKE_ID, [0.85, 0.85, 0.85, 1], count=0, startSpeed={"min": 1, "max": 3})
    trail = particles(0, [0.5, 0.5, 0.56, 0.9], count=0, looping=True, duration=1, rateOverTime=40,
                      startSpeed={"min": 0, "max": 0.2}, startSize={"min": 0.2, "max": 0.35})
    del trail["id"]
    trail["playOnAwake"] = True  # puffs from the moment the flight shows it
    cannon = {"name": "Cannon", "layer": L["Triggers"], "position": list(CANNON),
              "components": [
                  {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Cannon.png", "pivot": [0.3, 0]},
                   # In front of what a loaded launchable is drawn with as it drops in (-3).
                   "sortingOrder": -2},
                  trigger_box((0.8, 1.6), (0, 0.8)),
                  {"type": "TweenPath", "id": CANNON_PATH_ID, "autoPlay": False, "pathType": "CatmullRom",
                   "duration": CANNON_FLIGHT_TIME, "waypoints": [[x, y, 0] for x, y in CANNON_FLIGHT]},
                  smoke,
                  {"type": "AudioSource", "id": CANNON_SHOT_ID, "playOnAwake": False},
                  {"type": "AudioSource", "id": CANNON_WHISTLE_ID, "playOnAwake": False},
                  {"type": "Cannon", "ps": CANNON_SMOKE_ID, "trail": CANNON_TRAIL_ID, "path": CANNON_PATH_ID,
                   "shootSoundSource": CANNON_SHOT_ID, "fiuuuSoundSource": CANNON_WHISTLE_ID,
                   "requirementsToFail": [{"type": "ItemTypeRequirement", "item": "Anvil"}]}],
              "children": [{"name": "Trail", "id": CANNON_TRAIL_ID, "active": False, "position": [0, 1],
                            "components": [trail]}]}

    glow = particles(PEDESTAL_PARTICLES_ID, [1, 0.9, 0.4, 1], count=0, looping=True, duration=1, rateOverTime=6,
                     startSpeed={"min": 0.3, "max": 0.8}, emitAngle=90, emitSpread=30)
    pedestals = {"name": "Pedestals", "components": [
        {"type": "AudioSource", "id": PEDESTAL_SOUND_ID, "playOnAwake": False}, {"type": "PedestalManager"}],
        "children": [{"name": "Pedestal 1", "layer": L["Triggers"], "position": [PEDESTAL_X, 0],
                      "components": [
                          {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Pedestal.png",
                                                                "pivot": [0.5, 0]}, "sortingOrder": -6},
                          trigger_box((1.2, 2), (0, 1)), glow,
                          {"type": "WhistlePedestal", "respawnPoint": PEDESTAL_RESPAWN_ID,
                           "particles": PEDESTAL_PARTICLES_ID,
                           "triggerRequirements": [{"type": "ItemTypeRequirement", "item": "Whistle"}]}],
                      "children": [{"name": "Respawn Point", "id": PEDESTAL_RESPAWN_ID, "position": [0, 0]}]}]}

    minion = {"name": "Workshop Minion", "layer": L["Triggers"], "position": [MINION_X, 0],
              "components": [
                  {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Minion.png", "pivot": [0.5, 0]},
                   "sortingOrder": 4},
                  trigger_box((0.8, 1.6), (0, 0.8)), {"type": "HuggableMinion", "hugEndingType": "HugMinion"}]}

    rock = {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Rock.png", "pivot": [0.5, 0.5]},
            "sortingOrder": 3}
    pieces = [{"name": "Rock %d" % (i + 1), "position": [px, py], "components": [dict(rock)]}
              for i, (px, py) in enumerate([(-0.5, 0.5), (0.5, 0.5), (-0.5, 1.5), (0.5, 1.5), (0, 2.1)])]
    boulders = {"name": "Boulders", "components": [{"type": "BoulderManager"}], "children": [
        {"name": "Boulder 1", "layer": L["Ground"], "position": [BOULDER_X, 0],
         "components": [{"type": "BoxCollider2D", "size": [2, 2.5], "offset": [0, 1.25]}],
         "children": pieces + [{"name": "Bomb Spot", "layer": L["Triggers"],
                                "components": [trigger_box((3.4, 2), (0, 1)), {"type": "Boulder"}]}]}]}

    cx0, cx1, bottom = WOODEN_CEILING
    planks = [{"name": "Plank %d" % (i + 1), "position": [cx0 - (cx0 + cx1) / 2 + 0.5 + i, 0],
               "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/TestLevel/Plank.png",
                                                                    "pivot": [0.5, 0]}, "sortingOrder": -7}]}
              for i in range(int(cx1 - cx0))]
    ceiling = {"name": "Wooden Ceiling", "position": [(cx0 + cx1) / 2, bottom],
               "components": [{"type": "BoxCollider2D", "size": [cx1 - cx0, 0.4], "offset": [0, 0.2]},
                              {"type": "HookSurface"}],
               "children": planks}

    uses = []
    for i, x in enumerate(WORKSHOP_POTS):
        uses.append({"name": "Workshop Pot %d" % (i + 1), "layer": L["Triggers"], "position": [x, 0],
                     "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Pot.png",
                                                                         "pivot": [0.5, 0]}, "sortingOrder": 4},
                                    trigger_box((0.8, 0.9), (0, 0.45)), {"type": "TestBreakable"}]})
    return {"name": "Level World", "children": [tiles, dirt, cannon, pedestals, minion, boulders, ceiling] + uses}


# --- what changes with the slot's progress, and the cheat words ----------------------------------

CHEATS = [  # (word, action of the cheat actions)
    ("ZUBRA", "UnlockZubraSkin"),
    ("MORSK", "UnlockMorskSkin"),
    ("NORMAL", "RestoreDefaultSkin"),
    ("GOTTA-GO-FAST", "GottaGoFast"),
    ("NAMES", "UnlockAllCharacterNameCustomization"),
]


def progress_pieces():
    """The cheat listener and its actions, and level objects that follow the slot's progress: a
    sign shown from the first ending on, a flower shown once the sword was taken from the guard's
    corpse and a hidden place at the bottom of the pond."""
    actions_id = 900
    pieces = [
        {"name": "Cheat Actions", "id": actions_id, "components": [{"type": "CheatActions"}]},
        {"name": "Cheat Codes", "components": [{
            "type": "CheatCodes", "maxBufferCapacity": max(len(word) for word, _ in CHEATS),
            "cheatCodes": [{"code": word, "action": {"calls": [{"target": actions_id, "method": method}]}}
                           for word, method in CHEATS]}]},
        # Beside the sword lying at 14, not behind it.
        picture("Veteran Sign", "Sprites/Gameplay/Warning.png", (12, 0), -6,
                extra=[{"type": "PercentUnlocker", "unlockAt": 1, "showIfMoreThanEqualsValue": True}]),
        art.sprite("Corpse Flower", "Flower2", (20, 0), -5, (0.5, 0),
                   [{"type": "AlterWithMilestone", "milestoneType": "PickSwordFromGuardCorpse"}]),
        # A secondary goal for the hero who dives to the deep end of the pond.
        {"name": "Well Bottom", "layer": "Triggers", "position": [44, -5.25], "components": [
            {"type": "BoxCollider2D", "size": [4, 1.5], "isTrigger": True},
            {"type": "OnEnterAreaProgression", "progressionId": "WELL_BOTTOM"}]},
    ]
    return pieces


def draw_level_pieces():
    art.save(LEVEL_ART, "Pot", pot())
    art.save(LEVEL_ART, "Rupee", rupee())
    art.save(LEVEL_ART, "Shrine", shrine())
    art.save(LEVEL_ART, "Exclamation", exclamation())
    art.save(LEVEL_ART, "DigPatch", dig_patch())
    art.save(LEVEL_ART, "Warning", warning_sign())
    art.save(LEVEL_ART, "Heart", heart())
    art.save(LEVEL_ART, "Cannon", cannon_picture())
    art.save(LEVEL_ART, "Rock", rock_picture())
    art.save(LEVEL_ART, "Pedestal", pedestal_picture())
    art.save(LEVEL_ART, "Minion", minion_picture())
    art.save(LEVEL_ART, "Bed", bed(False))
    art.save(LEVEL_ART, "BedSleeping", bed(True))


# --- the hero of a run -------------------------------------------------------------------------

def gameplay_hero():
    """The test level's hero with the run's parts: the Hero component beside the character, its
    body collider, scripted input, items container, exclamation mark, particles and the
    first-time-user steps. No breath: the pool's ending is a minute of swimming."""
    with open(os.path.join(ROOT, "Characters", "Hero.json")) as f:
        hero = json.load(f)
    hero["components"] = [c for c in hero["components"] if c["type"] != "Breath"]
    for c in hero["components"]:
        if c["type"] == "CharacterHealth":
            c["id"] = 50
            # A death without an ending (none in this level) brings the hero back at the flag,
            # after the time an ending's hand-over takes.
            c["deathActions"] = [{"actionType": "RESPAWN", "delay": 3}]
            c["gameOverActions"] = [{"actionType": "RELOAD_SCENE", "delay": 3}]
    hero["components"] += [
        {"type": "BoxCollider2D", "id": 30, "isTrigger": True, "size": [0.7, 1.7], "offset": [0, 0.9]},
        {"type": "AutomaticInput", "id": 31},
        {"type": "Hero", "manualInput": 2, "automaticInput": 31, "exclamationMark": 40,
         "hurtParticles": "Characters/Hero/HurtParticles", "blockParticles": "Characters/Hero/HurtParticles",
         "itemCollectedParticles": 41, "bounceDummyTemplate": "Characters/Hero/BounceDummy",
         "SuperBounceDummyTemplate": "Characters/Hero/BounceDummy",
         "horizontalBounceForce": 6, "verticalBounceForce": 8, "maxBounceTime": 1,
         "KilledByMinionLauncher": 42, "FTUXPickupItem": 43, "FTUXUseItem": 44, "jumpAudioSource": 45,
         "mainCollider": 30},
        {"type": "ParticleEffects", "splashWater": 46, "inWater": 47},
        # The cannon's hold on the hero: a stand-in hops into the cannon while the hero is hidden.
        {"type": "HeroLaunchable", "dummy": 51},
    ]
    # The super form's blade rides on the art, which turns with the hero; it is off until a slash.
    for child in hero["children"]:
        if child["name"] == "Art":
            blade = item_template(27, "SuperSword", False)
            blade["name"] = "SuperSword"
            blade["position"] = [0.4, 0]
            blade["children"] = []
            blade["components"] = [c for c in blade["components"] if c["type"] != "SpriteRenderer"]
            child.setdefault("children", []).append(blade)
    for child in hero["children"]:
        if child["name"] == "Sounds":
            for sound in child["children"]:
                if sound["name"] == "Jump":
                    sound["components"].insert(0, {"type": "AudioSource", "id": 45, "playOnAwake": False})
    hero["children"] += [
        {"name": "Items", "position": [0, 0]},
        # The hero's stand-in for the hop into a cannon: its airborne frame, hidden until loaded.
        {"name": "Cannon Dummy", "id": 51, "active": False,
         "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Hero/Hero.png",
                                                               "rect": [0, 64, 16, 16], "pivot": [0.5, 0]},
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


def bounce_dummy():
    """The body thrown in the hero's place when something knocks it away: the hero's hurt frame on
    a round body that bounces off the ground."""
    return {
        "name": "Bounce Dummy",
        "components": [
            {"type": "Rigidbody2D", "gravityScale": 3, "angularDrag": 1},
            {"type": "CircleCollider2D", "radius": 0.45, "offset": [0, 0.5]},
            {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Hero/Hero.png", "rect": [0, 96, 16, 16],
                                                  "pivot": [0.5, 0]}, "sortingOrder": 10},
        ],
    }


def hurt_particles():
    return {
        "name": "Hurt Particles",
        "components": [{"type": "ParticleSystem", "looping": False, "duration": 0.3, "rateOverTime": 0,
                        "bursts": [{"time": 0, "count": 8}], "startLifetime": {"min": 0.2, "max": 0.4},
                        "startSpeed": {"min": 2, "max": 5}, "startColor": [0.72, 0.2, 0.23, 1],
                        "gravity": [0, -15], "simulationSpace": "World", "sortingOrder": 26}],
    }


# --- the level ---------------------------------------------------------------------------------

WIDTH = 240
BOTTOM = -22
TOP = 18

GROUND = [  # (x0, y0, x1, y1)
    (2, BOTTOM, 30, 0),          # the start
    (42, BOTTOM, 46, -6),        # the pool's bottom
    (46, BOTTOM, 48, -1.5),      # a step out of the pool
    (48, BOTTOM, 52, 0),         # before the buried compass
    (54, BOTTOM, 100, 0),        # spikes, items and the dig patch
    (112, BOTTOM, 174, 0),       # beyond the cliff: the enemies' yard
    (100, BOTTOM, 112, -20),     # the bottom of the pit
    (52, BOTTOM, 54, -2),        # the bottom of the compass's hole, under the dirt
    (176, BOTTOM, 238, 0),       # the workshop, where the start's cannon lands
]
SLOPES = [(30, 42, 0, -6)]       # into the pool, so that a swimmer can walk out
WALLS = [(0, BOTTOM, 2, TOP), (WIDTH - 2, BOTTOM, WIDTH, TOP),
         (174, BOTTOM, 176, 9)]  # the end of the yard: the workshop beyond is reached by the cannon
PLATFORMS = [(88, 94, 4.5),
             (216, 221, 4.5)]    # the ledge beside the wooden ceiling, out of a jump's reach
LADDERS = [(111, -20, 0, 0.5)]   # (x, y0, y1, top): out of the pit onto the far ground
POOL = (30, 48, -0.5)
SPIKES = (60, 63)                # (x0, x1) on the floor
DIG = (79, 81)                   # the dig patch (x0, x1) on the floor: narrow, so that a walk over it
                                 # takes less than its stay time
CLIFF_FALL = (100.5, 111.5, -8, -4)  # the fall trigger inside the pit (x0, x1, y0, y1)
LONELY_BOULDER = 235             # x of the boulder the hero may hug, in the workshop's far corner
HERO_START = (6, 0)
# Items lying in the level: (kind, x, y). A walk from the start to the cliff that jumps the spikes
# picks five of them: the fifth crushes the hero.
LOOSE_ITEMS = [("Sword", 14, 0), ("Shield", 66, 0), ("Shovel", 70, 0), ("Anvil", 75, 0), ("Bag", 86, 0),
               ("Gem", 91, 4.5), ("Chicken", 96, 0)]
# Items lying with what they act on, off the walk above: the compass under dirt that the shovel digs,
# and the workshop's stations, each item a few steps before its use.
LOOSE_ITEMS += [("Compass", 53, -2), ("Whistle", 183, 0), ("MrHugs", 190, 0), ("Bomb", 200, 0), ("Pizza", 209, 0),
                ("Hook", 211, 0), ("Map", 219, 4.5), ("Shotgun", 223, 0), ("Boomerang", 230, 0)]


def tile_grid():
    w, h = WIDTH, TOP - BOTTOM
    solid = [[False] * w for _ in range(h)]
    terrain = [[-1] * w for _ in range(h)]
    decor = [[-1] * w for _ in range(h)]
    front = [[-1] * w for _ in range(h)]

    def cell(y):
        return int(math.floor(y)) - BOTTOM

    for x0, y0, x1, y1 in GROUND:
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
    for x in range(*SPIKES):
        decor[cell(0)][x] = art.D_SPIKES
    x0, x1, top = POOL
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


def picture(name, image, position, order, pivot=(0.5, 0), extra=()):
    return {"name": name, "position": list(position),
            "components": [{"type": "SpriteRenderer", "sprite": {"image": image, "pivot": list(pivot)},
                            "sortingOrder": order}] + list(extra)}


# --- the enemies ------------------------------------------------------------------------------

# One of each kind in the yard beyond the cliff (out of the pit up the ladder, or down it with the
# chicken), spaced so that each meets the hero on its own: a walker patrolling three units either
# way, a bat flying up and down above head height, a spitter that shoots what it sees to its left,
# and a brute that charges at the hero it finds. Their templates and art come from
# tools/draw_enemy_art.py. (template, name, x, y)
ENEMIES = [  # past the shrine and the stone blocks
    ("Enemies/Walker", "Walker", 131, 0),
    ("Enemies/Bat", "Bat", 140, 3),
    ("Enemies/Spitter", "Spitter", 153, 0),
    ("Enemies/Brute", "Brute", 166, 0),
]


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
         "components": [{"type": "GameplayDirector", "input": "Hero"},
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
    objects.append({"name": "Hills", "position": [0, 0],
                    "children": [art.sprite("Hills %d" % (i + 1), "NearHills", (-42 + 42 * i, -1 - art.HILLS_DEPTH), -60)
                                 for i in range(WIDTH // 42 + 2)]})
    objects.append({"name": "Backgrounds", "components": [{"type": "Parallax", "layers": [
        {"layer": "Sky", "weight": 11.25,
         "offset": [camera_start[0] - sky["position"][0], camera_start[1] - sky["position"][1]]},
        {"layer": "Hills", "weight": round(0.7 * 11.25, 4), "offset": list(camera_start)},
    ]}]})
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
    x0, x1, top = POOL
    colliders.append(art.box("Pool", L["Water"], ((x0 + x1) / 2, (top - 6) / 2), (x1 - x0, top + 6), trigger=True,
                             extra=[{"type": "Water"}]))
    objects.append({"name": "Level", "children": colliders})

    # The endings placed in the level.
    endings = [
        # Spikes that kill: the kit's hazard hurts beyond any health, and the hero landing in them
        # launches their ending (his input held from then on).
        art.box("Spikes", L["Hazards"], ((SPIKES[0] + SPIKES[1]) / 2, 0.25), (SPIKES[1] - SPIKES[0] - 0.25, 0.5),
                trigger=True, extra=[{"type": "Hazard", "damageAmount": 99, "damageType": "PHYSICAL"},
                                     {"type": "EndTrigger"},
                                     {"type": "EndLauncher", "ending": "FallIntoSpikes", "blockInput": True}]),
        # Soft ground: a second and a half on it with the shovel digs into a bottomless pit.
        art.box("Dig Patch", L["Triggers"], ((DIG[0] + DIG[1]) / 2, 0.75), (DIG[1] - DIG[0], 1.5), trigger=True,
                extra=[{"type": "EndTrigger", "triggerType": "Stay", "stayTime": 1.5,
                        "triggerRequirements": [{"type": "ItemTypeRequirement", "item": "Shovel"}]},
                       {"type": "EndLauncher", "ending": "DigIntoBottomlessPit"},
                       # Drawn over the grass, its top at the floor's.
                       {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/DigPatch.png",
                                                             "pivot": [0.5, 2.5]}, "sortingOrder": -4}]),
        # Off the cliff: the fall ends the run, unless the hero carries the chicken.
        art.box("Cliff Fall", L["Triggers"], ((CLIFF_FALL[0] + CLIFF_FALL[1]) / 2, (CLIFF_FALL[2] + CLIFF_FALL[3]) / 2),
                (CLIFF_FALL[1] - CLIFF_FALL[0], CLIFF_FALL[3] - CLIFF_FALL[2]), trigger=True,
                extra=[{"type": "EndTrigger", "isFallEnding": True},
                       {"type": "EndLauncher", "ending": "JumpOffTheCliff"}]),
        lonely_boulder(L),
    ]
    objects.append({"name": "Endings", "children": endings})

    items = []
    for kind, x, y in LOOSE_ITEMS:
        items.append({"name": kind, "layer": L["Triggers"], "position": [x, y + 0.6],
                      "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Items/%s.png" % kind,
                                                                             "pivot": [0.5, 0.5]}, "sortingOrder": 5},
                                     {"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 0.8]},
                                     {"type": "TreasurePickup", "item": kind},
                                     {"type": "Bob", "height": 0.15}]})
    objects.append({"name": "Items", "children": items})
    objects.append({"name": "Item Uses", "children": item_uses()})
    objects.append({"name": "Progress", "children": progress_pieces()})
    objects.append(level_world(L))

    props = [
        art.sprite("Tree", "Tree", (3.5, 0), -20),
        art.sprite("Flower1", "Flower0", (9, 0), -5),
        art.sprite("Sign", "SignRight", (24, 0), -6),
        art.sprite("Flower2", "Flower1", (50, 0), -5),
        art.sprite("Flower3", "Flower2", (66, 0), -5),
        picture("Spikes Warning", "Sprites/Gameplay/Warning.png", (58, 0), -6),
        picture("Cliff Warning", "Sprites/Gameplay/Warning.png", (98, 0), -6),
        art.sprite("Flower4", "Flower0", (118, 0), -5),
    ]
    objects.append({"name": "Scenery", "children": props})
    objects.append(cinematics_block(L))
    objects.extend(run_start_block())
    objects.append(hints_block(L))
    start = art.sprite("Respawn", "Flag", (HERO_START[0] - 2.5, 0), -8, (0.2, 0),
                       [{"type": "BoxCollider2D", "isTrigger": True, "size": [1, 2], "offset": [0, 1]},
                        {"type": "RespawnPoint", "identifier": "Start", "isDefaultStartingPoint": True},
                        {"type": "EngineTrigger",
                         "receivers": [{"receiver": "Respawn", "enterAction": "ACTIVATE_SPAWN_POINT"}]}])
    start["layer"] = L["Triggers"]
    objects.append(start)
    objects.append(enemies())
    objects.append(final_ending_block())
    objects.append(way_home(L))
    # The run's music: one ambience over the whole level, whose tune starts once the hero's
    # triggerer finds him inside it.
    objects.append({"name": "Music", "components": [
        {"type": "AudioSource", "playOnAwake": False, "volume": 0.6},
        {"type": "AudioLowPassFilter"},
        {"type": "MusicDirector"},
    ]})
    objects.append({"name": "Ambience", "components": [{"type": "AmbientManager"}]})
    objects.append({"name": "Ambience Areas", "children": [
        art.box("Ambience Meadow", L["Ambience"], (WIDTH / 2, (BOTTOM + TOP) / 2), (WIDTH, TOP - BOTTOM),
                trigger=True, extra=[{"type": "AmbientArea", "music": "Audio/Music/Meadow",
                                      "musicLoopPoint": art.LOOP_POINTS["Meadow"]}])]})
    objects.append({"template": "Characters/GameplayHero", "name": "Hero", "position": list(HERO_START)})
    return {"objects": objects}


# --- cinematics ---------------------------------------------------------------------------------

FIRST_LOOK = (8.5, 10)           # the area (x0, x1) that starts the first cinematic, on the floor


def cinematics_block(L):
    """The level's cinematics. "First Look" plays once when the hero first walks right from the
    start: he is startled, the camera travels ahead to the pool and the spikes and back, the sign
    wobbles while he steps up to it, and he hops before the run goes on."""
    x0, x1 = FIRST_LOOK
    points = [
        {"name": "Pool View", "position": [39, 3]},
        {"name": "Spikes View", "position": [60, 3]},
        {"name": "Walk To", "position": [11.5, 0]},
    ]
    steps = [
        {"type": "SurpriseHeroCinematicStep", "faceToRight": True},
        # Only for a hero who has not picked anything up yet (always true here: it is the start).
        {"type": "ConditionalCinematicStep",
         "requirements": [{"type": "ItemCountRequirement", "itemCount": 0}],
         "cinematicStep": {
             "type": "CameraMovementCinematicStep", "toOrigPositionTime": 1.5, "cameraEase": "InOutSine",
             "wayPoints": [
                 {"transform": "Cinematics/Pool View", "size": 12.5, "ease": "OutQuad", "time": 1.5},
                 {"transform": "Cinematics/Spikes View", "size": 11.25, "ease": "OutQuad", "time": 1.5},
             ]}},
        {"type": "ParallelCinematicStep", "endStepCondition": "All", "cinematicSteps": [
            {"type": "PunchScaleCinematicStep", "target": "Scenery/Sign", "duration": 0.5, "times": 2,
             "punch": [0.15, 0.15]},
            {"type": "WalkTowardsCinematicStep", "target": "Cinematics/Walk To", "duration": 1},
        ]},
        {"type": "IterativeCinematicStep", "cinematicSteps": [
            {"type": "InputCinematicStep", "stepKey": "Jump", "duration": 0.2},
            {"type": "WaitToGroundCinematicStep"},
            {"type": "DelayCinematicStep", "delay": 0.3},
        ]},
    ]
    first_look = art.box("First Look", L["Triggers"], ((x0 + x1) / 2, 1), (x1 - x0, 2), trigger=True,
                         extra=[{"type": "CinematicArea", "deactivateObjectOnComplete": True},
                                {"type": "CinematicManager", "cinematicStepList": steps}])
    return {"name": "Cinematics", "children": [first_look] + points + [skip_button()]}


def skip_button():
    """The skip button of the level's cinematics, at the bottom right over the bars: shown while a
    skippable cinematic plays, taken with a click or, as it holds the selection, with Return."""
    return {"name": "Skip Canvas", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 60}, {"type": "CanvasRaycaster"}],
        "children": [{
            "name": "Skip Button", "id": 1,
            "components": [
                {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                 "anchoredPosition": [-4, 3], "sizeDelta": [44, 14]},
                {"type": "CanvasGroup"},
                {"type": "UIImage", "color": [0.1, 0.08, 0.16, 0.85]},
                {"type": "SkipCinematicButton", "targetGraphic": 1, "interactable": False},
            ],
            "children": [{"name": "Label", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "TextLabel", "color": [1, 0.84, 0.4, 1], "alignment": "Center", "wordWrap": False},
                {"type": "Localize", "term": "cinematics/skip"}]}],
        }]}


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
    respawn = [
        {"type": "DelayCinematicStep", "delay": 0.5},
        {"type": "HideHeroCinematicStep", "hide": False},
        {"type": "DelayCinematicStep", "delay": 0.3},
    ]
    return [
        {"template": "UI/NarrationBox", "name": "NarrationCanvas"},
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
# Hint areas: (name, x0, x1, seconds, start, term). A player who has not reached the area when its
# time runs out (counted from the end of the wake-up text, or from the level's first frame) is
# told the hint once; reaching it in time switches it off. Anything entering an area switches it
# off, other triggers too, so the areas keep clear of them (the dig hint lies just before the patch).
HINT_AREAS = [
    ("Dig Hint", 76, DIG[0] - 0.5, 150, "OnEndInitalCinematic", "hints/digpatch"),
    ("Cliff Hint", 99, 100.5, 240, "OnStart", "hints/cliff"),
]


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


# --- the way home --------------------------------------------------------------------------------

WAY_HOME = 217.5                 # the sign pointing back, on the workshop's open floor before its pots


def way_home(L):
    """A sign near the end of the road that asks, once, whether to go home: yes leaves the run for
    the main menu (the piano's behaviours), no only closes the box."""
    piano = "Final Ending/Piano"

    def option(term, method):
        return {"textKey": term, "onSubmit": {"calls": [{"target": piano, "method": method}]}}

    sign = art.sprite("Way Home", "SignRight", (WAY_HOME, 0), -6)
    sign["layer"] = L["Triggers"]
    sign["components"][0]["flipX"] = True
    sign["components"] += [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.5, 2], "offset": [0, 1]},
        {"type": "OptionNarrationArea"},
        {"type": "NarrationOptionLauncher", "narrationText": "narration/gameplay/wayhome",
         "options": [option("ui/narration/yes", "GoToMainMenu"), option("ui/narration/no", "DoNothing")]},
    ]
    return sign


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
    art.write_json(os.path.join(ROOT, "Characters", "GameplayHero.json"), gameplay_hero())
    art.write_json(os.path.join(ROOT, "Characters", "Hero", "BounceDummy.json"), bounce_dummy())
    art.write_json(os.path.join(ROOT, "Characters", "Hero", "HurtParticles.json"), hurt_particles())
    with open(os.path.join(ROOT, "Scenes", "Gameplay.json"), "w") as f:
        f.write(dump_scene(level_scene()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
