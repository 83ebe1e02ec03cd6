"""The castle and the village (x 900 to 1030), walled at both ends and reached by the portal on
the lever hall's floor (the portal beside the west wall takes the hero back).

Left to right: the castle's keep, entered by its west gate, with a staircase of planks up to the
princess's chamber and the balcony that juts out over the village; the princess stands in her
chamber, where a hero may hug her, stab her, or pick her up and carry her off (she is a carried
item from then on, and goes with him through portals and cannons). Under the chamber the keep's
hall leads out by its east door into the village: Lonk's house with its chimney, the inn with a
bed, the cosy cottage and the village square with its well.

Outside the keep's west gate, between the portal and the west wall, lies the smith's pit with his
anvil at its bottom; in the village, between the inn and the cottage, a carter's wagon stands
ready to leave, with room under its hay for a princess.

A hero carrying the princess leaves the region by the way he came: down the stairs, out of the
west gate and into the portal, without passing the village."""
import draw_test_level_art as art
from gameplay_level import lever_hall
from gameplay_level.common import BOTTOM, TOP, C, portal, trigger_box

WEST, EAST = 900, 1030
HALL_PORTAL = (524, 0)            # on the lever hall's floor, east of the headbutt hatch
CASTLE_PORTAL = (905, 0)          # beside the west wall

KEEP = (908, 962)                 # (x0, x1) of the keep's picture
WEST_GATE = (908, 910, 4)         # (x0, x1, top of the doorway): the keep's west wall above it
EAST_DOOR = (958, 960, 4)         # the keep's east wall, a doorway below and the balcony's door above
ROOF = (908, 15, 960, 16)         # (x0, y0, x1, y1)
# A staircase of planks up from the hall, each step a short hop above the last.
STEPS = [(911, 914, 1.5), (914, 917, 3), (917, 920, 4.5), (920, 923, 6), (923, 926, 7.5), (926, 929, 9)]
CHAMBER_FLOOR = 10.5
CHAMBER = (929, 958)              # (x0, x1) of the chamber's floor
BALCONY = (958, 963)              # the balcony, out past the keep's east wall
BALCONY_DOOR_TOP = 14           # the east wall goes on above the balcony's door
PRINCESS_X = 945
# The chamber's cannon, on a ledge by the balcony's door over a step up from the floor (both high
# enough to walk under): it fires a carried princess, or else the hero, out of the door to the
# village's square.
CHAMBER_STEP = (949, 951, 11.5)
CHAMBER_LEDGE = (951, 954, 12.5)
CHAMBER_CANNON = (953, 12.5)
CHAMBER_FLIGHT = [(953.5, 13.3), (960, 13.6), (985, 15.5), (1003, 0.5)]
CHAMBER_FLIGHT_TIME = 2.5
# Falling from the balcony: the volume under its edge, higher than a jump from the village's floor
# (or from the crate by Lonk's house) reaches.
BALCONY_FALL = (963.1, 965.3, 5.8, 10.4)   # (x0, x1, y0, y1)

LONKS_HOUSE = (968, 976)          # (x0, x1); its flat roof a plank platform
LONKS_ROOF = 3
LONKS_DOOR = 970
CRATE = (966, 968, 1.5)           # a step up onto the roof
CHIMNEY = (974, 975, 4.5)         # (x0, x1, top) on the roof
INN = (980, 988)
INN_BED = 984
COTTAGE = (992, 998)
COTTAGE_DOOR = 995
WELL = 1003                       # the village square: the princess is home here
SHOP = (1005, 1011)
CAT_TREE = 1014                   # its branches are plank steps up to the cat
BRANCHES = [(1010, 1013, 1.5), (1012, 1016, 3)]
CAT = (1015.3, 3)
CANNONBALLS_X = 1017.5            # a cannonball for the hill cannons (the bomb doubles as one)
# The hill cannons, each aimed at a place of the village: a hero carrying a cannonball has it fired
# there; without one he is fired there himself. (name, x, ending, flight, flight time)
HILL_CANNONS = [
    ("Castle", 1020, "ShootCannonballToCastle", [(1020, 1.5), (990, 17), (945, 16.1)], 3),
    ("Shop", 1023, "ShootCannonballToShop", [(1023, 1.5), (1015, 7), (1008, 0.5)], 2),
    ("Village", 1026, "ShootCannonballToTown", [(1026, 1.5), (1008, 10), (990, 0.5)], 2.5),
]
# The keep's cornerstone, in its hall beside the east door: a bomb laid there brings the castle down.
CORNERSTONE_X = 955
# The smith's pit, west of the portal against the west wall: shallow enough to jump out of, with
# the anvil at its bottom. (x0, x1, floor)
SMITH_PIT = (WEST + 2, 904, -3)
# The carter's wagon between the inn and the cottage, its horse facing the road east.
WAGON_X = 990

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("keep", WEST, 962, BOTTOM, TOP, "The Princess's Keep", "El Torreón de la Princesa"),
    ("castletown", 962, EAST, BOTTOM, TOP, "Castle Town", "Villa del Castillo"),
]
GROUND = [(SMITH_PIT[1], BOTTOM, EAST - 2, 0), (SMITH_PIT[0], BOTTOM, SMITH_PIT[1], SMITH_PIT[2])]
LOOSE_ITEMS = [("Bomb", CANNONBALLS_X, 0)]
WALLS = [(WEST, BOTTOM, WEST + 2, TOP), (EAST - 2, BOTTOM, EAST, TOP),
         (WEST_GATE[0], WEST_GATE[2], WEST_GATE[1], ROOF[1]),
         (EAST_DOOR[0], EAST_DOOR[2], EAST_DOOR[1], CHAMBER_FLOOR - 1.5),
         (EAST_DOOR[0], BALCONY_DOOR_TOP, EAST_DOOR[1], ROOF[1]), ROOF]
PLATFORMS = STEPS + [(CHAMBER[0], BALCONY[1], CHAMBER_FLOOR), CHAMBER_STEP, CHAMBER_LEDGE, (CRATE[0], CRATE[1], CRATE[2]),
                     (LONKS_HOUSE[0], LONKS_HOUSE[1], LONKS_ROOF)] + BRANCHES

(HALL_PORTAL_ID, CASTLE_PORTAL_ID) = (9101, 9102)
CANNON_IDS = [(9111 + 6 * i, 9112 + 6 * i, 9113 + 6 * i, 9114 + 6 * i, 9115 + 6 * i, 9116 + 6 * i)
              for i in range(len(HILL_CANNONS))]    # cannon, path, smoke, shot, whistle, trail
CHAMBER_CANNON_IDS = (9131, 9132, 9133, 9134, 9135, 9136)

PINK, PINK_DARK, GOLD = C(0xF06292), C(0xC2185B), C(0xFFD54F)
SKIN = C(0xFFD8B0)


# --- pictures ----------------------------------------------------------------------------------

def keep_picture():
    """The keep seen cut away: its inner wall of dark stone, windows, banners and a carpet in the
    chamber, its outer walls (the terrain's bricks) drawn by the level's tiles."""
    w, h = (KEEP[1] - KEEP[0]) * 8, 16 * 8
    c = art.Canvas(w, h)
    stone, mortar, light = C(0x4A4E5C), C(0x3A3D49), C(0x5A5F6E)
    for y in range(h):
        for x in range(w):
            row = y // 4
            joint = y % 4 == 3 or (x + (row % 2) * 4) % 8 == 7
            c.put(x, y, mortar if joint else (light if art.scatter(x // 8, row) % 7 == 0 else stone))
    # Windows with a sky behind, one on each floor.
    for wx, wy in ((40, 70), (120, 70), (200, 30), (280, 30), (360, 70)):
        c.rect(wx, wy, 10, 14, C(0x7EC4EA))
        c.rect(wx + 4, wy, 2, 14, mortar)
        c.rect(wx - 1, wy - 2, 12, 2, light)
    # Banners between the windows.
    for bx in (80, 160, 320):
        c.rect(bx, 16, 10, 22, C(0xC8303A))
        c.rect(bx + 3, 22, 4, 4, GOLD)
        c.put(bx, 38, C(0xC8303A))
        c.put(bx + 9, 38, C(0xC8303A))
    # The chamber's carpet, under its floor of planks (the floor is 10.5 up).
    floor_px = h - int(CHAMBER_FLOOR * 8)
    c.rect((CHAMBER[0] - KEEP[0]) * 8, floor_px - 2, (CHAMBER[1] - CHAMBER[0]) * 8, 2, C(0x8E2430))
    # Torches in the hall.
    for tx in (150, 250, 330):
        c.rect(tx, h - 26, 2, 6, art.WOOD_DARK)
        c.rect(tx - 1, h - 30, 4, 4, C(0xFFB74D))
        c.put(tx, h - 31, C(0xFFE37A))
    return c


def battlements_picture():
    c = art.Canvas((KEEP[1] - KEEP[0]) * 8, 10)
    for x in range(0, c.width, 12):
        c.rect(x, 0, 7, 10, art.STONE)
        c.rect(x, 0, 7, 1, art.STONE_LIGHT)
    c.rect(0, 6, c.width, 4, art.STONE)
    return c.outlined()


def princess_picture():
    c = art.Canvas(10, 15)
    c.rect(2, 0, 6, 2, GOLD)                   # crown
    c.put(2, 0, None)
    c.put(4, 0, None)
    c.put(7, 0, None)
    c.rect(2, 2, 6, 4, SKIN)                   # face
    c.rect(1, 2, 1, 6, GOLD)                   # hair
    c.rect(8, 2, 1, 6, GOLD)
    c.put(3, 3, art.OUTLINE)
    c.put(6, 3, art.OUTLINE)
    c.rect(3, 6, 4, 2, PINK)                   # bodice
    for y in range(8, 15):                     # the skirt widens to the floor
        reach = 2 + (y - 8) // 2
        c.rect(5 - reach, y, 2 * reach, 1, PINK if y % 3 else PINK_DARK)
    return c.outlined()


def railing_picture():
    c = art.Canvas((BALCONY[1] - EAST_DOOR[1]) * 8, 8)
    c.rect(0, 0, c.width, 2, art.STONE_LIGHT)
    for x in range(1, c.width, 4):
        c.rect(x, 2, 2, 6, art.STONE)
    return c.outlined()


def house_picture(width, height, wall, roof, door=True, chimney=None, sign=None):
    """A house of the village: its wall with a door and windows, a flat roof under a row of tiles,
    and optionally a chimney (x0, x1, top in units over the house's left edge and floor)."""
    w, h = width * 8, height * 8
    c = art.Canvas(w, h)
    c.rect(0, 8, w, h - 8, wall)
    for y in range(10, h, 6):
        c.rect(0, y, w, 1, C(0x000000, 40))
    c.rect(0, 0, w, 8, roof)
    for x in range(0, w, 6):
        c.rect(x, 6, 3, 2, C(0x000000, 60))
    if door:
        c.rect(w // 2 - 12 if sign is None else 12, h - 14, 8, 14, art.WOOD_DARK)
    for wx in (4, w - 14):
        c.rect(wx, 14, 10, 8, C(0xFFE9A8))
        c.rect(wx + 4, 14, 2, 8, art.WOOD_DARK)
    if sign is not None:
        c.blit(sign, w - 20, 2)
    out = c.outlined()
    if chimney:
        x0, x1, top = chimney
        stack = art.Canvas(int((x1 - x0) * 8), int(top * 8))
        stack.rect(0, 0, stack.width, stack.height, art.BRICK)
        for y in range(0, stack.height, 3):
            stack.rect(0, y, stack.width, 1, art.BRICK_DARK)
        stack.rect(0, 0, stack.width, 2, art.STONE_DARK)
        full = art.Canvas(w, h + stack.height)
        full.blit(stack.outlined(), int(x0 * 8), 0)
        full.blit(out, 0, stack.height)
        return full
    return out


def heart_picture():
    c = art.Canvas(7, 6)
    for y, (x0, x1) in enumerate([(1, 3), (0, 7), (0, 7), (1, 6), (2, 5), (3, 4)]):
        if y == 0:
            c.rect(1, 0, 2, 1, PINK)
            c.rect(4, 0, 2, 1, PINK)
        else:
            c.rect(x0, y, x1 - x0, 1, PINK)
    return c


def bed_sign_picture():
    c = art.Canvas(10, 6)
    c.rect(0, 0, 10, 6, art.WOOD)
    c.rect(2, 2, 6, 2, C(0xF4EEDC))
    return c.outlined()


def well_picture():
    c = art.Canvas(16, 20)
    c.rect(1, 12, 14, 8, art.STONE)
    c.rect(1, 12, 14, 1, art.STONE_LIGHT)
    c.rect(2, 2, 2, 10, art.WOOD_DARK)
    c.rect(12, 2, 2, 10, art.WOOD_DARK)
    c.rect(0, 0, 16, 3, C(0xC8303A))
    c.rect(7, 3, 1, 6, C(0xD8C9A3))
    c.rect(6, 9, 3, 3, art.WOOD)
    return c.outlined()


def crate_picture():
    w = int((CRATE[1] - CRATE[0]) * 8)
    c = art.Canvas(w, int(CRATE[2] * 8))
    c.rect(0, 0, w, c.height, art.WOOD)
    c.rect(0, 0, w, 1, art.WOOD_LIGHT)
    for i in range(min(w, c.height)):
        c.put(i, i, art.WOOD_DARK)
    return c.outlined()


def cat_picture():
    c = art.Canvas(8, 6)
    fur = C(0xF08A24)
    c.rect(1, 2, 5, 3, fur)
    c.rect(5, 0, 3, 3, fur)
    c.put(5, 0, None)
    c.put(7, 0, None)
    c.put(6, 1, art.OUTLINE)
    c.rect(0, 1, 1, 2, fur)
    c.rect(1, 5, 1, 1, fur)
    c.rect(5, 5, 1, 1, fur)
    return c.outlined()


def tree_picture():
    c = art.Canvas(40, 48)
    c.rect(18, 20, 5, 28, art.TRUNK)
    for y in range(0, 30):
        for x in range(40):
            if art.in_ellipse(x, y, 20, 14, 19, 14):
                c.put(x, y, art.LEAVES_LIGHT if art.scatter(x, y) % 5 == 0 else art.LEAVES)
    return c.outlined()


def shop_sign_picture():
    c = art.Canvas(12, 8)
    c.rect(0, 0, 12, 8, art.WOOD)
    c.rect(3, 2, 6, 4, C(0x58C8E8))
    c.rect(5, 1, 2, 1, C(0x2A6FB8))
    return c.outlined()


def cornerstone_picture():
    c = art.Canvas(16, 16)
    c.rect(0, 0, 16, 16, art.STONE)
    c.rect(0, 0, 16, 2, art.STONE_LIGHT)
    for i in range(10):
        c.put(4 + i // 2, 3 + i, art.STONE_DARK)
    c.rect(4, 12, 8, 2, C(0xE3C165))
    return c.outlined()


def anvil_picture():
    c = art.Canvas(16, 10)
    iron, light = C(0x3C3F47), C(0x6A6F7C)
    c.rect(0, 0, 16, 3, iron)                  # the face, its horn to the left
    c.rect(0, 0, 16, 1, light)
    c.put(0, 2, None)
    c.rect(5, 3, 6, 3, iron)                   # the waist
    c.rect(3, 6, 10, 4, iron)                  # the foot
    c.rect(3, 6, 10, 1, light)
    return c.outlined()


def smithy_sign_picture():
    """The smith's sign on the west wall over his pit: a hammer on a board."""
    c = art.Canvas(14, 10)
    c.rect(0, 0, 14, 10, art.WOOD)
    c.rect(0, 0, 14, 1, art.WOOD_LIGHT)
    c.rect(6, 3, 2, 6, art.WOOD_DARK)          # the handle
    c.rect(3, 2, 8, 3, C(0x6A6F7C))            # the head
    return c.outlined()


def wagon_picture():
    """The carter's wagon, heaped with hay, and its horse facing east."""
    c = art.Canvas(34, 20)
    hay, hay_dark = C(0xE3C165), C(0xB8963E)
    for y in range(2, 10):                     # the heap of hay, rounded on top
        reach = min(11, 6 + y)
        c.rect(11 - reach, y, 2 * reach, 1, hay if (y + art.scatter(y, 3)) % 3 else hay_dark)
    c.rect(0, 10, 22, 4, art.WOOD)             # the bed of the wagon
    c.rect(0, 10, 22, 1, art.WOOD_LIGHT)
    for wx in (3, 15):                         # its wheels
        c.rect(wx, 13, 6, 6, art.WOOD_DARK)
        c.rect(wx + 2, 15, 2, 2, art.WOOD_LIGHT)
    c.rect(22, 12, 4, 1, art.WOOD_DARK)        # the shafts
    coat, mane = C(0x8D5A34), C(0x4A2E1A)
    c.rect(25, 7, 7, 5, coat)                  # the horse's body
    c.rect(29, 2, 3, 6, coat)                  # its neck
    c.rect(30, 1, 4, 3, coat)                  # its head
    c.rect(28, 2, 1, 5, mane)
    c.put(32, 2, art.OUTLINE)
    for lx in (25, 27, 29, 31):
        c.rect(lx, 12, 1, 7, coat)
    c.rect(24, 8, 1, 4, mane)                  # its tail
    return c.outlined()


def draw_art(folder):
    art.save(folder, "CastleKeep", keep_picture())
    art.save(folder, "CastleBattlements", battlements_picture())
    art.save(folder, "Princess", princess_picture())
    art.save(folder, "BalconyRailing", railing_picture())
    cx0, cx1, top = CHIMNEY
    art.save(folder, "LonksHouse", house_picture(LONKS_HOUSE[1] - LONKS_HOUSE[0], LONKS_ROOF, C(0xE8D2A6),
                                                 C(0x9C4A3A),
                                                 chimney=(cx0 - LONKS_HOUSE[0], cx1 - LONKS_HOUSE[0], top - LONKS_ROOF)))
    art.save(folder, "Inn", house_picture(INN[1] - INN[0], 4, C(0xC9B48A), C(0x5E7A3A), door=False,
                                          sign=bed_sign_picture()))
    art.save(folder, "Cottage", house_picture(COTTAGE[1] - COTTAGE[0], 3, C(0xF3E0E6), C(0xB0506E),
                                              sign=heart_picture()))
    art.save(folder, "Well", well_picture())
    art.save(folder, "Crate", crate_picture())
    art.save(folder, "Cat", cat_picture())
    art.save(folder, "CatTree", tree_picture())
    art.save(folder, "Shop", house_picture(SHOP[1] - SHOP[0], 4, C(0xD6E4F0), C(0x2A6FB8), sign=shop_sign_picture()))
    art.save(folder, "Cornerstone", cornerstone_picture())
    art.save(folder, "Anvil", anvil_picture())
    art.save(folder, "SmithySign", smithy_sign_picture())
    art.save(folder, "CartersWagon", wagon_picture())


# --- the level ---------------------------------------------------------------------------------

def image(name, pivot=(0.5, 0), order=-4, **extra):
    renderer = {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/%s.png" % name, "pivot": list(pivot)},
                "sortingOrder": order}
    renderer.update(extra)
    return renderer


def carrying_princess(reverse=False):
    requirement = {"type": "ItemTypeRequirement", "item": "Princess"}
    if reverse:
        requirement["reverse"] = True
    return [requirement]


def princess(L):
    """The princess in her chamber: walking into her picks her up (the pick-up lifts her, figure
    and all, onto the hero, who carries her from then on); before that she is a character who
    talks, may be hugged, and dies of a sword's stab."""
    figure = {"name": "Princess Figure", "layer": L["Triggers"], "components": [
        image("Princess", order=2), trigger_box((1.6, 1.8), (0, 0.9)),
        {"type": "NPC", "npcType": "Princess", "hugEndingType": "HugPrincess", "stabEndingType": "StabPrincess",
         "creditsText": "credits/npc/princess", "canHugThroughObstacles": True},
        {"type": "NPCDeadDetector", "NPCId": "princess"}],
        "children": [{"name": "Talk", "layer": L["Triggers"], "components": [
            trigger_box((7, 3), (0, 1.5)),
            {"type": "DisplayChat", "localizedString": "balloons/npc/princess",
             "speaker": "Level World/Princess/Princess Figure"}]}]}
    # Only a hero who walks right up to her takes her: the sword and the hug reach her first.
    return {"name": "Princess", "layer": L["Triggers"], "position": [PRINCESS_X, CHAMBER_FLOOR],
            "components": [trigger_box((0.3, 0.8), (0, 0.4)), {"type": "TreasurePickup", "item": "Princess"}],
            "children": [figure]}


def endings(L):
    x0, x1, y0, y1 = BALCONY_FALL
    centre, size = ((x0 + x1) / 2, (y0 + y1) / 2), (x1 - x0, y1 - y0)
    balcony = [art.box("Balcony Fall", L["Triggers"], centre, size, trigger=True, extra=[
                   {"type": "EndTrigger", "isFallEnding": True, "triggerRequirements": carrying_princess(True)},
                   {"type": "EndLauncher", "ending": "JumpOffTheBalcony"}]),
               art.box("Balcony Fall With Princess", L["Triggers"], centre, size, trigger=True, extra=[
                   {"type": "EndTrigger", "isFallEnding": True, "triggerRequirements": carrying_princess()},
                   {"type": "EndLauncher", "ending": "JumpOffTheBalconyWithPrincess"}])]
    cx0, cx1, top = CHIMNEY
    chimney = art.box("Chimney Top", L["Triggers"], ((cx0 + cx1) / 2, top + 0.4), (cx1 - cx0 - 0.2, 0.8),
                      trigger=True, extra=[{"type": "EndTrigger"}, {"type": "EndLauncher", "ending": "EnterTheChimney"}])

    def door(name, x, ending):
        o = art.box(name, L["Triggers"], (x, 1), (1.2, 2), trigger=True, extra=[
            {"type": "EndLauncher", "ending": ending},
            {"type": "ActionableEnding", "dissapearHero": True, "triggerRequirements": carrying_princess()}])
        return o

    square = art.box("Village Square", L["Triggers"], (WELL, 1), (1, 2), trigger=True, extra=[
        {"type": "EndTrigger", "triggerRequirements": carrying_princess()},
        {"type": "EndLauncher", "ending": "TakePrincessBackToTown"}])
    cat = art.box("Cat", L["Triggers"], (CAT[0], CAT[1] + 0.8), (1.2, 1.6), trigger=True, extra=[
        {"type": "EndLauncher", "ending": "RescueCat"}, {"type": "ActionableEnding", "dissapearHero": True}])
    cat["children"] = [{"name": "Picture", "position": [0, -0.8], "components": [image("Cat", order=3)]}]
    # A cannonball loaded into a hill cannon: the run ends once it has landed where the cannon is
    # aimed (loading, the squash and the flight, then the usual half second).
    shots = [art.box("%s Cannon Shot" % name, L["Triggers"], (x, 0.4), (0.6, 0.8), trigger=True, extra=[
        {"type": "EndTrigger", "triggerRequirements": [{"type": "ItemTypeRequirement", "item": "Bomb"}]},
        {"type": "EndLauncher", "ending": ending, "overrideDelay": 2.4 + time + 0.5}])
        for name, x, ending, _, time in HILL_CANNONS]
    cx, cy = CHAMBER_CANNON
    shots.append(art.box("Chamber Cannon Shot", L["Triggers"], (cx, cy + 0.4), (0.6, 0.8), trigger=True, extra=[
        {"type": "EndTrigger", "triggerRequirements": carrying_princess()},
        {"type": "EndLauncher", "ending": "ShootPrincessToTown", "overrideDelay": 2.4 + CHAMBER_FLIGHT_TIME + 0.5}]))
    # Falling into the smith's pit with the princess: the anvil at its bottom breaks the fall.
    px0, px1, floor = SMITH_PIT
    pit = art.box("Smith Pit Fall", L["Triggers"], ((px0 + px1) / 2, floor + 1), (px1 - px0 - 0.4, 1.6), trigger=True,
                  extra=[{"type": "EndTrigger", "isFallEnding": True, "triggerRequirements": carrying_princess()},
                         {"type": "EndLauncher", "ending": "FallWithPrincessToAnvilPit"}])
    # Hiding the princess under the carter's hay: the wagon leaves the village with her.
    wagon = art.box("Carters Wagon", L["Triggers"], (WAGON_X, 1), (2, 2), trigger=True, extra=[
        {"type": "EndLauncher", "ending": "KidnapPrincess"},
        {"type": "ActionableEnding", "dissapearHero": True, "triggerRequirements": carrying_princess()}])
    wagon["children"] = [{"name": "Carter Talk", "layer": L["Triggers"], "components": [
        trigger_box((4, 3), (0, 0.5)), {"type": "DisplayChat", "localizedString": "balloons/npc/carter"}]}]
    return balcony + [chimney, door("Lonks Door", LONKS_DOOR, "TakePrincessToLonksHouse"),
                      door("Cottage Door", COTTAGE_DOOR, "MakeBabiesWithPrincess"), square, cat, pit, wagon] + shots


def world(L):
    chimney = art.box("Chimney", L["Ground"], ((CHIMNEY[0] + CHIMNEY[1]) / 2, (LONKS_ROOF + CHIMNEY[2]) / 2),
                      (CHIMNEY[1] - CHIMNEY[0], CHIMNEY[2] - LONKS_ROOF))
    # The inn's bed: a hero who lies down in it carrying the princess falls asleep beside her.
    bed = {"name": "Inn Bed", "layer": L["Triggers"], "position": [INN_BED, 0], "components": [
        image("Bed", order=-3),
        {"type": "BoxCollider2D", "size": [2, 1], "offset": [0, 0.5], "isTrigger": True},
        {"type": "Bed", "emptyBedSprite": {"image": "Sprites/Gameplay/Bed.png", "pivot": [0.5, 0]},
         "fullBedSprite": {"image": "Sprites/Gameplay/BedSleeping.png", "pivot": [0.5, 0]},
         "sleepRequirement": carrying_princess()[0], "timeToFallAsleep": 3,
         "endingAfterWaitForSleep": "TakePrincessToBed"}]}
    return [portal("Castle Portal", HALL_PORTAL_ID, CASTLE_PORTAL_ID, HALL_PORTAL, L),
            portal("Lever Hall Portal", CASTLE_PORTAL_ID, HALL_PORTAL_ID, CASTLE_PORTAL, L),
            princess(L), chimney, bed, cornerstone(L)] + hill_cannons(L)


def hill_cannons(L):
    """Three cannons aimed west, at the castle, the shop and the village. Their triggers are low: a
    hero hops over the ones he passes by."""
    cannons = []
    for (name, x, _, flight, time), ids in zip(HILL_CANNONS, CANNON_IDS):
        cannon = lever_hall.cannon("%s Hill Cannon" % name, ids[0], (x, 0), ids[1], flight, time, ids[2:])
        cannon["components"][0]["flipX"] = True
        cannon["components"][0]["sprite"]["pivot"] = [0.7, 0]
        cannon["components"][1] = trigger_box((0.6, 0.8), (0, 0.4))
        cannon["components"][-1]["itemsToLaunch"] = ["Bomb"]
        cannons.append(cannon)
    ids = CHAMBER_CANNON_IDS
    chamber = lever_hall.cannon("Chamber Cannon", ids[0], CHAMBER_CANNON, ids[1], CHAMBER_FLIGHT, CHAMBER_FLIGHT_TIME,
                                ids[2:])
    chamber["components"][1] = trigger_box((0.6, 0.8), (0, 0.4))
    chamber["components"][-1]["itemsToLaunch"] = ["Princess"]
    return cannons + [chamber]


def cornerstone(L):
    """The keep's cornerstone, a boulder of the bomb's: blown up, it ends the run. It stands in the
    wall, so nothing of it blocks the hall."""
    piece = {"name": "Stone", "position": [0, 0], "components": [image("Cornerstone", order=-8)]}
    spot = {"name": "Bomb Spot", "layer": L["Triggers"],
            "components": [trigger_box((3.4, 2), (0, 1)), {"type": "Boulder", "endingOnExplode": "PlaceBombUnderCastle"}]}
    return {"name": "Castle Foundations", "children": [
        {"name": "Cornerstone", "position": [CORNERSTONE_X, 0], "children": [piece, spot]}]}


def scenery(L):
    k0, k1 = KEEP
    keep = {"name": "Castle Keep", "position": [k0, 0], "components": [image("CastleKeep", (0, 0), -14)]}
    battlements = {"name": "Castle Battlements", "position": [k0, ROOF[3]],
                   "components": [image("CastleBattlements", (0, 0), -9)]}
    railing = {"name": "Balcony Railing", "position": [EAST_DOOR[1], CHAMBER_FLOOR],
               "components": [image("BalconyRailing", (0, 0), 3)]}
    houses = [{"name": name, "position": [x0, 0], "components": [image(picture, (0, 0), -13)]}
              for name, picture, x0 in (("Lonks House", "LonksHouse", LONKS_HOUSE[0]), ("Inn", "Inn", INN[0]),
                                        ("Cottage", "Cottage", COTTAGE[0]))]
    crate = {"name": "Crate", "position": [CRATE[0], 0], "components": [image("Crate", (0, 0), -5)]}
    well = {"name": "Well", "position": [WELL, 0], "components": [image("Well", order=-6)]}
    shop = {"name": "Shop", "position": [SHOP[0], 0], "components": [image("Shop", (0, 0), -13)]}
    cat_tree = {"name": "Cat Tree", "position": [CAT_TREE + 0.5, 0], "components": [image("CatTree", order=-12)]}
    trees = [art.sprite("Village Tree %d" % (i + 1), "Tree", (x, 0), -20) for i, x in enumerate((978, 1000))]
    px0, px1, floor = SMITH_PIT
    anvil = {"name": "Anvil", "position": [(px0 + px1) / 2, floor], "components": [image("Anvil", order=-5)]}
    sign = {"name": "Smithy Sign", "position": [px0 + 0.1, 2.5], "components": [image("SmithySign", (0, 0), -5)]}
    wagon = {"name": "Carters Wagon", "position": [WAGON_X - 1.4, 0], "components": [image("CartersWagon", (0, 0), -5)]}
    return [keep, battlements, railing] + houses + [crate, well, shop, cat_tree] + trees + [anvil, sign, wagon]
