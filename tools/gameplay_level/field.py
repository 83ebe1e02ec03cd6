"""The field (x 54 to 100): the spikes, most of the loose items with the rupees above the floor,
the platform with the gem, the dig patch and the chicken by the cliff's edge."""
import os

import draw_test_level_art as art
from gameplay_level.common import BOTTOM, picture, trigger_box

GROUND = [(54, BOTTOM, 100, 0)]  # spikes, items and the dig patch
PLATFORMS = [(88, 94, 4.5)]
SPIKES = [(60, 63)]              # (x0, x1) on the floor
# The warning sign stands where the hero climbs out of the pool, and tells him while he stands near
# it what the spikes do, with the whole stretch up to them still ahead: a hero who holds Right
# out of the water reads it before he gets there.
WARNING = 50.5
WARNING_AREA = (48.5, 56)        # (x0, x1) on the floor where it talks
DIG = (79, 81)                   # the dig patch (x0, x1) on the floor: narrow, so that a walk over it
                                 # takes less than its stay time
RUPEES = [87.5, 88.5, 89.5]      # x above the floor past the bag
# A walk from the start to the cliff that jumps the spikes picks five items (the sword of the start
# and four of these): the fifth crushes the hero.
LOOSE_ITEMS = [("Shield", 66, 0), ("Shovel", 70, 0), ("Anvil", 75, 0), ("Bag", 86, 0), ("Gem", 91, 4.5)]
# The chicken: picked up like the loose items, it saves the hero from the cliff's fall; a hero
# standing beside it on its near side hugs it with the action button, a sword swung at it (from its
# far side, out of the hug's reach) kills it.
CHICKEN = (96, 0)
CHICKEN_HUG = (-1.1, 1.4)        # (x from the chicken, width) of the place where the hug is offered
HINT_AREAS = [("Dig Hint", 76, DIG[0] - 0.5, 150, "OnEndInitalCinematic", "hints/digpatch")]


def endings(L):
    x0, x1 = SPIKES[0]
    return [
        # Spikes that kill: the kit's hazard hurts beyond any health, and the hero landing in them
        # launches their ending (his input held from then on).
        art.box("Spikes", L["Hazards"], ((x0 + x1) / 2, 0.25), (x1 - x0 - 0.25, 0.5),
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
    ]


def chicken(L):
    x, y = CHICKEN
    hx, hw = CHICKEN_HUG
    hug = {"type": "CinematicManager", "cinematicStepList": [
        {"type": "PunchScaleCinematicStep", "target": "Item Uses/Chicken", "duration": 0.5, "times": 2,
         "punch": [0.2, 0.2]},
        {"type": "DelayCinematicStep", "delay": 1}]}
    hug_area = {"name": "Hug", "layer": L["Triggers"], "position": [hx, -0.6],
                "components": [trigger_box((hw, 2), (0, 1)), {"type": "EndLauncher", "ending": "HugChicken"},
                               {"type": "ActionableEnding"}],
                "children": [{"name": "Cuddle", "components": [hug]}]}
    return {"name": "Chicken", "layer": L["Triggers"], "position": [x, y + 0.6],
            "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Items/Chicken.png",
                                                                 "pivot": [0.5, 0.5]}, "sortingOrder": 5},
                           {"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 0.8]},
                           {"type": "TreasurePickup", "item": "Chicken"},
                           {"type": "NPC", "npcType": "Chicken", "stabEndingType": "KillChicken",
                            "lookAtCharacter": False, "canBeHugged": False},
                           {"type": "Bob", "height": 0.15}],
            "children": [hug_area]}


def item_uses(L):
    return [chicken(L)] + [{"name": "Rupee %d" % (i + 1), "layer": L["Triggers"], "position": [x, 0.9],
             "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Rupee.png",
                                                                 "pivot": [0.5, 0.5]}, "sortingOrder": 5},
                            trigger_box((0.4, 0.6)), {"type": "Rupee"}, {"type": "Bob", "height": 0.1}]}
            for i, x in enumerate(RUPEES)]


def warning(L):
    x0, x1 = WARNING_AREA
    sign = picture("Spikes Warning", "Sprites/Gameplay/Warning.png", (WARNING, 0), -6,
                   extra=[trigger_box((x1 - x0, 3), ((x0 + x1) / 2 - WARNING, 1.5)),
                          {"type": "DisplayChat", "localizedString": "balloons/signpost/spikes"}])
    sign["layer"] = L["Triggers"]
    return sign


def bones_picture():
    """A skull and a bone lying in the grass."""
    c = art.Canvas(16, 8)
    bone, shade = art.hexc(0xEDE6D3), art.hexc(0xB8AE96)

    def rect(x, y, w, h, color):         # inside a pixel of margin, for the outline
        c.rect(x + 1, y + 1, w, h, color)
    rect(1, 0, 5, 4, bone)               # the skull
    rect(2, 1, 1, 1, art.OUTLINE)
    rect(4, 1, 1, 1, art.OUTLINE)
    rect(2, 4, 3, 2, shade)              # its jaw
    rect(8, 4, 5, 1, bone)               # the bone, its knobs at both ends
    for x in (7, 13):
        rect(x, 3, 1, 1, bone)
        rect(x, 5, 1, 1, shade)
    return c.outlined()


def write_files(root):
    art.save(os.path.join(root, "Sprites", "Gameplay"), "Bones", bones_picture())


def scenery(L):
    x0, _ = SPIKES[0]
    return [
        art.sprite("Flower3", "Flower2", (66, 0), -5),
        warning(L),
        # What is left of a hero who has already ended a run in the spikes: scenery only, shown
        # from the run after.
        picture("Spikes Bones", "Sprites/Gameplay/Bones.png", (x0 - 1, 0), -5,
                extra=[{"type": "AlterWithEnding", "endingType": "FallIntoSpikes"}]),
    ]
