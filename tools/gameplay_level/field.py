"""The field (x 54 to 100): the spikes, most of the loose items with the rupees above the floor,
the platform with the gem and the dig patch."""
import draw_test_level_art as art
from gameplay_level.common import BOTTOM, picture, trigger_box

GROUND = [(54, BOTTOM, 100, 0)]  # spikes, items and the dig patch
PLATFORMS = [(88, 94, 4.5)]
SPIKES = [(60, 63)]              # (x0, x1) on the floor
DIG = (79, 81)                   # the dig patch (x0, x1) on the floor: narrow, so that a walk over it
                                 # takes less than its stay time
RUPEES = [87.5, 88.5, 89.5]      # x above the floor past the bag
# A walk from the start to the cliff that jumps the spikes picks five items (the sword of the start
# and four of these): the fifth crushes the hero.
LOOSE_ITEMS = [("Shield", 66, 0), ("Shovel", 70, 0), ("Anvil", 75, 0), ("Bag", 86, 0), ("Gem", 91, 4.5),
               ("Chicken", 96, 0)]
HINT_AREAS = [("Dig Hint", 76, DIG[0] - 0.5, 150, "OnEndInitalCinematic", "hints/digpatch")]


def endings(L):
    x0, x1 = SPIKES[0]
    return [
        # Spikes that kill: the hazard is the mob behind the death, and its launcher the ending. A
        # hit beyond any health rather than an outright kill: a kill through the hurt box does not
        # say who killed.
        art.box("Spikes", L["Hazards"], ((x0 + x1) / 2, 0.25), (x1 - x0 - 0.25, 0.5),
                trigger=True, extra=[{"type": "TestHazard", "amount": 99},
                                     {"type": "HazardMob"},
                                     {"type": "EndLauncher", "ending": "FallIntoSpikes"}]),
        # Soft ground: a second and a half on it with the shovel digs into a bottomless pit.
        art.box("Dig Patch", L["Triggers"], ((DIG[0] + DIG[1]) / 2, 0.75), (DIG[1] - DIG[0], 1.5), trigger=True,
                extra=[{"type": "EndTrigger", "triggerType": "Stay", "stayTime": 1.5,
                        "triggerRequirements": [{"type": "ItemTypeRequirement", "item": "Shovel"}]},
                       {"type": "EndLauncher", "ending": "DigIntoBottomlessPit"},
                       # Drawn over the grass, its top at the floor's.
                       {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/DigPatch.png",
                                                             "pivot": [0.5, 2.5]}, "sortingOrder": -4}]),
    ]


def item_uses(L):
    return [{"name": "Rupee %d" % (i + 1), "layer": L["Triggers"], "position": [x, 0.9],
             "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Rupee.png",
                                                                 "pivot": [0.5, 0.5]}, "sortingOrder": 5},
                            trigger_box((0.4, 0.6)), {"type": "TestRupee"}, {"type": "Bob", "height": 0.1}]}
            for i, x in enumerate(RUPEES)]


def scenery(L):
    return [
        art.sprite("Flower3", "Flower2", (66, 0), -5),
        picture("Spikes Warning", "Sprites/Gameplay/Warning.png", (58, 0), -6),
    ]
