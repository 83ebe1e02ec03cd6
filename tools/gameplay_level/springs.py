"""The springs (x 290 to 430), beyond the caves' pit: a chest with the lava trinket before a lava
pit (the trinket's fire carries the hero across, without it the lava ends the run), the fairies'
spring whose healing is too much for a hero in full health, a column of rising wind up to a
ledge with the earth gem, a cold pool where floating still for too long ends the run, a bed, a
telephone cabin, a portal up to a lookout with the wind gem, rupees for the bag, a thorn bush, a
pit with a hidden bridge that holds only a hero who keeps moving, an old arcade cabinet, and a
yard of props: torches, a waterfall, a windmill and three straw targets. The far wall is at 430."""
import json
import os

import draw_test_level_art as art
from gameplay_level.common import BOTTOM, TOP, C, particles, region_image, region_sprite, trigger_box

CHEST_X = 293
LAVA = (297, 300, -2)            # (x0, x1, floor) of the lava pit: a jump clears it
SPRING = (303, 306, -1)          # (x0, x1, floor) of the fairies' spring
WIND_X, WIND_LEDGE = 312, (309, 315, 7)   # the wind column and the ledge it lifts the hero to
POOL = (318, 328, -3)            # (x0, x1, bottom) of the cold pool; its water stands at -0.5
POOL_STEP = (326, 328, -1.5)     # the step out of the pool
BED_X, CABIN_X = 332, 337
PORTAL_X, LOOKOUT = 342, (349, 356, 8)   # the portal and the lookout platform of its twin
RUPEES_X = (359, 361, 363, 365, 367)
THORNS_X = 370
FAITH = (374, 380, -2)           # (x0, x1, floor) of the pit the hidden bridge spans
ARCADE_X = 384
TORCHES_X = (389, 399)
WATERFALL_X = 393
WINDMILL_X = 404
TARGETS_X = (410, 413, 416)
OFFERING_X = 422                 # the strawberry on its stone, picked in a short cinematic

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("fairyspring", 290, 330, BOTTOM, TOP, "Fairy Spring", "Fuente de las Hadas"),
    ("lookout", 330, 372, BOTTOM, TOP, "The Lookout", "El Mirador"),
    ("windmill", 372, 430, BOTTOM, TOP, "Windmill Green", "Prado del Molino"),
]
GROUND = [(290, BOTTOM, LAVA[0], 0), (LAVA[0], BOTTOM, LAVA[1], LAVA[2]), (LAVA[1], BOTTOM, SPRING[0], 0),
          (SPRING[0], BOTTOM, SPRING[1], SPRING[2]), (SPRING[1], BOTTOM, POOL[0], 0),
          (POOL[0], BOTTOM, POOL_STEP[0], POOL[2]), (POOL_STEP[0], BOTTOM, POOL_STEP[1], POOL_STEP[2]),
          (POOL_STEP[1], BOTTOM, FAITH[0], 0), (FAITH[0], BOTTOM, FAITH[1], FAITH[2]), (FAITH[1], BOTTOM, 430, 0)]
WALLS = [(428, BOTTOM, 430, TOP)]
PLATFORMS = [(WIND_LEDGE[0], WIND_LEDGE[1], WIND_LEDGE[2]), (LOOKOUT[0], LOOKOUT[1], LOOKOUT[2])]
POOLS = [(POOL[0], POOL_STEP[1], -0.5)]

PREFABS = "World/Prefabs"
ART = "Sprites/Gameplay/Springs"
(CHEST_ID, CHEST_OPEN_SOUND, PORTAL_A_ID, PORTAL_B_ID, EMBERS_ID, BANNER_TEXT_ID,
 TARGETS_ID, LAVA_RESPAWN_ID) = range(861, 869)
LAVA_COLOR, LAVA_LIGHT = C(0xE8501C), C(0xFFB347)


# --- art -------------------------------------------------------------------------------------------

def chest_picture(open_):
    c = art.Canvas(12, 12 if open_ else 10)
    top = 2 if open_ else 0
    c.rect(0, top + 3, 12, 7, art.WOOD)
    c.rect(0, top + 6, 12, 1, art.WOOD_DARK)
    c.rect(5, top + 5, 2, 3, art.COIN)
    if open_:
        c.rect(0, 0, 12, 3, art.WOOD_DARK)
        c.rect(1, 3, 10, 2, C(0x2A1A0E))
    else:
        c.rect(0, 0, 12, 3, art.WOOD_LIGHT)
    return c.outlined()


def lava_picture(width, depth):
    c = art.Canvas(width * 8, depth * 8)
    for y in range(depth * 8):
        for x in range(width * 8):
            c.put(x, y, LAVA_LIGHT if y < 2 or (x * 3 + y * 5) % 11 == 0 else LAVA_COLOR)
    return c


def spring_picture(width):
    c = art.Canvas(width * 8, 8)
    for x in range(width * 8):
        c.put(x, 0, art.WATER_FOAM)
        for y in range(1, 8):
            c.put(x, y, C(0x9BE7E0, 200) if (x + y) % 6 else C(0xFFFFFF, 220))
    return c


def fairy_picture():
    c = art.Canvas(5, 5)
    c.rect(1, 1, 3, 3, C(0xFFF3B8))
    c.put(0, 0, C(0xBFE6FF))
    c.put(4, 0, C(0xBFE6FF))
    return c


def gem_picture(color):
    c = art.Canvas(7, 9)
    for y in range(9):
        half = 3 - abs(4 - y) * 3 // 4
        c.rect(3 - half, y, 2 * half + 1, 1, color)
    c.put(3, 2, art.SHINE)
    return c.outlined()


def cabin_picture():
    c = art.Canvas(12, 24)
    c.rect(0, 0, 12, 24, C(0xC8303A))
    c.rect(2, 4, 8, 14, C(0xBFE6FF))
    c.rect(2, 1, 8, 2, C(0xFFF3B8))
    return c.outlined()


def portal_picture():
    c = art.Canvas(12, 20)
    for y in range(20):
        for x in range(12):
            if art.in_ellipse(x, y, 5.5, 9.5, 6, 10):
                c.put(x, y, C(0xB56CFF) if art.in_ellipse(x, y, 5.5, 9.5, 4, 8) else C(0x6A2FB0))
    return c.outlined()


def bush_picture():
    c = art.Canvas(12, 8)
    c.rect(1, 2, 10, 6, art.LEAVES)
    for x in range(0, 12, 3):
        c.put(x, 1, art.SPIKE)
        c.put(x + 1, 4, art.SPIKE)
    return c.outlined()


def arcade_picture():
    c = art.Canvas(12, 20)
    c.rect(0, 0, 12, 20, C(0x27306B))
    c.rect(2, 3, 8, 6, C(0x3FE07F))
    c.rect(3, 12, 2, 2, C(0xC8303A))
    c.rect(7, 12, 2, 2, art.COIN)
    return c.outlined()


def torch_picture(frame):
    c = art.Canvas(6, 14)
    c.rect(2, 6, 2, 8, art.WOOD_DARK)
    flame = C(0xFFB347) if frame else C(0xE8501C)
    c.rect(1, 1 + frame, 4, 5 - frame, flame)
    c.put(2, 0 if frame else 2, art.SHINE)
    return c.outlined()


def waterfall_picture():
    c = art.Canvas(16, 80)
    for y in range(80):
        for x in range(16):
            c.put(x, y, art.WATER_FOAM if (y + x // 4 * 3) % 10 < 2 else art.WATER)
    return c


def windmill_picture():
    c = art.Canvas(24, 24)
    for i in range(12):
        c.rect(11, i, 2, 1, art.WOOD_LIGHT)
        c.rect(12 + i, 11, 1, 2, art.WOOD_LIGHT)
    c.rect(11, 11, 2, 2, art.WOOD_DARK)
    for i in range(12):
        c.rect(11, 12 + i, 2, 1, art.WOOD)
        c.rect(i, 11, 1, 2, art.WOOD)
    return c


def cloud_picture():
    c = art.Canvas(24, 10)
    for y in range(10):
        for x in range(24):
            if art.in_ellipse(x, y, 8, 6, 8, 4) or art.in_ellipse(x, y, 15, 5, 8, 5):
                c.put(x, y, art.CLOUD_SHADE if y > 7 else art.CLOUD)
    return c


def tower_picture():
    c = art.Canvas(10, 40)
    c.rect(3, 0, 4, 40, art.STONE_DARK)
    return c


def target_picture():
    c = art.Canvas(10, 14)
    c.rect(4, 8, 2, 6, art.WOOD_DARK)
    c.rect(0, 0, 10, 9, art.STRAW)
    c.rect(3, 3, 4, 3, art.TARGET_RED)
    return c.outlined()


def splash_picture(size):
    c = art.Canvas(size, size)
    c.rect(0, size - 1, size, 1, art.WATER_FOAM)
    return c


def draw_art():
    folder = os.path.join(art.ROOT, *ART.split("/"))
    os.makedirs(folder, exist_ok=True)
    for name, picture in (("Chest", chest_picture(False)), ("ChestOpen", chest_picture(True)),
                          ("Lava", lava_picture(LAVA[1] - LAVA[0], 2)), ("Spring", spring_picture(SPRING[1] - SPRING[0])),
                          ("Fairy", fairy_picture()), ("Cabin", cabin_picture()), ("Portal", portal_picture()),
                          ("Thorns", bush_picture()), ("Arcade", arcade_picture()), ("Torch0", torch_picture(0)),
                          ("Torch1", torch_picture(1)), ("Waterfall", waterfall_picture()),
                          ("Windmill", windmill_picture()), ("Tower", tower_picture()), ("Cloud", cloud_picture()), ("Target", target_picture()),
                          ("EarthGem", gem_picture(C(0x7A4A2A))), ("WindGem", gem_picture(C(0xD6ECF8))),
                          ("WaterGem", gem_picture(C(0x3D8FD6))), ("FireGem", gem_picture(C(0xE8501C)))):
        art.save(folder, name, picture)


def image(name, pivot=(0.5, 0)):
    return region_image(ART, name, pivot)


def sprite(*args, **more):
    """region_sprite of this region's art: (name, picture, position, order, pivot, extra, ...)."""
    return region_sprite(ART, *args, **more)


# --- object templates of the region ------------------------------------------------------------------

def splash_template(name, count, speed):
    system = particles(0, [0.85, 0.95, 1, 1], count=count, startSpeed=speed, gravity=[0, -12], emitAngle=90,
                       emitSpread=60)
    del system["id"]
    system["playOnAwake"] = True
    return {"name": name, "components": [system]}


def treasure_template(name, kind, sprite_image):
    return {"name": name, "components": [
        {"type": "SpriteRenderer", "sprite": {"image": sprite_image, "pivot": [0.5, 0.5]}, "sortingOrder": 5},
        {"type": "BoxCollider2D", "size": [0.8, 0.8], "isTrigger": True},
        {"type": "TreasureItem", "skill": kind, "itemGrantedPrefab": "Items/Prefabs/%s" % kind, "amplitude": 0.1,
         "floatSpeed": 3}]}


def write_templates():
    folder = os.path.join(art.ROOT, *PREFABS.split("/"))
    os.makedirs(folder, exist_ok=True)
    for name, template in (("Splash", splash_template("Splash", 10, {"min": 2, "max": 4})),
                           ("Splish", splash_template("Splish", 1, {"min": 0.5, "max": 1})),
                           ("LavaTrinketTreasure", treasure_template("LavaTrinket Treasure", "LavaTrinket",
                                                                     "Sprites/Items/LavaTrinket.png"))):
        with open(os.path.join(folder, name + ".json"), "w") as f:
            f.write(json.dumps(template, indent=2) + "\n")


# --- the region's objects --------------------------------------------------------------------------------

def world(L):
    """Everything of the springs that the hero uses, meets or collects."""
    draw_art()
    write_templates()
    x0, x1, floor = LAVA
    lava_width = x1 - x0
    chest = sprite("Lava Trinket Chest", "Chest", (CHEST_X, 0), -3, layer=L["Triggers"], extra=[
        {"type": "BoxCollider2D", "size": [2.5, 1.5], "offset": [0, 0.75], "isTrigger": True},
        {"type": "TreasureChest", "item": "LavaTrinket", "content": "%s/LavaTrinketTreasure" % PREFABS,
         "openSprite": image("ChestOpen"), "closeSprite": image("Chest"), "pickingChestPosition": -1}])
    respawn = {"name": "Lava Respawn", "id": LAVA_RESPAWN_ID, "position": [x1 + 1.5, 0.1]}
    lava = sprite("Lava", "Lava", (x0 + lava_width / 2, floor), 12, pivot=(0.5, 0), layer=L["Triggers"], extra=[
        trigger_box((lava_width, 1), (0, 0.5)),
        {"type": "LavaArea", "trinketRespawn": LAVA_RESPAWN_ID}])
    embers = particles(EMBERS_ID, [1, 0.6, 0.2, 1], count=0, looping=True, duration=1, rateOverTime=6,
                       startSpeed={"min": 0.5, "max": 1.5}, emitAngle=90, emitSpread=40)
    glow = art.box("Lava Glow", L["Triggers"], ((x0 + x1) / 2, 1), (lava_width + 6, 4), trigger=True,
                   extra=[{"type": "LavaRunningEffect", "particles": EMBERS_ID, "onCameraProportionPositionX": 0.5,
                           "onCameraProportionPositionY": 0.1, "timeAfterExitDeactivation": 1.5}])
    glow["children"] = [{"name": "Embers", "components": [embers]}]
    fire_gem = gem("Fire Gem", "FireGem", "GotFireGem", ((x0 + x1) / 2, 3), L)

    s0, s1, sfloor = SPRING
    spring = sprite("Fairy Spring", "Spring", ((s0 + s1) / 2, sfloor), 12, layer=L["Triggers"], extra=[
        trigger_box((s1 - s0, 0.8), (0, 0.4)), {"type": "HealArea"}],
        children=[sprite("Fairy %d" % i, "Fairy", (i - 1, 1.2 + 0.3 * i), 13, pivot=(0.5, 0.5),
                         extra=[{"type": "RotateContinuously", "rotationSpeed": 3 + i}]) for i in range(3)])

    w0, w1, wy = WIND_LEDGE
    wind = art.box("Rising Wind", L["Triggers"], (WIND_X, wy / 2 + 0.5), (1.5, wy + 1), trigger=True,
                   extra=[{"type": "UpwardWind", "push": 1.5, "upwardTerminalVelocity": 8}])
    wind["children"] = [{"name": "Gusts", "components": [particles(0, [1, 1, 1, 0.6], count=0, looping=True,
                                                                    duration=1, rateOverTime=8,
                                                                    startSpeed={"min": 3, "max": 5}, emitAngle=90,
                                                                    emitSpread=5)]}]
    del wind["children"][0]["components"][0]["id"]
    wind["children"][0]["components"][0]["playOnAwake"] = True
    earth_gem = gem("Earth Gem", "EarthGem", "GotEarthGem", (w1 - 1, wy + 0.6), L)

    p0, p1, bottom = POOL
    cold = art.box("Cold Water", L["Triggers"], ((p0 + POOL_STEP[1]) / 2, (bottom - 0.5) / 2),
                   (POOL_STEP[1] - p0, -0.5 - bottom), trigger=True, extra=[
                       {"type": "SplashEffect", "splishPrefab": "%s/Splish" % PREFABS,
                        "splashPrefab": "%s/Splash" % PREFABS, "height": (-0.5 - bottom) / 2},
                       {"type": "EndLauncher", "ending": "StayInTheWater"},
                       {"type": "SwimAreaHypothermia", "timeToTriggerEnding": 8}])
    water_gem = gem("Water Gem", "WaterGem", "GotWaterGem", (p0 + 2, bottom + 0.6), L)

    bed = sprite("Bed", "Bed", (BED_X, 0), -3, layer=L["Triggers"], extra=[
        {"type": "BoxCollider2D", "size": [2, 1], "offset": [0, 0.5], "isTrigger": True},
        {"type": "Bed", "emptyBedSprite": {"image": "Sprites/Gameplay/Bed.png", "pivot": [0.5, 0]},
         "fullBedSprite": {"image": "Sprites/Gameplay/BedSleeping.png", "pivot": [0.5, 0]},
         "endingAfterWaitForSleep": "TakeTheDayOff"}])
    bed["components"][0]["sprite"] = {"image": "Sprites/Gameplay/Bed.png", "pivot": [0.5, 0]}
    cabin = sprite("Telephone Cabin", "Cabin", (CABIN_X, 0), -4, layer=L["Triggers"], extra=[
        {"type": "BoxCollider2D", "size": [1.5, 3], "offset": [0, 1.5], "isTrigger": True},
        {"type": "TelephoneCabin"}])

    l0, l1, ly = LOOKOUT
    portal_a = portal("Portal", PORTAL_A_ID, PORTAL_B_ID, (PORTAL_X, 0), L)
    portal_b = portal("Lookout Portal", PORTAL_B_ID, PORTAL_A_ID, (l0 + 1.5, ly), L)
    tower = sprite("Lookout Post", "Tower", ((l0 + l1) / 2, 0), -8)
    wind_gem = gem("Wind Gem", "WindGem", "GotWindGem", (l1 - 1.5, ly + 0.6), L)

    rupees = [{"name": "Rupee %d" % (i + 1), "layer": L["Triggers"], "position": [x, 0.5], "components": [
        {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Rupee.png", "pivot": [0.5, 0.5]},
         "sortingOrder": 4},
        {"type": "BoxCollider2D", "size": [0.5, 0.8], "isTrigger": True}, {"type": "Rupee"}]}
        for i, x in enumerate(RUPEES_X)]

    thorns = sprite("Thorn Bush", "Thorns", (THORNS_X, 0), -2, layer=L["Triggers"], extra=[
        trigger_box((1.2, 0.8), (0, 0.4)), {"type": "DamageSource"}])

    f0, f1, ffloor = FAITH
    faith = {"name": "Hidden Bridge", "layer": L["Ground"], "position": [(f0 + f1) / 2, -0.25], "components": [
        {"type": "BoxCollider2D", "size": [f1 - f0, 0.5]}, {"type": "PathOfFaith"}]}

    arcade = sprite("Arcade Cabinet", "Arcade", (ARCADE_X, 0), -4, layer=L["Triggers"], extra=[
        {"type": "BoxCollider2D", "size": [1.5, 2.5], "offset": [0, 1.25], "isTrigger": True},
        {"type": "DiscordJoiner"}])
    return ([chest, respawn, lava, glow, fire_gem, spring, wind, earth_gem, cold, water_gem, bed, cabin, portal_a,
             portal_b, tower, wind_gem, faith, arcade, thorns] + rupees)


def gem(name, picture, milestone, position, L):
    return sprite(name, picture, position, 6, pivot=(0.5, 0.5), layer=L["Triggers"], extra=[
        {"type": "BoxCollider2D", "size": [0.8, 1], "isTrigger": True},
        {"type": "TetraGemPart", "milestoneToUnlock": milestone, "rotationSpeed": 45},
        {"type": "GemMarker"}])


def portal(name, ident, twin, position, L):
    o = sprite(name, "Portal", position, -4, layer=L["Triggers"], extra=[
        {"type": "BoxCollider2D", "size": [1, 2], "offset": [0, 1], "isTrigger": True},
        {"type": "Portal", "destination": twin}])
    o["id"] = ident
    return o


def scenery(L):
    """The props' yard: torches, a waterfall, a windmill and the straw targets."""
    torches = [sprite("Torch %d" % (i + 1), "Torch0", (x, 0), -3, extra=[
        {"type": "AnimateSprite", "frame1": image("Torch0"), "frame2": image("Torch1"), "speed": 2}])
        for i, x in enumerate(TORCHES_X)]
    # The falling stripes loop inside the fall's frame; the fixer keeps them on the half-pixel grid.
    waterfall = {"name": "Waterfall", "position": [WATERFALL_X, 0], "children": [
        sprite("Fall", "Waterfall", (0, 5), -7, pivot=(0.5, 0), extra=[
            {"type": "WaterfallLoop", "loopDistance": 5, "speed": [0, -2, 0]},
            {"type": "PixelPositionFixer", "runAlways": True, "offsetHalf": True}])]}
    windmill = {"name": "Windmill", "position": [WINDMILL_X, 0], "children": [
        sprite("Mast", "Tower", (0, 0), -9),
        sprite("Sails", "Windmill", (0, 5), -8, pivot=(0.5, 0.5), extra=[{"type": "RotateContinuously",
                                                                          "rotationSpeed": 1}])]}
    # Far clouds: one that drifts out of view may be switched off, and it is back once seen again.
    clouds = [sprite("Cloud %d" % (i + 1), "Cloud", (x, y), -20, pivot=(0.5, 0.5),
                     extra=[{"type": "DeactivateOnOutsideCamera"}])
              for i, (x, y) in enumerate(((300, 11), (338, 12.5), (372, 10.5), (405, 12)))]
    return torches + [waterfall, windmill] + clouds


def progress(L):
    """Three straw targets: the banner names the deed once the last one is hit."""
    targets = [sprite("Target %d" % (i + 1), "Target", (x - TARGETS_X[0], 0), -3, layer=L["Triggers"], extra=[
        trigger_box((1, 1.6), (0, 0.8)), {"type": "OnDamageNotifyKillProgression"}])
        for i, x in enumerate(TARGETS_X)]
    return [{"name": "Straw Targets", "id": TARGETS_ID, "position": [TARGETS_X[0], 0],
             "components": [{"type": "KillProgressionManager", "messageOnUnlock": "TreasureText",
                             "text": "world/targets_cleared"}],
             "children": targets}]


def objects(L):
    """The item banner over the top of the screen and the loader of the game's persistent objects."""
    banner_text = {"name": "Text", "id": BANNER_TEXT_ID, "scale": [0, 0, 1], "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -14], "sizeDelta": [0, 18]},
        {"type": "TextLabel", "alignment": "Center", "color": [1, 0.84, 0.4, 1]},
        {"type": "TreasureTextLocalizationAdapter", "defaultLoc": {"langCode": "__DEFAULT__", "maxAutoSize": 16}}]}
    banner = {"name": "Item Banner", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 35},
        {"type": "TreasureTextManager", "text": BANNER_TEXT_ID, "holdTime": 3}],
        "children": [banner_text]}
    loader = {"name": "Architecture", "components": [{"type": "ArchitectureLoader"}]}
    return [banner, loader]


def cinematics(L):
    """The strawberry on its stone: walking up to it, the hero lifts it in a cinematic of its own
    (the treasure is picked by the cinematic's step, not by touching it)."""
    stone = sprite("Offering Stone", "Tower", (OFFERING_X, -3.2), -9)
    offering = {"name": "Strawberry Offering", "layer": L["Triggers"], "position": [OFFERING_X, 1.2],
                "components": [
                    {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Items/Strawberry.png", "pivot": [0.5, 0.5]},
                     "sortingOrder": 5},
                    trigger_box((1.5, 2.4), (0, -0.2)),
                    {"type": "TreasureItem", "skill": "Strawberry", "itemGrantedPrefab": "Items/Prefabs/Strawberry",
                     "useTrigger": False, "IsForCinematic": True, "amplitude": 0.08, "floatSpeed": 2},
                    {"type": "CinematicArea", "deactivateObjectOnComplete": False},
                    {"type": "CinematicManager", "cinematicStepList": [{"type": "PickTreasureCinematicStep"}]}]}
    return [stone, offering]
