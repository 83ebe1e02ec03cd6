"""The enemies' yard (x 112 to 176): the transformation altar that turns the hero into the super
form, the stone blocks the super sword cuts and one enemy of each kind, up to the wall before the
workshop."""
import draw_test_level_art as art
from gameplay_level.common import BOTTOM, TOP, C, particles, trigger_box

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("enemyyard", 120, 176, BOTTOM, TOP, "Enemies' Yard", "Patio de los Enemigos"),
]
GROUND = [(112, BOTTOM, 174, 0)]  # beyond the cliff: the enemies' yard
WALLS = [(174, BOTTOM, 176, 9)]   # the end of the yard: the workshop beyond is reached by the cannon
SHRINE_X = 116                    # beyond the cliff: the transformation altar (the super form)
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


# The altar's pieces (ids): the stone that rises out of the floor, the two floor slabs that part, the
# height the hero is lifted to, the emblem on the wall with the sword in it, the gem bearer that
# flies up to the emblem with the four gems circling it, the halo, the armour and the sparks.
ALTAR_ID, GROUND_ALTAR_ID, LEFT_TRAP_ID, RIGHT_TRAP_ID, LIFT_TOP_ID, EMBLEM_ID, BEARER_ID = range(9800, 9807)
SWORD_ID, HALO_ID, SPARKS_ID = 9807, 9808, 9809
GEM_IDS = [9810, 9811, 9812, 9813]
ARMOUR_IDS = [9814, 9815, 9816, 9817]
ALTAR_ART = "Sprites/Gameplay/Altar"
LIFT_HEIGHT = 3       # the hero floats this high over the altar while the armour comes to him
EMBLEM_HEIGHT = 6.5   # the emblem on the yard's back wall, above the altar
GEM_RING = [(-0.6, 0), (0, 0.6), (0.6, 0), (0, -0.6)]
ARMOUR = [("Helmet", (-2.5, 4.5)), ("Breastplate", (2.5, 4.5)), ("Gauntlet", (-2.5, 2.5)), ("Greave", (2.5, 2.5))]
DARK_ARMOUR = [0.25, 0.25, 0.32, 1]


def altar_stone_picture():
    c = art.Canvas(16, 8)
    c.rect(0, 4, 16, 4, art.STONE_DARK)
    c.rect(2, 1, 12, 3, art.STONE)
    c.rect(6, 0, 4, 1, C(0xFFD54F))
    c.rect(3, 5, 10, 1, art.STONE_LIGHT)
    return c.outlined()


def trap_picture():
    c = art.Canvas(12, 3)
    c.rect(0, 0, 12, 3, art.STONE_DARK)
    c.rect(1, 0, 10, 1, art.STONE_LIGHT)
    return c.outlined()


def emblem_picture():
    """A round stone emblem with a socket for each of the four gems and the sword's slot down its middle."""
    c = art.Canvas(16, 16)
    for y in range(16):
        for x in range(16):
            if (x - 7.5) ** 2 + (y - 7.5) ** 2 <= 56:
                c.put(x, y, art.STONE)
    for x, y in ((3, 7), (7, 3), (11, 7), (7, 11)):
        c.rect(x, y, 2, 2, C(0x4A148C))
    return c.outlined()


def halo_picture():
    c = art.Canvas(8, 8)
    c.rect(0, 0, 8, 8, C(0xFFF3B8))
    return c


def armour_picture(kind):
    c = art.Canvas(8, 8)
    white = C(0xFFFFFF)
    shapes = {"Helmet": [(1, 1, 6, 5), (2, 6, 4, 1)], "Breastplate": [(0, 0, 8, 6), (2, 6, 4, 2)],
              "Gauntlet": [(2, 0, 4, 6), (1, 6, 6, 2)], "Greave": [(2, 0, 4, 6), (2, 6, 6, 2)]}
    for x, y, w, h in shapes[kind]:
        c.rect(x, y, w, h, white)
    return c.outlined()


def draw_art(folder):
    import os
    here = os.path.join(folder, "Altar")
    art.save(here, "Stone", altar_stone_picture())
    art.save(here, "Trap", trap_picture())
    art.save(here, "Emblem", emblem_picture())
    art.save(here, "Halo", halo_picture())
    for kind, _ in ARMOUR:
        art.save(here, kind, armour_picture(kind))


def _piece(name, ident, position, image, order, pivot=(0.5, 0), color=None, extra=(), children=None, active=True,
           renderer_id=None):
    renderer = {"type": "SpriteRenderer", "sprite": {"image": image, "pivot": list(pivot)}, "sortingOrder": order}
    if color:
        renderer["color"] = color
    if renderer_id is not None:
        renderer["id"] = renderer_id
    o = {"name": name, "position": list(position), "components": [renderer] + list(extra)}
    if ident is not None:
        o["id"] = ident
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def transformation_altar(L):
    """The altar in the floor: a hero who steps onto it is walked to its middle, the stone rises,
    the gem bearer flies up to the emblem with the gems circling it, the hero is lifted into the
    halo while the slabs part, the armour flies onto him and he turns into the super form; then he
    drops back to the floor, wakes and is granted the sword from the emblem. About fifty seconds,
    the hero's controls taken all along."""
    gems = [_piece("Gem %d" % (i + 1), ident, offset, "Sprites/Items/TetraGem.png", 6, (0.5, 0.5),
                   extra=[{"type": "TetraGemAnimation", "centerTarget": BEARER_ID,
                           "targets": [g for g in GEM_IDS if g != ident], "maxRadius": 0.9}])
            for i, (ident, offset) in enumerate(zip(GEM_IDS, GEM_RING))]
    children = [
        _piece("Ground Altar", GROUND_ALTAR_ID, (0, -1), ALTAR_ART + "/Stone.png", -11),
        _piece("Left Trap", LEFT_TRAP_ID, (-0.75, 0), ALTAR_ART + "/Trap.png", -9, (0.5, 1)),
        _piece("Right Trap", RIGHT_TRAP_ID, (0.75, 0), ALTAR_ART + "/Trap.png", -9, (0.5, 1)),
        {"name": "Lift Top", "id": LIFT_TOP_ID, "position": [0, LIFT_HEIGHT]},
        _piece("Emblem", EMBLEM_ID, (0, EMBLEM_HEIGHT), ALTAR_ART + "/Emblem.png", -8, (0.5, 0.5)),
        _piece("Sword", None, (0, EMBLEM_HEIGHT), "Sprites/Items/SuperSword.png", -7, (0.5, 0.5),
               color=[0.15, 0.15, 0.2, 1], renderer_id=SWORD_ID),
        {"name": "Gem Bearer", "id": BEARER_ID, "position": [0, 1], "active": False, "children": gems},
        _piece("Halo", None, (0, 0), ALTAR_ART + "/Halo.png", 8, color=[1, 0.95, 0.7, 0], renderer_id=HALO_ID),
        {"name": "Sparks", "position": [0, 1.2],
         "components": [particles(SPARKS_ID, [1, 0.9, 0.45, 1], count=40, duration=2,
                                  startSpeed={"min": 2, "max": 6}, startLifetime={"min": 0.6, "max": 1.4})]},
    ] + [_piece(kind, None, offset, "%s/%s.png" % (ALTAR_ART, kind), -7, (0.5, 0.5), color=DARK_ARMOUR,
                renderer_id=ident) for (kind, offset), ident in zip(ARMOUR, ARMOUR_IDS)]
    shake = lambda strength, duration: {"strength": [strength, strength], "duration": duration}  # noqa: E731
    altar = {"type": "SuperViriTransformationTrigger",
             "groundAltar": GROUND_ALTAR_ID, "leftTrapTransform": LEFT_TRAP_ID, "rightTrapTransform": RIGHT_TRAP_ID,
             "transformationPosition": LIFT_TOP_ID, "viravEdavaWallEmblem": EMBLEM_ID, "viravEdavaDummy": BEARER_ID,
             "swordSpriteRenderer": SWORD_ID, "haloSpriteRenderer": HALO_ID, "tetragemDummies": GEM_IDS,
             "ultimateGearParts": ARMOUR_IDS, "transformationParticles": SPARKS_ID, "haloEase": "InOutSine",
             "altarUpShakePreset": shake(0.08, 4), "gemsInPlaceShakePreset": shake(0.05, 6),
             "transformationShakePreset": shake(0.3, 1), "dropHeight": 0}
    return {"name": "Transformation Altar", "id": ALTAR_ID, "layer": L["Triggers"], "position": [SHRINE_X, 0],
            "components": [trigger_box((1.5, 2), (0, 1)), altar], "children": children}


def item_uses(L):
    uses = [transformation_altar(L)]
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
