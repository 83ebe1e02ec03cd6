"""The enemies' yard (x 112 to 176): the shrine of the super form, the stone blocks the super sword
cuts and one enemy of each kind, up to the wall before the workshop."""
import draw_test_level_art as art
from gameplay_level.common import BOTTOM, TOP, trigger_box

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("enemyyard", 120, 176, BOTTOM, TOP, "Enemies' Yard", "Patio de los Enemigos"),
]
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
    x0, x1, y0, y1 = BLOCKS
    for x in range(x0, x1):
        for y in range(y0, y1):
            uses.append(stone_block("Block %d %d" % (x, y), (x + 0.5, y + 0.5), L))
    return uses


STONE_QUARTERS = [[4, 0, 4, 4], [0, 0, 4, 4], [0, 4, 4, 4], [4, 4, 4, 4]]  # around from the top right


def stone_block(name, position, L):
    """A stone block that a blade's hit or the super form's headbutt breaks: the hit (a breaker
    that lets any hit through) passes the break on to the block itself, which implodes, throws its
    four quarters about on the loose layer and goes."""
    return {"name": name, "layer": L["Ground"], "position": list(position),
            "components": [{"type": "SpriteRenderer",
                            "sprite": {"image": "Sprites/TestLevel/Stone.png", "pivot": [0.5, 0.5]},
                            "sortingOrder": -9},
                           {"type": "BoxCollider2D", "size": [1, 1]},
                           {"type": "BreakableBlock", "pushAmount": 150, "playerPushAmount": 100, "torqueAmount": 20,
                            "fragments": [{"fragmentSprite": {"image": "Sprites/TestLevel/Stone.png", "rect": r,
                                                              "pivot": [0.5, 0.5]}} for r in STONE_QUARTERS]},
                           {"type": "ManualBraker", "violence": 0, "rotationViolence": 0,
                            "onBrake": {"calls": [{"target": "Item Uses/" + name, "method": "Break"}]}}]}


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


LIFT = (171, 4)        # (x, top): the stone lift at the yard's end rises from the floor to this height
LIFT_PLATFORM_ID = 841  # the lift's Brem.Platform, which its cinematic deploys


def world(L):
    """The stone lift by the yard's far wall: a slab in the floor that a short cinematic raises, with
    the hero standing on it, four units up the wall."""
    x, top = LIFT
    slab = [art.sprite("Stone %d" % (i + 1), "Stone", (dx, -0.5), -9, (0.5, 0.5)) for i, dx in enumerate((-0.5, 0.5))]
    return [{"name": "Stone Lift", "layer": L["Ground"], "position": [x, 0],
             "components": [{"type": "BoxCollider2D", "size": [2, 1], "offset": [0, -0.5]},
                            {"type": "Brem.Platform", "id": LIFT_PLATFORM_ID, "startPosition": [x, 0, 0],
                             "targetPosition": [x, top, 0], "deployTime": 3, "ease": "InOutSine"}],
             "children": slab}]


def cinematics(L):
    """Stepping onto the lift raises it: the cinematic deploys the platform and goes on when it is
    half way, while the lift keeps rising."""
    x, _ = LIFT
    steps = [{"type": "MovePlatformCinematicStep", "platform": LIFT_PLATFORM_ID, "timePortionToCompleteStep": 0.5}]
    return [art.box("Lift Ride", L["Triggers"], (x, 1), (1, 2), trigger=True,
                    extra=[{"type": "CinematicArea", "deactivateObjectOnComplete": True},
                           {"type": "CinematicManager", "cinematicStepList": steps}])]
