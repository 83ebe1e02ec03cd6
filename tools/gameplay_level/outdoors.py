"""The wild outdoors (x 1030 to 1260), walled at both ends and reached by the portal on the lever
hall's floor (the portal beside the west wall takes the hero back).

Left to right: the landing with the two portals (back to the hall, and the cave door through the
mountain's foot to the far side of its gorge); the mountain, climbed up its west slope to the flag
on the summit, with a cloud hanging over the summit's east end; the sheer east face drops into the
gorge the waterfall pours into: a leap from the top ends the run in the air, a fall from the gorge's
rim ends it at the bottom. Past the gorge: the pipe and the big chest, whose mouths a jump reaches;
the fishing spot with its rod on a post by the piranha lake; the dry stretch of sand; then the
shore, with the shovel on its rock ledge and the treasure buried under the sand, the pier out to
the pirate ship at anchor, and the open sea beyond the ship, against the east wall.

Things a walker along the floor passes are either under his head (mouths, rod, cloud, ledge) or a
gap he jumps (the piranha lake), so that every ending here is one a player chooses."""
import draw_test_level_art as art
from gameplay_level.common import BOTTOM, TOP, C, particles, portal, trigger_box

WEST, EAST = 1030, 1260
HALL_PORTAL = (530, 0)            # on the lever hall's free floor
LANDING_PORTAL = (1035, 0)
CAVE_WEST = (1038.5, 0)           # the cave door at the mountain's west foot ...
CAVE_EAST = (1091, 0)             # ... and its twin past the gorge
MOUNTAIN = (1040, 1068, 14)       # (x0, x1, summit): the west slope climbs from the floor to the summit
SUMMIT = (1068, 1076)             # (x0, x1) of the summit's flat top
FLAG = (1068.5, 1071.5)           # the summit's flag: standing a second beside it is the climb
CLOUD = (1073, 1076.5, 17, 18)    # (x0, x1, y0, y1): over the summit, a jump from it gets in
GORGE = (1076, 1088, -20)         # (x0, x1, bottom) under the waterfall
LEAP = (3, 12)                    # (y0, y1) of the gorge's air a leap from the summit falls through
GORGE_BOTTOM = (-14, -8)          # (y0, y1) of the trigger near the gorge's bottom
PIPE = (1095, 2.6)                # (x, mouth's bottom): the pipe's mouth is over a walker's head
CHEST = (1102, 2.6)               # the big chest, its open lid as high
ROD = (1110, 2.8)                 # the fishing rod on its post by the lake
LAKE = (1114, 1117, -6)           # (x0, x1, bottom) of the piranha lake
SAND = (1122, 1176)               # the dry stretch
BOULDER_X = 1125                  # the desert's boulder, in a sword's reach from the floor
MESA = (1130, 1172, 2, 2.5)       # (x0, x1, y0, y1): the sand shelf over a walker's head, a jump
                                  # up through it gets onto it
STEP = (1127, 1130, 0.75, 1.25)   # a lower shelf before it: a hero too laden for the high one hops up
WEIGHTS = [("Gem", 1133), ("Map", 1135), ("Compass", 1137)]   # on the shelf, before the plate
PLATE_X = 1141                    # the desert gate's pressure plate ...
GATE_X = 1144.5                   # ... and the gate, standing on the shelf
PRINCESS_AREA = (1146, 1148)      # just past the gate: a princess carried through slams it
DESERT_END = (1166, 1171.5)       # (x0, x1) of the shelf's far end, the desert's end
ALIEN_POD_X = 1156                # the crashed pod in the shade under the shelf
LEDGE = (1178, 1182, 2.5)         # (x0, x1, y) of the rock ledge the shovel lies on
TREASURE = (1186, 1188)           # (x0, x1) of the sand the treasure lies under
BEACH = (1200, 1212)              # the beach slopes down into the sea
SEA_FLOOR = -6
PIER = (1196, 1240, 2.5)          # (x0, x1, y): the pier, running on into the ship's deck
SHIP = (1222, 1240)               # (x0, x1) of the ship's hull
OPEN_SEA = (1242, 1257.5)         # (x0, x1) of the open sea past the ship

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("mountain", WEST, 1076, BOTTOM, TOP, "Flag Mountain", "Monte de la Bandera"),
    ("gorge", 1076, 1120, BOTTOM, TOP, "Waterfall Gorge", "Garganta de la Cascada"),
    ("drysands", 1120, 1176, BOTTOM, TOP, "The Dry Sands", "Las Arenas Secas"),
    ("shore", 1176, 1220, BOTTOM, TOP, "Treasure Shore", "Costa del Tesoro"),
    ("anchorage", 1220, EAST, BOTTOM, TOP, "Pirate Anchorage", "Fondeadero Pirata"),
]
GROUND = [(WEST + 2, BOTTOM, MOUNTAIN[0], 0),
          (SUMMIT[0], BOTTOM, SUMMIT[1], MOUNTAIN[2]),
          (GORGE[0], BOTTOM, GORGE[1], GORGE[2]),
          (GORGE[1], BOTTOM, LAKE[0], 0),
          (LAKE[0], BOTTOM, LAKE[1], LAKE[2]),
          (LAKE[1], BOTTOM, BEACH[0], 0),
          (BEACH[1], BOTTOM, EAST - 2, SEA_FLOOR)]
SLOPES = [(MOUNTAIN[0], MOUNTAIN[1], 0, MOUNTAIN[2]), (BEACH[0], BEACH[1], 0, SEA_FLOOR)]
WALLS = [(WEST, BOTTOM, WEST + 2, TOP), (EAST - 2, BOTTOM, EAST, TOP)]
PLATFORMS = [(LEDGE[0], LEDGE[1], LEDGE[2]), (PIER[0], PIER[1], PIER[2]),
             (GORGE[1] - 2, GORGE[1], 0)]   # the landing at the gorge ladder's top
# Out of the gorge up its east side, for a hero whose chicken let him glide down unharmed.
LADDERS = [(GORGE[1] - 1, GORGE[2], 0, 0)]
POOLS = [(LAKE[0], LAKE[1], -0.5), (BEACH[0], EAST - 2, -0.5)]
LOOSE_ITEMS = [("Shovel", (LEDGE[0] + LEDGE[1]) / 2, LEDGE[2])] + [(kind, x, MESA[3]) for kind, x in WEIGHTS]

(HALL_PORTAL_ID, LANDING_PORTAL_ID, CAVE_WEST_ID, CAVE_EAST_ID, BIG_DOOR_ID, PLATE_ID, GATE_ID) = range(9201, 9208)

SKY_BLUE = C(0x7EC4EA)
WATER_LIGHT, WATER_MID, WATER_DARK = C(0xDDF3FF), C(0x7CC4F0), C(0x3D8FD6)
PIPE_GREEN, PIPE_LIGHT, PIPE_DARK = C(0x3BAA5C), C(0x7FD88F), C(0x21703A)
GOLD, GOLD_DARK = C(0xFFD23F), C(0xB8860B)
SAND_COLOR, SAND_DARK = C(0xE8D08A), C(0xC9AE62)
SAIL, SAIL_SHADE = C(0xF2EEE2), C(0xCFC8B4)
FISH, FISH_DARK = C(0xC8303A), C(0x7A1A22)


# --- pictures (8 pixels a unit) -----------------------------------------------------------------

def flag_picture():
    """The summit's flag: a tall pole with a waving pennant."""
    c = art.Canvas(12, 24)
    c.rect(1, 1, 1, 23, art.METAL_LIGHT)
    for y in range(2, 10):
        c.rect(2, y, 9 - abs(y - 6), 1, C(0xC8303A) if y < 7 else C(0x8E1E28))
    c.rect(0, 22, 4, 2, art.STONE_DARK)
    return c.outlined()


SNOW_FROM = 1058                  # the snow cap starts this far up the west slope


def snow_picture():
    """The mountain's snow cap, from high on the west slope over the summit to its east face: a
    white crust under the grass line, ragged at its lower edge."""
    x0, x1, summit = SNOW_FROM, SUMMIT[1], MOUNTAIN[2]
    base = (x0 - MOUNTAIN[0]) / 2
    w, h = (x1 - x0) * 8, int((summit - base) * 8) + 8
    c = art.Canvas(w, h)
    for px in range(w):
        x = x0 + px / 8
        surface = min(summit, (x - MOUNTAIN[0]) / 2)
        top = int(round((summit - surface) * 8))
        depth = 3 + art.scatter(px, 7) % 4
        for py in range(top, min(h, top + depth)):
            c.put(px, py, art.CLOUD if py - top < depth - 1 else art.CLOUD_SHADE)
    return c


def cloud_picture():
    """A fat cloud, big enough to stand a hero in."""
    c = art.Canvas(32, 14)
    for y in range(14):
        for x in range(32):
            if any(art.in_ellipse(x, y, cx, cy, rx, ry) for cx, cy, rx, ry in
                   ((9, 8, 8, 5), (17, 5, 8, 5), (24, 8, 7, 5), (16, 10, 14, 3))):
                c.put(x, y, art.CLOUD if y < 9 else art.CLOUD_SHADE)
    return c.outlined()


def waterfall_picture(height):
    """The falling water: streaks that run down a light column, and the foam at its foot."""
    c = art.Canvas(24, height)
    for y in range(height):
        for x in range(2, 22):
            streak = (x * 7 + y // 3) % 5
            c.put(x, y, WATER_LIGHT if streak == 0 else WATER_MID if streak < 3 else WATER_DARK)
    for y in range(height - 6, height):
        for x in range(24):
            if art.scatter(x, y) % 3:
                c.put(x, y, WATER_LIGHT)
    return c


def cave_door_picture():
    """A dark arch in the rock: the way through the mountain's foot."""
    c = art.Canvas(16, 20)
    for y in range(20):
        for x in range(16):
            if art.in_ellipse(x, y, 7.5, 9, 8, 10) or y >= 9:
                c.put(x, y, art.STONE_DARK if art.in_ellipse(x, y, 7.5, 9, 8, 10) and y < 3 else art.STONE)
    for y in range(3, 20):
        for x in range(3, 13):
            if art.in_ellipse(x, y, 7.5, 10, 5, 8) or y >= 10:
                c.put(x, y, C(0x1A1A2E))
    return c.outlined()


def pipe_picture():
    """A green pipe standing on the grass, its open mouth up top."""
    c = art.Canvas(16, 21)
    c.rect(0, 0, 16, 5, PIPE_GREEN)
    c.rect(1, 1, 2, 3, PIPE_LIGHT)
    c.rect(2, 1, 12, 2, PIPE_DARK)
    c.rect(2, 5, 12, 16, PIPE_GREEN)
    c.rect(3, 5, 2, 16, PIPE_LIGHT)
    c.rect(11, 5, 2, 16, PIPE_DARK)
    return c.outlined()


def chest_picture():
    """The big chest, its lid thrown open: room for a hero inside."""
    c = art.Canvas(26, 22)
    c.rect(1, 8, 24, 14, art.WOOD)
    c.rect(1, 8, 24, 2, art.WOOD_DARK)
    for x in (1, 12, 23):
        c.rect(x, 8, 2, 14, GOLD_DARK)
    c.rect(11, 12, 4, 4, GOLD)
    # The lid, standing open behind.
    c.rect(3, 0, 20, 7, art.WOOD_LIGHT)
    c.rect(3, 0, 20, 1, GOLD)
    c.rect(4, 7, 18, 1, C(0x1A1A2E))
    return c.outlined()


def rod_picture():
    """A fishing rod leaning on its post, the line hanging off its tip."""
    c = art.Canvas(16, 28)
    c.rect(2, 12, 3, 16, art.WOOD_DARK)
    art.line(c, 3, 26, 14, 1, art.WOOD_LIGHT)
    c.rect(4, 22, 2, 2, art.METAL)
    for y in range(2, 14):
        c.put(14, y, C(0xE0E0E0))
    c.rect(13, 14, 3, 2, C(0xC8303A))
    return c.outlined()


def piranha_picture():
    c = art.Canvas(9, 6)
    for y in range(6):
        for x in range(7):
            if art.in_ellipse(x, y, 3, 2.5, 3.5, 2.6):
                c.put(x, y, FISH if y < 3 else FISH_DARK)
    c.rect(7, 1, 2, 4, FISH_DARK)
    c.put(1, 1, C(0xFFFFFF))
    c.put(0, 3, C(0xFFFFFF))
    c.put(2, 4, C(0xFFFFFF))
    return c.outlined()


def sand_picture():
    """The dry stretch's sand over the grass, one unit wide and a little high."""
    c = art.Canvas(8, 4)
    for y in range(4):
        for x in range(8):
            c.put(x, y, SAND_DARK if art.scatter(x, y + 40) % 4 == 0 else SAND_COLOR)
    return c


def shelf_sand_picture():
    """A unit of the sand shelf: sand on top, its shaded underside below."""
    c = art.Canvas(8, 4)
    for y in range(4):
        for x in range(8):
            c.put(x, y, SAND_DARK if y == 3 or art.scatter(x, y + 20) % 5 == 0 else SAND_COLOR)
    return c


def cactus_picture():
    c = art.Canvas(12, 18)
    c.rect(4, 0, 4, 18, C(0x3F8F3A))
    c.rect(0, 6, 2, 6, C(0x3F8F3A))
    c.rect(0, 10, 4, 2, C(0x3F8F3A))
    c.rect(10, 3, 2, 6, C(0x3F8F3A))
    c.rect(8, 7, 2, 2, C(0x3F8F3A))
    c.rect(5, 1, 1, 16, C(0x58B04A))
    return c.outlined()


def treasure_mark_picture():
    """A red cross on the sand where the treasure lies."""
    c = art.Canvas(16, 4)
    for y in range(4):
        for x in range(16):
            c.put(x, y, SAND_DARK if art.scatter(x, y + 70) % 3 == 0 else SAND_COLOR)
    for i in range(4):
        c.put(6 + i, i, C(0xC8303A))
        c.put(9 - i, i, C(0xC8303A))
    return c


def ledge_picture():
    c = art.Canvas(32, 8)
    for y in range(8):
        for x in range(32):
            if art.in_ellipse(x, y, 15.5, 0, 16, 8):
                c.put(x, y, art.STONE if y < 3 else art.STONE_DARK)
    return c.outlined()


def ship_picture():
    """The pirate ship at anchor: a dark hull, two masts with their sails and the black flag."""
    w, h = 144, 112
    c = art.Canvas(w, h)
    hull_top = 80
    for y in range(hull_top, h):
        inset = (y - hull_top) // 2
        c.rect(inset, y, w - 2 * inset - 8, 1, C(0x5E3A1E) if (y - hull_top) % 6 else C(0x3E2612))
    c.rect(0, hull_top - 4, w - 8, 4, C(0x7E5230))
    for x in range(10, w - 20, 14):
        c.rect(x, hull_top + 6, 4, 4, C(0x1A1A2E))
    c.rect(w - 12, hull_top - 14, 8, 12, C(0x7E5230))
    for mast in (44, 100):
        c.rect(mast, 6, 3, hull_top - 6, art.WOOD_DARK)
        for y in range(12, 64):
            reach = 18 - abs(y - 38) // 3
            c.rect(mast - reach, y, 2 * reach + 3, 1, SAIL if (y // 8) % 2 else SAIL_SHADE)
    c.rect(103, 0, 16, 9, C(0x1A1A2E))
    c.rect(109, 3, 3, 3, C(0xFFFFFF))
    return c.outlined()


def boulder_picture():
    """A round desert boulder, twice a hero's width."""
    c = art.Canvas(18, 15)
    for y in range(15):
        for x in range(18):
            if art.in_ellipse(x, y, 8.5, 8, 9, 7.5):
                shade = art.STONE_LIGHT if x + y < 11 else art.STONE if x + y < 22 else art.STONE_DARK
                c.put(x, y, shade)
    for x, y in ((5, 6), (11, 9), (8, 11)):
        c.put(x, y, art.STONE_DARK)
    return c.outlined()


def pod_picture():
    """The crashed pod: a cracked metal egg half in the sand, green larvae wriggling out."""
    c = art.Canvas(20, 12)
    for y in range(12):
        for x in range(20):
            if art.in_ellipse(x, y, 9.5, 8, 9, 6):
                c.put(x, y, art.METAL_LIGHT if y < 6 else art.METAL)
    c.rect(6, 3, 8, 2, C(0x1A1A2E))
    for x, y in ((7, 2), (10, 1), (13, 2)):
        c.rect(x, y, 2, 2, C(0x9CFF57))
        c.put(x, y, C(0x2E7D32))
    c.rect(0, 10, 20, 2, SAND_COLOR)
    return c.outlined()


def plate_picture():
    c = art.Canvas(12, 3)
    c.rect(0, 0, 12, 3, art.METAL)
    c.rect(1, 0, 10, 1, art.METAL_LIGHT)
    return c.outlined()


def desert_gate_picture():
    """The desert's heavy gate: sandstone blocks bound in iron, one unit wide and four high."""
    c = art.Canvas(8, 32)
    for y in range(32):
        for x in range(8):
            c.put(x, y, SAND_DARK if (y % 8 == 0 or (x == 4 and (y // 8) % 2)) else C(0xD9B870))
    for y in (3, 28):
        c.rect(0, y, 8, 2, art.METAL_DARK)
    return c.outlined()


def pier_post_picture():
    c = art.Canvas(4, 72)
    c.rect(0, 0, 4, 72, art.WOOD_DARK)
    c.rect(1, 0, 1, 72, art.WOOD)
    return c


ART = {"SummitFlag": flag_picture, "SnowCap": snow_picture, "Cloud": cloud_picture, "CaveDoor": cave_door_picture,
       "Pipe": pipe_picture, "BigChest": chest_picture, "FishingRod": rod_picture, "Piranha": piranha_picture,
       "Sand": sand_picture, "ShelfSand": shelf_sand_picture, "Cactus": cactus_picture, "TreasureMark": treasure_mark_picture,
       "RockLedge": ledge_picture, "PirateShip": ship_picture, "PierPost": pier_post_picture,
       "DesertBoulder": boulder_picture, "AlienPod": pod_picture, "DesertPlate": plate_picture,
       "DesertGate": desert_gate_picture}
WATERFALL_TOP = MOUNTAIN[2] - 2


def draw_art(folder):
    for name, draw in ART.items():
        art.save(folder, name, draw())
    art.save(folder, "Waterfall", waterfall_picture(int((WATERFALL_TOP - GORGE[2]) * 8)))


def image(name, pivot=(0.5, 0), order=-4):
    return {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/%s.png" % name, "pivot": list(pivot)},
            "sortingOrder": order}


def picture(name, image_name, position, order=-4, pivot=(0.5, 0), extra=()):
    return {"name": name, "position": list(position), "components": [image(image_name, pivot, order)] + list(extra)}


# --- endings ------------------------------------------------------------------------------------

def ending_box(name, L, x0, x1, y0, y1, ending, trigger=None, requirements=(), extra=()):
    end_trigger = {"type": "EndTrigger"}
    end_trigger.update(trigger or {})
    if requirements:
        end_trigger["triggerRequirements"] = list(requirements)
    return art.box(name, L["Triggers"], ((x0 + x1) / 2, (y0 + y1) / 2), (x1 - x0, y1 - y0), trigger=True,
                   extra=[end_trigger, {"type": "EndLauncher", "ending": ending}] + list(extra))


def princess(reverse):
    return {"type": "ItemTypeRequirement", "item": "Princess", "reverse": reverse}


def endings(L):
    summit = MOUNTAIN[2]
    g0, g1, _ = GORGE
    return [
        # A second beside the summit's flag is the climb; a walk over the top does not stop there.
        ending_box("Summit Flag", L, FLAG[0], FLAG[1], summit, summit + 2, "ClimbMountain",
                   {"triggerType": "Stay", "stayTime": 1}),
        # Off the summit's sheer east face: the leap ends in the gorge's air, long before the bottom.
        ending_box("Leap Of Faith", L, g0 + 0.5, g1 - 0.5, LEAP[0], LEAP[1], "LeapOfFaithFromTheMountain",
                   {"isFallEnding": True}),
        # Off the gorge's rim at the floor's height, down to the bottom the waterfall pours into
        # (carrying the princess, the two of them fall there together).
        ending_box("Waterfall Bottom", L, g0 + 0.5, g1 - 0.5, GORGE_BOTTOM[0], GORGE_BOTTOM[1], "WaterfallsBottom",
                   {"isFallEnding": True}, [princess(True)]),
        ending_box("Waterfall Bottom With Princess", L, g0 + 0.5, g1 - 0.5, GORGE_BOTTOM[0], GORGE_BOTTOM[1],
                   "FallIntoWaterfallWithPrincess", {"isFallEnding": True}, [princess(False)]),
        # The cloud over the summit: a jump from the top gets into it.
        ending_box("Cloud", L, CLOUD[0], CLOUD[1], CLOUD[2], CLOUD[3], "GetIntoTheCloud"),
        # The water of the piranha lake, under its surface.
        ending_box("Piranha Lake", L, LAKE[0] + 0.2, LAKE[1] - 0.2, -5, -1.2, "JumpIntoPiranhaLake"),
        # Into the pipe's mouth and the big chest's, both over a walker's head.
        ending_box("Pipe Mouth", L, PIPE[0] - 0.7, PIPE[0] + 0.7, PIPE[1], PIPE[1] + 0.5, "GetIntoThePipe"),
        ending_box("Big Chest Inside", L, CHEST[0] - 1.2, CHEST[0] + 1.2, CHEST[1], CHEST[1] + 0.5,
                   "GetIntoBigChest", requirements=[princess(True)]),
        ending_box("Big Chest With Princess", L, CHEST[0] - 1.2, CHEST[0] + 1.2, CHEST[1], CHEST[1] + 0.5,
                   "FakePrincessInsideChest", requirements=[princess(False)]),
        ending_box("Fishing Rod", L, ROD[0] - 0.5, ROD[0] + 1, ROD[1], ROD[1] + 0.6, "FindFishingRod"),
        # The shovel dug into the cross on the sand for a second and a half.
        ending_box("Buried Treasure", L, TREASURE[0], TREASURE[1], 0, 1.5, "FindTreasure",
                   {"triggerType": "Stay", "stayTime": 1.5},
                   [{"type": "ItemTypeRequirement", "item": "Shovel"}]),
        # On the pirate ship's deck, past the pier's end.
        ending_box("Pirate Ship Deck", L, SHIP[0] + 4, SHIP[1] - 1, PIER[2], PIER[2] + 2, "AboardPirateShip"),
        # Past the desert gate, held open by the weight on its plate, to the shelf's far end
        # (carrying the princess through, the gate slams first).
        ending_box("Desert End", L, DESERT_END[0], DESERT_END[1], MESA[3], MESA[3] + 2, "DesertEnd",
                   requirements=[princess(True)]),
        # Swum out past the ship into the open sea.
        ending_box("Open Sea", L, OPEN_SEA[0], OPEN_SEA[1], SEA_FLOOR, -0.7, "SwimIntoTheOcean"),
    ]


# --- the world ----------------------------------------------------------------------------------

def cave_door(name, ident, twin, position, L):
    return {"name": name, "id": ident, "layer": L["Triggers"], "position": list(position), "components": [
        image("CaveDoor", order=-6), trigger_box((1, 2), (0, 1)), {"type": "Portal", "destination": twin}]}


def desert_gate(L):
    """The pressure plate sinks and the gate rises by the hero's weight: alone he lifts it by less
    than his height, and it falls back when he steps off; with the weight of four items, or the
    princess, it stays open. The princess carried through slams it shut. Walking into the gate's
    face while it is down is the faceplant (the face's trigger rises with the gate)."""
    top = MESA[3]
    plate = {"name": "Desert Plate", "id": BIG_DOOR_ID, "layer": L["Triggers"], "position": [PLATE_X, top],
             "components": [trigger_box((1.4, 0.6), (0, 0.3)),
                            {"type": "BigDoorSwitch", "switchTransform": PLATE_ID, "doorTransform": GATE_ID}],
             "children": [{"name": "Plate", "id": PLATE_ID, "position": [0, 0],
                           "components": [image("DesertPlate", (0.5, 0.5), -3)]}]}
    gate = {"name": "Desert Gate", "id": GATE_ID, "layer": L["Ground"], "position": [GATE_X, top],
            "components": [{"type": "BoxCollider2D", "size": [1, 4], "offset": [0, 2]}, image("DesertGate", order=-3)],
            "children": [art.box("Gate Face", L["Triggers"], (-0.65, 1), (0.3, 1.8), trigger=True,
                                 extra=[{"type": "EndTrigger"}, {"type": "EndLauncher", "ending": "ViriFaceplant"}])]}
    slam = art.box("Princess Through The Gate", L["Triggers"], ((PRINCESS_AREA[0] + PRINCESS_AREA[1]) / 2, top + 1),
                   (PRINCESS_AREA[1] - PRINCESS_AREA[0], 2), trigger=True,
                   extra=[{"type": "SwitchArea", "target": BIG_DOOR_ID, "triggerRequirements": [princess(False)]}])
    return {"name": "Desert Gate Works", "children": [plate, gate, slam]}


def wading_areas(L):
    """The lake and the sea splash the hero who jumps in and bubble round him while he swims."""
    effects = {"type": "ParticlesArea", "particlesToActivate": ["SplashWater", "InWater"]}
    lake = art.box("Lake Splashes", L["Triggers"], ((LAKE[0] + LAKE[1]) / 2, -3), (LAKE[1] - LAKE[0], 5),
                   trigger=True, extra=[dict(effects)])
    sea = art.box("Sea Splashes", L["Triggers"], ((BEACH[0] + EAST - 2) / 2, (SEA_FLOOR - 0.5) / 2),
                  (EAST - 2 - BEACH[0], -0.5 - SEA_FLOOR), trigger=True, extra=[dict(effects)])
    return [lake, sea]


def waterfall_spray():
    """The spray at the waterfall's foot, always rising."""
    spray = particles(0, [0.87, 0.95, 1, 0.8], count=0, looping=True, duration=1, rateOverTime=30,
                      startSpeed={"min": 1, "max": 3}, startLifetime={"min": 0.4, "max": 0.9},
                      emitAngle=90, emitSpread=50, gravity=[0, -6])
    del spray["id"]
    spray["playOnAwake"] = True
    return {"name": "Waterfall Spray", "position": [GORGE[0] + 1.5, GORGE[2] + 0.3], "components": [spray]}


def shelves(L):
    """The sand shelves: one-way floors (their own colliders, drawn by their sand and shadow)."""
    return [art.box(name, L["Platforms"], ((x0 + x1) / 2, (y0 + y1) / 2), (x1 - x0, y1 - y0))
            for name, (x0, x1, y0, y1) in (("Desert Step", STEP), ("Desert Shelf", MESA))]


def desert_folk(L):
    """The boulder a sword stabs, and the crashed pod whose larvae the action button finds."""
    boulder = {"name": "Desert Boulder", "layer": L["Triggers"], "position": [BOULDER_X, 0], "components": [
        trigger_box((1.8, 1.8), (0, 0.9)),
        {"type": "NPC", "npcType": "Rock", "stabEndingType": "StabBoulder", "lookAtCharacter": False}],
        "children": [{"name": "Picture", "components": [image("DesertBoulder", order=-5)]}]}
    pod = art.box("Alien Pod", L["Triggers"], (ALIEN_POD_X, 0.75), (2, 1.5), trigger=True,
                  extra=[{"type": "EndLauncher", "ending": "FindAlienLarvae"},
                         {"type": "ActionableEnding"}])
    pod["children"] = [{"name": "Picture", "position": [0, -0.75], "components": [image("AlienPod", order=-5)]}]
    return [boulder, pod]


def world(L):
    return shelves(L) + [desert_gate(L)] + desert_folk(L) + wading_areas(L) + [waterfall_spray(),
            portal("Outdoors Portal", HALL_PORTAL_ID, LANDING_PORTAL_ID, HALL_PORTAL, L),
            portal("Lever Hall Portal", LANDING_PORTAL_ID, HALL_PORTAL_ID, LANDING_PORTAL, L),
            cave_door("Cave West", CAVE_WEST_ID, CAVE_EAST_ID, CAVE_WEST, L),
            cave_door("Cave East", CAVE_EAST_ID, CAVE_WEST_ID, CAVE_EAST, L)]


def scenery(L):
    summit = MOUNTAIN[2]
    g0, g1, bottom = GORGE
    x0, x1 = SAND
    sand = [picture("Sand %d" % (i + 1), "Sand", (x + 0.5, -0.5), -9) for i, x in enumerate(range(x0, x1))]
    sand += [picture("Shelf Sand %d" % (i + 1), "ShelfSand", (x + 0.5, MESA[2]), -9)
             for i, x in enumerate(range(MESA[0], MESA[1]))]
    sand += [picture("Step Sand %d" % (i + 1), "ShelfSand", (x + 0.5, STEP[2]), -9)
             for i, x in enumerate(range(STEP[0], STEP[1]))]
    posts = [picture("Pier Post %d" % (i + 1), "PierPost", (x, PIER[2] - 9), -7) for i, x in
             enumerate(range(BEACH[0] + 3, SHIP[0], 4))]
    fish = [picture("Piranha %d" % (i + 1), "Piranha", (LAKE[0] + 1 + 1.2 * i, -2.5 - i), 21, (0.5, 0.5),
                    [{"type": "Bob", "height": 0.3}]) for i in range(3)]
    return [
        picture("Summit Flag Pole", "SummitFlag", ((FLAG[0] + FLAG[1]) / 2, summit), -5),
        picture("Snow Cap", "SnowCap", (SNOW_FROM, summit), -9, (0, 1)),
        picture("Cloud", "Cloud", ((CLOUD[0] + CLOUD[1]) / 2, CLOUD[2] - 0.3), 22),
        picture("Waterfall", "Waterfall", (g0 + 1.5, bottom), 19),
        picture("Pipe", "Pipe", (PIPE[0], 0), -5),
        picture("Big Chest", "BigChest", (CHEST[0], 0), -5),
        picture("Fishing Rod", "FishingRod", (ROD[0], 0), -5),
        picture("Cactus 1", "Cactus", (x0 + 12, 0), -6),
        picture("Cactus 2", "Cactus", (x0 + 37, 0), -6),
        picture("Rock Ledge", "RockLedge", ((LEDGE[0] + LEDGE[1]) / 2, LEDGE[2] - 1), -8),
        picture("Treasure Mark", "TreasureMark", ((TREASURE[0] + TREASURE[1]) / 2, -0.5), -9),
        picture("Pirate Ship", "PirateShip", ((SHIP[0] + SHIP[1]) / 2 + 0.5, PIER[2] - 4), -7),
    ] + sand + posts + fish
