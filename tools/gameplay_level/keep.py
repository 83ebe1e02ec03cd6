"""The keep (x 1600 to 1700, the level's east end), walled at both ends and reached by the portal
on the lever hall's floor at x 554 (the portal beside the west wall takes the hero back).

Left to right: the hen house, where two chickens peck about: a hero who has picked up two
chickens (the field's counts) brings the end of the world, the keep shaking harder and harder
while the camera zooms onto him and spins out, the keeper catching fire, and the game goes back to
the title without an ending; the keeper's gate, a lever that lifts it by a single pixel each time
it is thrown; and the crusher, a slab hung under the ceiling over a gem on the floor, that falls
on a hero who steps under it."""
import draw_test_level_art as art
from gameplay_level.common import BOTTOM, TOP, C, particles, portal, trigger_box

WEST, EAST = 1600, 1700
HALL_PORTAL = (554, 0)           # on the lever hall's free floor
KEEP_PORTAL = (1604, 0)          # beside the west wall
CHICKENS_X = (1612, 1616)        # the hen house
KEEPER_X = 1622
LEVER_X = 1630                   # the keeper's gate lever
GATE_X = 1636
CRUSHER_X = 1660
CRUSHER_TOP = 6                  # where the slab hangs (its bottom)
CRUSH_TIME = 0.6

GROUND = [(WEST + 2, BOTTOM, EAST - 2, 0)]
WALLS = [(WEST, BOTTOM, WEST + 2, TOP), (EAST - 2, BOTTOM, EAST, TOP)]
LOOSE_ITEMS = [("Chicken", x, 0) for x in CHICKENS_X]

(HALL_PORTAL_ID, KEEP_PORTAL_ID, PICKER_ID, SHAKE_ID, GATE_ID, CRUSHER_ID, FIRE_ID) = range(9850, 9857)
ART = "Sprites/Gameplay/Keep"

# The keep's rooms for the camera: (term, x0, x1, y0, y1, English name, Spanish name).
ROOMS = [("oldkeep", WEST, EAST, BOTTOM, TOP, "The Old Keep", "La Torre Vieja")]


def hen_house_picture():
    c = art.Canvas(48, 20)
    c.rect(0, 4, 48, 16, art.WOOD)
    c.rect(0, 0, 48, 4, C(0xB71C1C))
    for x in range(2, 48, 6):
        c.rect(x, 4, 1, 16, art.WOOD_DARK)
    c.rect(20, 10, 8, 10, art.WOOD_DARK)
    return c.outlined()


def keeper_picture():
    c = art.Canvas(10, 16)
    c.rect(3, 0, 4, 4, C(0xFFD8B0))
    c.rect(2, 4, 6, 7, C(0x546E7A))
    c.rect(2, 11, 2, 5, C(0x37474F))
    c.rect(6, 11, 2, 5, C(0x37474F))
    c.put(4, 2, art.OUTLINE)
    return c.outlined()


def gate_picture():
    c = art.Canvas(12, 24)
    for x in (0, 4, 8):
        c.rect(x, 0, 3, 24, C(0x6D4C41))
    c.rect(0, 4, 12, 2, C(0x424242))
    c.rect(0, 18, 12, 2, C(0x424242))
    return c.outlined()


def lever_picture():
    c = art.Canvas(8, 10)
    c.rect(1, 7, 6, 3, art.STONE_DARK)
    c.rect(3, 1, 2, 6, art.WOOD_DARK)
    c.rect(2, 0, 4, 2, C(0xE53935))
    return c.outlined()


def slab_picture():
    c = art.Canvas(24, 8)
    c.rect(0, 0, 24, 8, art.STONE_DARK)
    c.rect(1, 6, 22, 2, art.STONE)
    for x in range(2, 24, 4):
        c.rect(x, 7, 2, 1, C(0xB0BEC5))
    return c.outlined()


def chain_picture():
    c = art.Canvas(2, 8)
    for y in range(0, 8, 2):
        c.rect(0, y, 2, 1, C(0x9E9E9E))
    return c


def draw_art(folder):
    import os
    here = os.path.join(folder, "Keep")
    art.save(here, "HenHouse", hen_house_picture())
    art.save(here, "Keeper", keeper_picture())
    art.save(here, "Gate", gate_picture())
    art.save(here, "Lever", lever_picture())
    art.save(here, "Slab", slab_picture())
    art.save(here, "Chain", chain_picture())


def image(name, pivot=(0.5, 0), order=-4, **extra):
    renderer = {"type": "SpriteRenderer", "sprite": {"image": "%s/%s.png" % (ART, name), "pivot": list(pivot)},
                "sortingOrder": order}
    renderer.update(extra)
    return renderer


def chicken_picker():
    """The director of the scene's chickens: the second picked up destroys the world."""
    return {"name": "Chicken Picker", "id": PICKER_ID, "components": [{"type": "ChickenPickerDirector"}]}


def keeper(L):
    """The keeper by his hen house, who catches fire when the world ends."""
    fire = particles(FIRE_ID, [1, 0.45, 0.1, 1], count=30, duration=1.5, looping=True, rateOverTime=20,
                     startSpeed={"min": 0.5, "max": 1.5}, gravity=[0, 4])
    return {"name": "Keeper", "position": [KEEPER_X, 0],
            "components": [image("Keeper", order=2), {"type": "NPCExplossion", "fireParticles": FIRE_ID}],
            "children": [{"name": "Fire", "position": [0, 1], "components": [fire]}]}


def gate(L):
    """The keeper's gate and its lever: each time the lever is thrown the gate rises one pixel."""
    lever = {"name": "Gate Lever", "layer": L["Triggers"], "position": [LEVER_X, 0],
             "components": [image("Lever"), trigger_box((0.6, 1.2), (0, 0.6)),
                            {"type": "Switch", "target": GATE_ID, "isReusable": True}]}
    door = {"name": "Keeper's Gate", "id": GATE_ID, "layer": L["Ground"], "position": [GATE_X, 0],
            "components": [image("Gate", order=-6), {"type": "PixelByPixelDoor"}]}
    return [lever, door]


def crusher(L):
    """A slab on chains under the ceiling over a gem: the hero who steps under it is crushed."""
    chains = [{"name": "Chain %d" % (i + 1), "position": [dx, 1],
               "components": [image("Chain", order=-7)],
               "scale": [1, 12, 1]} for i, dx in enumerate((-1, 1))]
    slab = {"name": "Crusher", "id": CRUSHER_ID, "position": [CRUSHER_X, CRUSHER_TOP],
            "components": [image("Slab", order=-3),
                           {"type": "Brem.Platform", "startPosition": [CRUSHER_X, CRUSHER_TOP, 0],
                            "targetPosition": [CRUSHER_X, 0, 0], "deployTime": CRUSH_TIME, "ease": "InQuad"},
                           {"type": "EventServiceTriggerer", "eventToTrigger": {
                               "type": "ScreenShakeEvent",
                               "eventInstance": {"shakePreset": {"strength": [0.4, 0.4], "duration": 0.6}}}},
                           {"type": "EndLauncher", "ending": "ElevatorCrush"},
                           {"type": "TrollPlatform"}],
            "children": chains}
    bait = {"name": "Crusher Bait", "position": [CRUSHER_X, 0.4],
            "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Items/Gem.png", "pivot": [0.5, 0]},
                            "sortingOrder": 4}, {"type": "Bob", "height": 0.1}]}
    spot = {"name": "Under The Crusher", "layer": L["Triggers"], "position": [CRUSHER_X, 0],
            "components": [trigger_box((1, 2), (0, 1)),
                           {"type": "ActivationArea", "itemsToSendActivateMessage": [CRUSHER_ID]}]}
    return [slab, bait, spot]


def world(L):
    shaken = {"name": "Keep", "children": [
        {"name": "Hen House", "position": [CHICKENS_X[0] + 2, 0], "components": [image("HenHouse", order=-8)]},
        {"name": "End Of The World", "id": SHAKE_ID, "components": [{"type": "PermanentShake"}]}]}
    return ([portal("Keep Portal", HALL_PORTAL_ID, KEEP_PORTAL_ID, HALL_PORTAL, L),
             portal("Lever Hall Portal (Keep)", KEEP_PORTAL_ID, HALL_PORTAL_ID, KEEP_PORTAL, L),
             chicken_picker(), keeper(L), shaken] + gate(L) + crusher(L))
