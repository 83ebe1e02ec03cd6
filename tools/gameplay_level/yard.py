"""The enemies' yard (x 112 to 176): the shrine of the super form, the stone blocks the super sword
cuts and one enemy of each kind, up to the wall before the workshop."""
import draw_test_level_art as art
from gameplay_level.common import BOTTOM, burst, trigger_box

GROUND = [(112, BOTTOM, 174, 0)]  # beyond the cliff: the enemies' yard
WALLS = [(174, BOTTOM, 176, 9)]   # the end of the yard: the workshop beyond is reached by the cannon
SHRINE_X = 116                    # beyond the cliff: the super form
PIANO_X = 126                     # past the stone blocks: the super form's way to the last ending
BLOCKS = (122, 124, 0, 3)         # (x0, x1, y0, y1) of stone blocks the super sword cuts
# One of each kind (out of the pit up the ladder, or down it with the chicken), spaced so that each
# meets the hero on its own: a walker patrolling three units either way, a bat flying up and down
# above head height, a spitter that shoots what it sees to its left, and a brute that charges at
# the hero it finds. Their templates and art come from tools/draw_enemy_art.py. (template, name, x, y)
ENEMIES = [  # past the shrine and the stone blocks
    ("Enemies/Walker", "Walker", 131, 0),
    ("Enemies/Bat", "Bat", 140, 3),
    ("Enemies/Spitter", "Spitter", 153, 0),
    ("Enemies/Brute", "Brute", 166, 0),
]


def item_uses(L):
    uses = [{"name": "Shrine", "layer": L["Triggers"], "position": [SHRINE_X, 0],
             "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Shrine.png",
                                                                 "pivot": [0.5, 0]}, "sortingOrder": -6},
                            trigger_box((1.5, 2), (0, 1)), {"type": "TestSuperFormShrine"}]}]
    shards = burst()
    x0, x1, y0, y1 = BLOCKS
    for x in range(x0, x1):
        for y in range(y0, y1):
            uses.append({"name": "Block %d %d" % (x, y), "layer": L["Ground"], "position": [x + 0.5, y + 0.5],
                         "components": [{"type": "SpriteRenderer",
                                         "sprite": {"image": "Sprites/TestLevel/Stone.png", "pivot": [0.5, 0.5]},
                                         "sortingOrder": -9},
                                        {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "TestBreakable"}],
                         "children": [dict(shards)]})
    return uses


def endings(L):
    """The way to the last ending, which the super form refuses no other ending for: entering
    this place in the super form prepares the final journey over the level and starts it (the
    piano's behaviours), and its end is the ultimate ending. The hero in any other form passes."""
    steps = [{"type": "EndCinematicStep", "cameraEndingPath": "Final Ending/Path"},
             {"type": "ActionDelegateCinematicStep",
              "actionList": {"calls": [{"target": "Final Ending/Piano", "method": "StartToPlayPiano"}]}}]
    area = art.box("Final Journey", L["Triggers"], (PIANO_X, 1), (1, 2), trigger=True,
                   extra=[{"type": "CinematicArea", "deactivateObjectOnComplete": True,
                           "triggerRequirements": [{"type": "SuperFormRequirement"}]},
                          {"type": "CinematicManager", "cinematicStepList": steps}])
    return [area]


def scenery(L):
    return [art.sprite("Flower4", "Flower0", (118, 0), -5)]
