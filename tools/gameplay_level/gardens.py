"""The gardens (x 1500 to 1600, east of the developers' stage), walled at both ends and reached by
the portal on the lever hall's free floor at x 548 (the portal beside the west wall takes the
hero back).

Left to right: the sign post at the gate, whose text splits in two when it is cut; the lawn, tufts
of grass that sway as the hero walks through and are cut by the sword; the gardener's crate, a
loose body that a hit sends flying, with the robin that sits on it wherever it goes; the huge vine
by the sunken bed, which the sword cuts at the root so that it falls over the bed as a bridge;
the gardener, whose shears silence the music if the hero hits him; and the maze hedge at the east
end, which turns whoever walks into it back to its entrance."""
import draw_test_level_art as art
from gameplay_level.common import BOTTOM, TOP, portal, trigger_box

WEST, EAST = 1500, 1600
HALL_PORTAL = (548, 0)          # on the lever hall's free floor
GARDEN_PORTAL = (1505, 0)       # beside the west wall
POST_X = 1510
GRASS_X = (1515, 1516, 1517, 1518, 1519, 1520)
CRATE_X = 1526
VINE_X = 1533                   # the vine's root, at the sunken bed's west edge
BED = (1534, 1539, -2)          # (x0, x1, floor) of the sunken bed the vine falls over
GARDENER_X = 1548
GARDENER_WALK = (1546, 1550)     # the two ends of the gardener's round (marks for a walk of his)
BED_X = (1553, 1555, 1557)      # the flower bed's three blooms, each opened by a step beside it
COTTAGE = (1562, 1570)          # (x0, x1) of the cottage; its door at the west end
COTTAGE_FLOOR = 3               # the loft's floor, three units up
COTTAGE_TOP = 6                 # the roof's ridge
PLANTER = (CRATE_X + 1.3, 1)   # a flower box hung just past the crate: the crate knocked into it drops it
HEDGE = (1590, 1596)            # the maze hedge before the east wall
HEDGE_BACK_X = 1582             # where the hedge turns the hero back to

GROUND = [(WEST + 2, BOTTOM, BED[0], 0), (BED[0], BOTTOM, BED[1], BED[2]), (BED[1], BOTTOM, EAST - 2, 0)]
WALLS = [(WEST, BOTTOM, WEST + 2, TOP), (EAST - 2, BOTTOM, EAST, TOP)]

# The camera's rooms of the region: (term, x0, x1, y0, y1, English name, Spanish name); the rooms'
# names are written with the rooms, not with the region's texts.
ROOMS = [("gardens", WEST, EAST, BOTTOM, TOP, "The Gardens", "Los Jardines")]

ART = "Sprites/Gameplay/Gardens"
SHARDS_TEMPLATE = "World/Prefabs/GrassShards"

(HALL_PORTAL_ID, GARDEN_PORTAL_ID, POST_ID, POST_LEFT_ID, POST_RIGHT_ID, CRATE_ID, VINE_ID, VINE_BRIDGE_ID,
 VINE_LEAVES_ID, HEDGE_BACK_ID) = range(9700, 9710)
VINE_SEGMENT_IDS = [9711, 9712, 9713, 9714]
GRASS_MESH_IDS = [9721 + i for i in range(len(GRASS_X))]
BED_ID, COTTAGE_ID, COTTAGE_FRONT_ID = 9731, 9732, 9733
POST_LEFT_BALLOON_ID, POST_RIGHT_BALLOON_ID = 9741, 9742
BED_STEP_IDS = [9751, 9752, 9753]
BLOOM_TEMPLATES = ["World/Prefabs/GardenBloom%d" % (i + 1) for i in range(len(BED_X))]
# The vine's stem curls west as it grows (each segment leans this much on the one below); felled,
# the root turns flat to the east and each segment straightens on it, so that the stem lies flat
# over the bed.
VINE_CURL = [0, 8, 10, 12]
VINE_ANGLES = [-90, 0, 0, 0]
VINE_SEGMENT = 1.5              # each segment's length

TEXTS = {
    "en": {
        "gardens/post": "Welcome to the gardens. Keep off the grass!",
        "gardens/gardener": "Mind my lawn, and mind my shears.",
    },
    "es": {
        "gardens/post": "Bienvenido a los jardines. ¡No pises el césped!",
        "gardens/gardener": "Cuidado con mi césped, y con mis tijeras.",
    },
}
NAMES = {"en": "English", "es": "Spanish"}


def image(name, pivot=(0.5, 0)):
    return {"image": "%s/%s.png" % (ART, name), "pivot": list(pivot)}


def renderer(name, order, pivot=(0.5, 0)):
    return {"type": "SpriteRenderer", "sprite": image(name, pivot), "sortingOrder": order}


# --- templates ---

def templates():
    shards = {"type": "ParticleSystem", "playOnAwake": True, "looping": False, "duration": 0.4, "rateOverTime": 0,
              "bursts": [{"time": 0, "count": 10}], "startLifetime": {"min": 0.3, "max": 0.6},
              "startSpeed": {"min": 1, "max": 3}, "emitAngle": 90, "emitSpread": 70, "gravity": [0, -12],
              "startColor": [0.45, 0.75, 0.3, 1], "simulationSpace": "World", "sortingOrder": 26}
    files = {SHARDS_TEMPLATE: {"name": "Grass Shards", "position": [0, 0.3], "components": [shards]}}
    for i, (path, x) in enumerate(zip(BLOOM_TEMPLATES, BED_X)):
        files[path] = {"name": "Bloom %d" % (i + 1), "position": [x - BED_X[0], 0],
                       "components": [renderer("Bloom", -1)]}
    return files


# --- the region ---

def sign_post(L):
    """The post at the gate: the sword cuts it in two falling halves, each with half the text."""
    def half(name, ident, balloon, dx, picture):
        return {"name": name, "id": ident, "layer": L["Destroyable"], "active": False, "position": [dx, 0.75],
                "components": [renderer(picture, 3, (0.5, 0.5)),
                               {"type": "Rigidbody2D", "angularDrag": 1},
                               {"type": "BoxCollider2D", "size": [0.4, 0.5]}],
                "children": [{"name": "Balloon", "id": balloon, "layer": L["Triggers"], "components": [
                    trigger_box((3, 3)), {"type": "DisplayChat", "useString": True, "textToDisplay": ""}]}]}
    return {"name": "Sign Post", "id": POST_ID, "layer": L["Triggers"], "position": [POST_X, 0],
            "components": [renderer("Post", -3), trigger_box((3, 3), (0, 1)),
                           {"type": "DisplayChat", "localizedString": "gardens/post"},
                           {"type": "PostBraker", "violence": 120, "rotationViolence": 30,
                            "SignMessageLeft": POST_LEFT_BALLOON_ID, "SignMessageRight": POST_RIGHT_BALLOON_ID}],
            "children": [half("Left Half", POST_LEFT_ID, POST_LEFT_BALLOON_ID, -0.25, "PostLeft"),
                         half("Right Half", POST_RIGHT_ID, POST_RIGHT_BALLOON_ID, 0.25, "PostRight")]}


def lawn(L):
    """Tufts of grass: each a quad whose top corners sway when something passes through it; the
    sword cuts it into a puff of blades."""
    tufts = []
    for i, x in enumerate(GRASS_X):
        quad = [[-0.5, 0, 0], [-0.5, 0.75, 0], [0.5, 0, 0], [0.5, 0.75, 0]]
        tufts.append({"name": "Grass %d" % (i + 1), "layer": L["Triggers"], "position": [x, 0], "components": [
            renderer("Grass", 6), trigger_box((0.8, 0.7), (0, 0.35)),
            {"type": "MeshFilter", "id": GRASS_MESH_IDS[i], "vertices": quad},
            {"type": "DynamicGrass", "grassShardParticles": SHARDS_TEMPLATE, "meshFilter": GRASS_MESH_IDS[i]}]})
    return {"name": "Lawn", "children": tufts}


def crate(L):
    """The gardener's crate: a hit sends it off, away from the blow; the robin keeps its seat."""
    box = {"name": "Crate", "id": CRATE_ID, "layer": L["Destroyable"], "position": [CRATE_X, 0.5], "components": [
        renderer("Crate", 2, (0.5, 0.5)),
        {"type": "Rigidbody2D", "mass": 2, "angularDrag": 1},
        {"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "PushableRigidbody", "horizontalLaunchPower": 250, "verticalLaunchPower": 150, "rotationPower": 20}]}
    robin = {"name": "Robin", "position": [CRATE_X, 1], "components": [
        renderer("Robin", 3), {"type": "Follower", "target": CRATE_ID, "offset": [0, 0.5, 0]}]}
    return [box, robin]


def vine(L):
    """The huge vine: the sword's cut at the root (a breaker that passes the break on) fells it
    segment by segment over the sunken bed, where it lies as a bridge."""
    segments = None
    for i in reversed(range(len(VINE_SEGMENT_IDS))):
        segment = {"name": "Segment %d" % (i + 1), "id": VINE_SEGMENT_IDS[i], "layer": L["Ground"],
                   "position": [0, 0 if i == 0 else VINE_SEGMENT], "rotation": VINE_CURL[i],
                   "components": [renderer("Vine", -2),
                                  # Off while the vine stands; under the fallen stem, its top at the floor.
                                  {"type": "BoxCollider2D", "enabled": False, "size": [0.5, VINE_SEGMENT],
                                   "offset": [0.25, VINE_SEGMENT / 2]}]}
        if i == len(VINE_SEGMENT_IDS) - 1:
            segment["children"] = [{"name": "Leaves", "id": VINE_LEAVES_ID, "position": [0, VINE_SEGMENT],
                                    "components": [renderer("Leaves", -1, (0.5, 0.5))]}]
        if segments:
            segment.setdefault("children", []).append(segments)
        segments = segment
    x0, x1, _ = BED
    bridge = {"name": "Vine Bridge", "id": VINE_BRIDGE_ID, "layer": L["Ground"], "position": [(x0 + x1) / 2, -0.25],
              "components": [{"type": "BoxCollider2D", "size": [x1 - x0, 0.5]}]}
    stem = {"name": "Huge Vine", "id": VINE_ID, "layer": L["Triggers"], "position": [VINE_X, 0], "components": [
        trigger_box((0.8, 2), (0, 1)),
        {"type": "HugeVine", "platformsToActivate": VINE_BRIDGE_ID, "oneWayPlatformsToDeactivate": VINE_LEAVES_ID,
         "vineSegments": [{"transform": VINE_SEGMENT_IDS[i], "breakAngle": a, "breakTime": 0.8 if i == 0 else 0.3}
                          for i, a in enumerate(VINE_ANGLES)]},
        {"type": "ManualBraker", "violence": 0, "rotationViolence": 0,
         "onBrake": {"calls": [{"target": VINE_ID, "method": "Break"}]}}],
        "children": [segments]}
    # A butterfly about the vine's leaves, there as long as they are.
    butterfly = {"name": "Butterfly", "position": [VINE_X, len(VINE_SEGMENT_IDS) * VINE_SEGMENT + 1],
                 "components": [renderer("Butterfly", 0, (0.5, 0.5)), {"type": "ActiveDependency", "target": VINE_LEAVES_ID}]}
    return [stem, bridge, butterfly]


def gardener(L):
    """The gardener, who talks about his lawn; a hit at him takes the music away for good."""
    walk = [{"name": "Gardener Waypoint %d" % (i + 1), "position": [x, 0],
             "components": [{"type": "PatrolWaypoint", "StopProbability": 0.5, "StopDuration": 3,
                             "StopDurationVariation": 2}]} for i, x in enumerate(GARDENER_WALK)]
    return walk + [{"name": "Gardener", "layer": L["Triggers"], "position": [GARDENER_X, 0], "components": [
        {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Minion.png", "pivot": [0.5, 0]},
         "color": [0.55, 0.85, 0.45, 1], "sortingOrder": 2},
        trigger_box((1, 2), (0, 1)),
        {"type": "Wenlo", "musicDirector": "Music"}],
        "children": [{"name": "Talk", "layer": L["Triggers"], "components": [
            trigger_box((4, 3), (0, 1.5)), {"type": "DisplayChat", "localizedString": "gardens/gardener"}]}]}]


def flower_bed(L):
    """The flower bed: its blooms are made closed (hidden) when the level starts, and each step
    along the bed opens the next one."""
    bed = {"name": "Flower Bed", "id": BED_ID, "position": [BED_X[0], 0], "components": [
        {"type": "Instantiator", "templates": BLOOM_TEMPLATES, "activateOnInstantiation": False},
        {"type": "HierarchyActivator", "parent": BED_ID}]}
    steps = []
    for i, x in enumerate(BED_X):
        # Each step opens one bloom: the hero's colliders enter one after another, and the first
        # of them puts the step away.
        step = art.box("Bed Step %d" % (i + 1), L["Triggers"], (x - 0.5, 1.05), (0.5, 1.9), trigger=True,
                       extra=[{"type": "ActivationArea", "itemsToDeactivate": [BED_STEP_IDS[i]],
                               "delegates": {"calls": [{"target": BED_ID, "method": "ActivateNext"}]}}])
        step["id"] = BED_STEP_IDS[i]
        steps.append(step)
    soil = {"name": "Soil", "position": [(BED_X[0] + BED_X[-1]) / 2, 0], "components": [renderer("Soil", -2)]}
    return [bed, soil] + steps


def cottage(L):
    """The gardener's cottage: its front wall fades while the hero is inside; stepping through the
    door takes the roof off the loft, so that the loft shows for the rest of the run."""
    x0, x1 = COTTAGE
    width, height = x1 - x0, COTTAGE_TOP
    # The loft's roof: rows from the loft's floor up; the ground floor has the front wall instead.
    tiles = [0 if y >= COTTAGE_FLOOR else -1 for y in range(height) for _ in range(width)]
    roof = {"name": "Roof", "position": [0, 0], "components": [
        {"type": "Tilemap", "width": width, "height": height, "tileSet": ["Sprites/TestLevel/Brick0.png"],
         "tiles": tiles},
        {"type": "TilemapRenderer", "sortingOrder": 15, "color": [0.75, 0.5, 0.4, 1]}]}
    house = {"name": "Cottage", "id": COTTAGE_ID, "position": [x0, 0], "components": [
        {"type": "HouseLevelManager", "width": width, "maxHeight": height - 1, "levelHeights": [height - 1, COTTAGE_FLOOR - 1],
         "currentHouseLevel": 1}],
        "children": [roof]}
    front = {"name": "Cottage Front", "id": COTTAGE_FRONT_ID, "layer": L["Triggers"], "position": [(x0 + x1) / 2, 0],
             "components": [renderer("CottageFront", 14), trigger_box((width - 2, COTTAGE_FLOOR - 0.7),
                                                                        (0, (COTTAGE_FLOOR - 0.7) / 2 + 0.05)),
                            {"type": "SpecialTransparentCover"}]}
    door = art.box("Cottage Door", L["Triggers"], (x0 + 0.5, 1.05), (0.5, 1.9), trigger=True,
                   extra=[{"type": "ActivationArea", "delegates": {"calls": [{"target": COTTAGE_ID,
                                                                              "method": "DisplayCurrentLevel"}]}}])
    inside = {"name": "Cottage Inside", "position": [(x0 + x1) / 2, 0], "components": [renderer("CottageInside", -6)]}
    loft = {"name": "Loft Floor", "layer": L["Ground"], "position": [(x0 + x1) / 2, COTTAGE_FLOOR - 0.25],
            "components": [{"type": "BoxCollider2D", "size": [width - 2, 0.5]}, renderer("Plank", -5, (0.5, 0.5))]}
    chest = {"name": "Seed Box", "position": [x1 - 2, COTTAGE_FLOOR], "components": [renderer("Crate", -4)]}
    return [inside, loft, chest, house, front, door]


def planter(L):
    """A flower box hanging in the air: it holds until something knocks into it, then falls."""
    x, y = PLANTER
    return {"name": "Hanging Planter", "layer": L["Destroyable"], "position": [x, y], "components": [
        renderer("Planter", 2, (0.5, 0.5)),
        {"type": "Rigidbody2D", "gravityScale": 0, "mass": 2, "freezeRotation": True},
        {"type": "BoxCollider2D", "size": [1, 0.5]},
        {"type": "FallingPlatformsGravityApply"}]}


def hedge(L):
    x0, x1 = HEDGE
    back = {"name": "Hedge Entrance", "id": HEDGE_BACK_ID, "position": [HEDGE_BACK_X, 0]}
    maze = {"name": "Maze Hedge", "layer": L["Triggers"], "position": [(x0 + x1) / 2, 0], "components": [
        renderer("Hedge", -2), trigger_box((x1 - x0, 2.9), (0, 1.55)),
        {"type": "MoveHeroHorizontally", "respawn": HEDGE_BACK_ID}]}
    return [back, maze]


def world(L):
    return [portal("Gardens Portal", HALL_PORTAL_ID, GARDEN_PORTAL_ID, HALL_PORTAL, L),
            portal("Lever Hall Portal (Gardens)", GARDEN_PORTAL_ID, HALL_PORTAL_ID, GARDEN_PORTAL, L),
            {"name": "Gardens", "children": [sign_post(L), lawn(L)] + crate(L) + vine(L) + gardener(L) + flower_bed(L) +
             cottage(L) + [planter(L)] + hedge(L)}]


def scenery(L):
    return [{"name": "Garden Flowers %d" % (i + 1), "position": [x, 0], "components": [renderer("Flowers", -5)]}
            for i, x in enumerate((1508, 1523, 1543, 1556, 1570, 1586))]


# --- art and texts ---

def write_files(root):
    import os
    folder = os.path.join(root, *ART.split("/"))
    none = (0, 0, 0, 0)
    wood, dark_wood, paper = (150, 105, 60, 255), (100, 70, 40, 255), (235, 225, 190, 255)
    green, dark_green, light_green = (70, 150, 60, 255), (40, 100, 40, 255), (120, 200, 90, 255)

    def post(x, y):
        if y >= 8:
            return dark_wood if x in (0, 7) or y in (8, 13) else paper
        return wood if 3 <= x <= 4 else none
    art.write_png(folder, "Post", 8, 14, post)
    art.write_png(folder, "PostLeft", 4, 6, lambda x, y: dark_wood if y in (0, 5) or x == 0 else paper)
    art.write_png(folder, "PostRight", 4, 6, lambda x, y: dark_wood if y in (0, 5) or x == 3 else paper)
    art.write_png(folder, "Grass", 8, 6, lambda x, y: (light_green if (x + y) % 3 == 0 else green)
                  if y < 6 - abs((x % 4) - 2) * 2 else none)
    art.write_png(folder, "Crate", 8, 8, lambda x, y: dark_wood if x in (0, 7) or y in (0, 7) or x == y else wood)
    art.write_png(folder, "Robin", 4, 4, lambda x, y: (200, 70, 40, 255) if y == 1 and x < 3 else
                  ((90, 70, 50, 255) if x < 4 and y < 3 else none))
    art.write_png(folder, "Vine", 4, 12, lambda x, y: dark_green if x in (0, 3) else (green if y % 4 else light_green))
    art.write_png(folder, "Leaves", 12, 10, lambda x, y: (light_green if (x * 3 + y) % 5 == 0 else green)
                  if (x - 5.5) ** 2 / 36 + (y - 4.5) ** 2 / 25 <= 1 else none)
    art.write_png(folder, "Hedge", (HEDGE[1] - HEDGE[0]) * 8, 20, lambda x, y: (dark_green if (x + 2 * y) % 7 else
                                                                                 green) if y > 1 else none)
    art.write_png(folder, "Flowers", 8, 4, lambda x, y: ((230, 90, 140, 255) if x % 3 == 0 else
                                                         (250, 220, 80, 255)) if y == 3 and x % 2 == 0 else
                  (green if x % 2 == 0 else none))
    art.write_png(folder, "Bloom", 8, 8, lambda x, y: (240, 120, 170, 255) if 4 <= y <= 7 and 2 <= x <= 5 and (x + y) % 2
                  else ((250, 230, 90, 255) if y == 5 and x in (3, 4) else (green if x == 4 and y < 5 else none)))
    art.write_png(folder, "Soil", 40, 3, lambda x, y: (110, 75, 45, 255) if (x + y) % 4 else (90, 60, 35, 255))
    cw = (COTTAGE[1] - COTTAGE[0]) * 8
    art.write_png(folder, "CottageFront", cw, COTTAGE_FLOOR * 8, lambda x, y: (230, 215, 180, 255)
                  if not (cw // 2 - 6 <= x <= cw // 2 + 5 and 6 <= y <= 14) else (120, 170, 220, 255))
    art.write_png(folder, "CottageInside", cw, COTTAGE_TOP * 8, lambda x, y: (120, 90, 70, 255) if (x // 8 + y // 4) % 2
                  else (105, 80, 60, 255))
    art.write_png(folder, "Plank", (COTTAGE[1] - COTTAGE[0] - 2) * 8, 4, lambda x, y: wood if y else dark_wood)
    art.write_png(folder, "Planter", 8, 4, lambda x, y: (170, 90, 60, 255) if y < 3 else green)
    art.write_png(folder, "Butterfly", 5, 4, lambda x, y: (250, 200, 60, 255) if x != 2 else (60, 40, 30, 255))
    texts = os.path.join(root, "Localization", "Gardens")
    os.makedirs(texts, exist_ok=True)
    for code, table in TEXTS.items():
        with open(os.path.join(texts, code + ".txt"), "w", encoding="utf-8") as f:
            f.write("# %s texts of the gardens, made by tools/draw_gameplay_level.py.\n" % NAMES[code])
            for term, text in table.items():
                f.write("%s = %s\n" % (term, text))
