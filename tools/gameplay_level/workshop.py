"""The workshop (x 176 to 240), where the start's cannon lands: a whistle pedestal (the next run
may start there), a minion to hug, a boulder for the bomb with the pizza behind it, a wooden
ceiling for the hook beside a ledge with the map, pots for the shotgun, room to throw the
boomerang in a jump, the sign of the way home and the lonely boulder in the far corner."""
import os

import draw_test_level_art as art
from gameplay_level import lever_hall, start
from gameplay_level.common import BOTTOM, TOP, breakable_pot, particles, trigger_box

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("workshop", 176, 238, BOTTOM, TOP, "The Workshop", "El Taller"),
]
GROUND = [(176, BOTTOM, 238, 0)]
WALLS = [(238, 4, 240, TOP)]    # the far wall, with the low doorway into the caves
PLATFORMS = [(216, 221, 4.5),   # the ledge beside the wooden ceiling, out of a jump's reach
             (176, 179, 2.5)]   # the town cannon's ledge over the smith's anvil, a jump up from the landing
LANDING = (180, 0.5)            # where the start's cannon puts the hero down
TOWN_CANNON = (177.3, 2.5)      # on its ledge: a jump to the left from the landing loads the hero
# Over the regions between, just under the level's top: the camera stops at the top, so a hero
# flying higher would leave the picture.
TOWN_FLIGHT = [(177.3, 4.5), (240, 15), (400, 15), lever_hall.TOWN_LANDING]
TOWN_FLIGHT_TIME = 7
PEDESTAL_X = 186
MINION_X = 196
BOULDER_X = 205                 # the boulder blocking the workshop's floor, the pizza behind it
WOODEN_CEILING = (213.5, 215.5, 5.7)  # (x0, x1, bottom): within the hook's reach from the floor
WAY_HOME = 217.5                # the sign pointing back, on the workshop's open floor before its pots
WORKSHOP_POTS = [226, 227.5]    # for the shotgun; the boomerang beyond them is thrown in a jump
LONELY_BOULDER = 235            # x of the boulder the hero may hug, in the far corner
SMITHS_ANVIL = 177.5            # the workshop's own anvil, behind where the cannon lands: the first
                                # hint a slot knows is of lifting it
# Each item a few steps before its use.
LOOSE_ITEMS = [("Whistle", 183, 0), ("MrHugs", 190, 0), ("Bomb", 200, 0), ("Pizza", 209, 0), ("Hook", 211, 0),
               ("Map", 219, 4.5), ("Shotgun", 223, 0), ("Boomerang", 230, 0)]

BOMB_SIGN = 202                 # the bomb's warning, between the bomb and the boulder it is for
BOMB_SIGN_RENDERER_ID = 9650
# Straw dolls behind the landing, between the smith's anvil and the whistle: a hero who takes the
# hug item back to them and hugs all three reaches a secondary goal. They stand behind a hero who
# walks on with the item to the minion or the lonely boulder (a hug looks ahead only), so those
# hugs never find a doll. A hug takes the first doll ahead (hugged or not), so a hero walking back
# left hugs one, steps past it and hugs the next.
DOLLS = [182, 180.8, 179.6]
HUG_DOLLS_GOAL = "HUG_THE_DOLLS"

PEDESTAL_SOUND_ID, PEDESTAL_PARTICLES_ID, PEDESTAL_RESPAWN_ID = 821, 822, 823
TOWN_CANNON_ID, TOWN_PATH_ID, TOWN_SMOKE_ID, TOWN_SHOT_ID, TOWN_WHISTLE_ID, TOWN_TRAIL_ID = 824, 825, 826, 827, 828, 829


def endings(L):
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
    # The smith's anvil, bolted to its block: the hero's own anvil is a loose item that only
    # weighs, this one is lifted with the action button, and the run ends under it.
    anvil = art.box("Smiths Anvil", L["Triggers"], (SMITHS_ANVIL, 0), (1.6, 2), trigger=True,
                    extra=[{"type": "EndLauncher", "ending": "PickupAnvil"},
                           {"type": "ActionableEnding", "triggerOnce": True}])
    anvil["components"][0]["offset"] = [0, 1]
    anvil["children"] = [{"name": "Anvil", "position": [0, 0.5], "components": [
        {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Items/Anvil.png", "pivot": [0.5, 0.5]},
         "sortingOrder": 3}]}]
    return [o, anvil]


def world(L):
    glow = particles(PEDESTAL_PARTICLES_ID, [1, 0.9, 0.4, 1], count=0, looping=True, duration=1, rateOverTime=6,
                     startSpeed={"min": 0.3, "max": 0.8}, emitAngle=90, emitSpread=30)
    pedestals = {"name": "Pedestals", "components": [
        {"type": "AudioSource", "id": PEDESTAL_SOUND_ID, "playOnAwake": False}, {"type": "PedestalManager"}],
        "children": [{"name": "Pedestal 1", "layer": L["Triggers"], "position": [PEDESTAL_X, 0],
                      "components": [
                          {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Pedestal.png",
                                                                "pivot": [0.5, 0]}, "sortingOrder": -6},
                          # Lit, it looks it: the animator's "Activated" switches the picture.
                          {"type": "Animator", "controller": "Data/Pedestal/PedestalAnimator"},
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

    pots = [breakable_pot("Workshop Pot %d" % (i + 1), x) for i, x in enumerate(WORKSHOP_POTS)]
    return [pedestals, minion, boulders, ceiling] + pots + cannons()


def cannons():
    """The town cannon on its ledge shoots the hero into the lever hall, beside the hall's castle
    cannon; it jams while the hero carries the workshop's whistle. The manager knows the hero's
    three cannons: the beach one at the start needs no purchase, the shop sells the others."""
    town = lever_hall.cannon("Town Cannon", TOWN_CANNON_ID, TOWN_CANNON, TOWN_PATH_ID, TOWN_FLIGHT, TOWN_FLIGHT_TIME,
                             (TOWN_SMOKE_ID, TOWN_SHOT_ID, TOWN_WHISTLE_ID, TOWN_TRAIL_ID),
                             [{"type": "ItemTypeRequirement", "item": "Whistle"}])
    manager = {"name": "Cannons", "components": [
        {"type": "CannonsManager",
         "cannons": {"Beach": start.CANNON_ID, "Town": TOWN_CANNON_ID, "Castle": lever_hall.CASTLE_CANNON_ID}}]}
    return [town, manager]


def objects(L):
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
    return [sign]


def bomb_sign_picture(scorched):
    """A warning with a bomb on it; the scorched one is charred black by a blast."""
    yellow, post = (art.hexc(0x3A3230), art.hexc(0x2A2220)) if scorched else (art.hexc(0xF5C542), art.WOOD_DARK)
    c = art.Canvas(12, 16)
    c.rect(5, 9, 2, 7, post)
    c.rect(1, 1, 10, 8, yellow)
    c.rect(4, 3, 4, 4, art.OUTLINE)       # the bomb
    c.rect(7, 2, 2, 1, art.OUTLINE)       # its fuse
    if scorched:
        c.rect(9, 1, 2, 2, (0, 0, 0, 0))  # a corner burnt away
        c.rect(2, 7, 1, 1, art.hexc(0xE0672A))
    return c.outlined()


def doll_picture():
    """A straw doll on a stick: a round head, a cross of arms, a skirt of straw."""
    c = art.Canvas(10, 14)
    straw, shade, cloth = art.hexc(0xE8C872), art.hexc(0xB8953E), art.hexc(0xC0504D)
    c.rect(3, 1, 4, 4, straw)            # the head
    c.rect(4, 2, 1, 1, art.OUTLINE)
    c.rect(6, 2, 1, 1, art.OUTLINE)
    c.rect(1, 6, 8, 1, shade)            # the arms
    c.rect(3, 5, 4, 4, cloth)            # the shirt
    c.rect(2, 9, 6, 2, straw)            # the straw skirt
    c.rect(4, 11, 2, 3, art.WOOD_DARK)   # the stick
    return c.outlined()


def dolls(L):
    """The dolls under their counter: each counts its first hug, and the last one announces the
    goal in the treasure banner. A slot that has the goal finds them gone."""
    children = [{"name": "Doll %d" % (i + 1), "layer": L["Triggers"], "position": [x, 0],
                 "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Doll.png",
                                                                      "pivot": [0.5, 0]}, "sortingOrder": -5},
                                trigger_box((0.8, 1.6), (0, 0.8)), {"type": "OnHugNotifyOptionalProgression"}]}
                for i, x in enumerate(DOLLS)]
    return {"name": "Straw Dolls", "components": [
        {"type": "MilestoneProgressionManager", "progressionId": HUG_DOLLS_GOAL, "messageOnUnlock": "TreasureText",
         "text": "narrations/hugdolls"}], "children": children}


def progress(L):
    return [dolls(L)]


def write_files(root):
    folder = os.path.join(root, "Sprites", "Gameplay")
    art.save(folder, "Doll", doll_picture())
    art.save(folder, "BombSign", bomb_sign_picture(False))
    art.save(folder, "BombSignScorched", bomb_sign_picture(True))


def scenery(L):
    """The bomb's warning sign, charred in every run after a slot's hero was caught by his own
    bomb (scenery only: nothing walks into it)."""
    sprite = {"image": "Sprites/Gameplay/BombSignScorched.png", "pivot": [0.5, 0]}
    return [{"name": "Bomb Sign", "position": [BOMB_SIGN, 0], "components": [
        {"type": "SpriteRenderer", "id": BOMB_SIGN_RENDERER_ID,
         "sprite": {"image": "Sprites/Gameplay/BombSign.png", "pivot": [0.5, 0]}, "sortingOrder": -7},
        {"type": "AlterSpriteWithBomb", "spriteRenderer": BOMB_SIGN_RENDERER_ID, "endingToAlter": "CaughtByOwnBomb",
         "alteredSprite": sprite}]}]
