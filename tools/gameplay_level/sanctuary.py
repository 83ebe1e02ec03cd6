"""The sanctuary (x 570 to 720), east of the lever hall: the hall's east wall is open and the hero
walks on into it.

Left to right: the village folk who came to see the altars (the elder, the king, a guard, the
shopkeeper, the janitor and a developer, each with its own talk and fates); the bridge minion at
the fairies' glade, where five fairies fly their figures; the mimic in the princess's shape
behind its grate, out once the shotgun is picked up; the dragon, that carries a hero who jumps on
its back over the glade and sets him down further on; the dark region with the sacrifice altar
and its emblem, and the transformation altar beside it; the tornado of time that sweeps
the screen when time turns back. The far end is walled for now.

The guard keeps a spare shield on a rack, the shopkeeper a pizza on his shelf, and a hunter left
his shotgun on a peg by the mimic's nook: all hang above head height, so that a hero walking by leaves them and one who jumps takes
them. The dragon guards the way east: a hero who walks on past its snout is roasted (his shield
and the lava trinket change how; with the princess the dragon takes her out instead), one who
rides it is carried over. A hero with the pizza may
give it to the king, or to the mimic."""
import draw_test_level_art as art
from gameplay_level.common import BOTTOM, TOP, C, trigger_box

WEST, EAST = 570, 720
# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("pilgrims", WEST, 622, BOTTOM, TOP, "Pilgrims' Court", "Patio de los Peregrinos"),
    ("fairyglade", 622, 680, BOTTOM, TOP, "Fairy Glade", "Claro de las Hadas"),
    ("altars", 680, EAST, BOTTOM, TOP, "Altar Grove", "Arboleda de los Altares"),
]
GROUND = [(WEST, BOTTOM, EAST - 2, 0)]
WALLS = [(EAST - 2, BOTTOM, EAST, TOP)]

# Where each character stands, with its kind, picture, talk and endings (hug, stab, shotgun).
FOLK = [
    # name, x, kind, picture, tint, talk term, hug, stab, shotgun, milestone, palette
    ("Elder", 576, "Elder", "OldMan", None, "balloons/npc/elder", "HugElder", "StabElder", None, None, None),
    ("King", 582, "King", "OldMan", [1, 0.85, 0.3, 1], "balloons/npc/king", "HugTheKing", "KillTheKing", None,
     None, None),
    ("Guard", 588, "Guard", "Minion", [0.7, 0.75, 0.85, 1], "balloons/npc/guard", "HugGuard", "StabGuard", None,
     None, None),
    ("Shopkeeper", 594, "Shopkeeper", "Minion", [1, 0.85, 0.6, 1], "balloons/npc/shopkeeper", "HugShopkeeper",
     "StabShopKeeper", None, None, None),
    ("Janitor", 600, "JanitorMinion", "Minion", [0.6, 0.9, 1, 1], "balloons/npc/janitor", None, None, None, None,
     None),
    ("Orvel", 606, "Orvel", "OldMan", [0.8, 0.6, 1, 1], "balloons/npc/orvel", None, None, None, "KillOrvel",
     "Green Boy"),
    ("Bridge Minion", 612, "BridgeMinion", "Minion", None, "balloons/npc/bridgeminion", None, None, None, None,
     None),
]
FAIRIES = [(627, 1.6)] * 5          # one start point, five phases drawn at random; low enough to reach
MIMIC_X = 640
MIMIC_GRATE_X = 643
DRAGON = (652, 0)
DRAGON_FLIGHT = [(660, 6), (672, 7), (681, 0)]   # over the glade's far side, down beside the landing
DRAGON_FLIGHT_TIME = 4
DRAGON_LANDING = (685, 0.5)
DARK_REGION = (688, 716)            # (x0, x1) of the dark background's polygon
SACRIFICE_ALTAR_X = 700
EMBLEM_MARKERS = 1                  # one sacrifice fills the emblem
TRANSFORMATION_ALTAR_X = 712
TORNADO_Y = 2
RACK_Y = 2.0                        # an item's height on a rack: a hero walks under it, a jump takes it
SHIELD_RACK_X = 591                 # the guard's spare shield, between him and the shopkeeper
PIZZA_SHELF_X = 597                 # the shopkeeper's pizza, on a shelf behind his stand
SHOTGUN_PEG_X = 633                 # the hunter's shotgun, before the mimic's nook
# (The workshop's pizza lies behind the boulder: a hero carrying the bomb and the pizza is too
# heavy to jump the castle cannon on his way here, so the sanctuary has its own.)
LOOSE_ITEMS = [("Shield", SHIELD_RACK_X, RACK_Y), ("Pizza", PIZZA_SHELF_X, RACK_Y),
               ("Shotgun", SHOTGUN_PEG_X, RACK_Y)]
# The dragon's fire reaches this far before its snout (x from the dragon, width); low, so that the
# hero's jump down off its back after the ride passes over it.
BREATH = (2.3, 1.0, 1.2)            # (x offset, width, height)
# The fire's endings by what the hero carries: (ending, has the shield, has the lava trinket); a
# hero who brings the princess is not roasted: the dragon takes her out instead.
BREATH_ENDINGS = [("RoastedByDragon", False, False), ("DragonWithFireTrinket", False, True),
                  ("DragonWithShield", True, False), ("DragonWithShieldAndFireTrinket", True, True)]
DATE_ENDING = "DatePrincessAndDragon"
FEED_KING = 580.5                   # where the hero stands to hand the king the pizza
FEED_MIMIC = 636.5                  # the same before the mimic, short of its bite

(MIMIC_ID, MIMIC_TRIGGERS_ID, MIMIC_GRATE_ID, MIMIC_BLOOD_ID, DRAGON_ID, DRAGON_PATH_ID, DRAGON_TRIGGER_ID,
 DRAGON_KILL_ID, DRAGON_LAND_ID, DARK_BG_ID, EMBLEM_ID, TORNADO_ID, MIMIC_SCREAM_ID,
 MIMIC_QUIET_ID, DARK_SKY_ID) = range(5701, 5716)
KING_ID = 5716


def npc_picture(skin, cloth, height=14):
    c = art.Canvas(10, height)
    c.rect(2, 0, 6, 5, skin)
    c.put(3, 2, art.OUTLINE)
    c.put(6, 2, art.OUTLINE)
    c.rect(1, 5, 8, height - 7, cloth)
    c.rect(2, height - 2, 2, 2, cloth)
    c.rect(6, height - 2, 2, 2, cloth)
    return c.outlined()


def fairy_picture():
    c = art.Canvas(7, 7)
    wing = C(0xCFF5FF)
    c.rect(0, 1, 2, 3, wing)
    c.rect(5, 1, 2, 3, wing)
    c.rect(2, 2, 3, 3, C(0xFFE7A3))
    c.put(3, 1, C(0xFFFFFF))
    return c.outlined()


def dragon_picture():
    c = art.Canvas(28, 18)
    body, belly = C(0x2E7D32), C(0xA5D6A7)
    c.rect(4, 6, 18, 8, body)
    c.rect(8, 10, 10, 4, belly)
    c.rect(20, 2, 7, 6, body)
    c.put(24, 4, art.OUTLINE)
    c.rect(0, 8, 4, 3, body)
    c.rect(6, 14, 3, 4, body)
    c.rect(16, 14, 3, 4, body)
    c.rect(9, 2, 8, 4, C(0x66BB6A))
    return c.outlined()


def altar_picture(stone, glow):
    c = art.Canvas(16, 10)
    c.rect(0, 6, 16, 4, stone)
    c.rect(2, 2, 12, 4, stone)
    c.rect(5, 0, 6, 2, glow)
    return c.outlined()


def marker_picture():
    c = art.Canvas(3, 3)
    c.rect(0, 0, 3, 3, C(0xFF5252))
    return c


def tornado_picture():
    c = art.Canvas(16, 40)
    for y in range(40):
        reach = 2 + y // 6
        c.rect(8 - reach, 39 - y, 2 * reach, 1, C(0xB39DDB) if y % 4 else C(0x7E57C2))
    return c.outlined()


def dark_sky_picture():
    c = art.Canvas(8, 8)
    c.rect(0, 0, 8, 8, C(0x1A0F2E))
    return c


def grate_picture():
    c = art.Canvas(8, 24)
    for x in (0, 3, 6):
        c.rect(x, 0, 2, 24, C(0x8D8D8D))
    c.rect(0, 0, 8, 2, C(0x5F5F5F))
    return c.outlined()


def rack_picture():
    """A wooden board on two posts with a peg at the top: what the guard's shield and the hunter's
    shotgun hang on."""
    c = art.Canvas(12, 34)
    c.rect(1, 0, 2, 34, art.WOOD_DARK)
    c.rect(9, 0, 2, 34, art.WOOD_DARK)
    c.rect(0, 24, 12, 4, art.WOOD)
    c.rect(5, 28, 2, 3, art.WOOD_LIGHT)
    return c.outlined()


def flame_picture():
    """A tongue of fire licking out of the dragon's snout."""
    c = art.Canvas(12, 8)
    c.rect(0, 2, 10, 4, C(0xE8501C))
    c.rect(2, 3, 9, 2, C(0xFFB347))
    c.rect(9, 1, 3, 2, C(0xFFB347))
    c.rect(4, 3, 4, 1, C(0xFFF3B8))
    return c.outlined()


def draw_art(folder):
    art.save(folder, "WeaponRack", rack_picture())
    art.save(folder, "DragonFlame", flame_picture())
    art.save(folder, "Fairy", fairy_picture())
    art.save(folder, "Dragon", dragon_picture())
    art.save(folder, "Mimic", npc_picture(C(0xFFD8B0), C(0xEC407A)))
    art.save(folder, "SacrificeAltar", altar_picture(C(0x5D4037), C(0xFF5252)))
    art.save(folder, "TransformationAltar", altar_picture(C(0x90A4AE), C(0xFFD54F)))
    art.save(folder, "EmblemMarker", marker_picture())
    art.save(folder, "TornadoOfTime", tornado_picture())
    art.save(folder, "DarkSky", dark_sky_picture())
    art.save(folder, "Grate", grate_picture())


def image(name, pivot=(0.5, 0), order=-4, **extra):
    renderer = {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/%s.png" % name, "pivot": list(pivot)},
                "sortingOrder": order}
    renderer.update(extra)
    return renderer


def character(name, x, kind, picture, tint, talk, hug, stab, shotgun, milestone, palette, L):
    """A character of the village: it talks to a hero who comes near, faces him, and may be hugged
    or killed; its fate is kept in the run."""
    sprite = {"type": "SpriteRenderer", "sprite": {"image": "Sprites/%s/%s.png" % (
        "Characters" if picture == "OldMan" else "Gameplay", picture), "pivot": [0.5, 0]}, "sortingOrder": 2}
    if tint:
        sprite["color"] = tint
    npc = {"type": "NPC", "npcType": kind, "creditsText": "credits/npc/%s" % name.lower().replace(" ", "")}
    if hug:
        npc["hugEndingType"] = hug
    if stab:
        npc["stabEndingType"] = stab
    if shotgun:
        npc["shotgunEndingType"] = shotgun
    if milestone:
        npc["onKillMilestone"] = milestone
        npc["lutDisplayName"] = palette
    ident = {"id": KING_ID} if name == "King" else {}
    return {"name": name, **ident, "layer": L["Triggers"], "position": [x, 0],
            "components": [trigger_box((1, 2), (0, 1)), npc,
                           {"type": "NPCDeadDetector", "NPCId": name.lower().replace(" ", "")}],
            "children": [{"name": "Picture", "components": [sprite]},
                         {"name": "Talk", "layer": L["Triggers"], "components": [
                             trigger_box((5, 3), (0, 1.5)), {"type": "DisplayChat", "localizedString": talk,
                                                             "speaker": "Level World/%s" % name}]}]}


def feeding(name, x, to, ending, L):
    """Where a hero carrying the pizza may hand it over with the action button: it flies to the
    one fed and the run ends. Without the pizza the place offers nothing, and the action button
    does what it always does there."""
    give = {"type": "CinematicManager", "cinematicStepList": [
        {"type": "GivePizzaCinematicStep", "to": to},
        {"type": "DelayCinematicStep", "delay": 1}]}
    return {"name": name, "layer": L["Triggers"], "position": [x, 0],
            "components": [trigger_box((1.6, 2), (0, 1)), {"type": "EndLauncher", "ending": ending},
                           {"type": "ActionableEnding",
                            "triggerRequirements": [{"type": "ItemTypeRequirement", "item": "Pizza"}]}],
            "children": [{"name": "Give", "components": [give]}]}


def fairy(i, x, y, L):
    return {"name": "Fairy %d" % (i + 1), "layer": L["Triggers"], "position": [x, y],
            "components": [image("Fairy", (0.5, 0.5), 6), trigger_box((0.6, 0.6)),
                           {"type": "Fairy", "width": 4, "height": 1.2, "speed": 1.5}]}


def mimic(L):
    """Hidden until the shotgun is picked up (awake once, so that it hears of it): a princess who
    gets sick as the hero comes near and eats him; a hug bursts it and breaks its grate."""
    # The bite answers any collider: it lies low on the floor, under the shotgun's blast, so that a
    # shot at her does not set it off, and a hero walking up to her feet is eaten.
    chomp = art.box("Mimic Bite", L["Triggers"], (MIMIC_X - 1.5, 0.3), (1, 0.6), trigger=True,
                    extra=[{"type": "ActivationArea",
                            "delegates": {"calls": [{"target": MIMIC_ID, "method": "GetSick"},
                                                    {"target": MIMIC_ID, "method": "Chomp"}]}}])
    feed = feeding("Feed The Mimic", FEED_MIMIC, MIMIC_ID, "FeedTheMimic", L)
    triggers = {"name": "Mimic Triggers", "id": MIMIC_TRIGGERS_ID, "active": False, "children": [chomp, feed]}
    # The grate stands before the mimic's nook; the way along the floor passes in front of it.
    grate = {"name": "Mimic Grate", "id": MIMIC_GRATE_ID, "layer": L["Triggers"], "position": [MIMIC_GRATE_X, 0],
             "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 3], "offset": [0, 1.5]},
                            image("Grate", (0.5, 0), 3), {"type": "BreakableBlock"}]}
    body = {"name": "Fake Princess", "id": MIMIC_ID, "layer": L["Triggers"], "position": [MIMIC_X, 0],
            "components": [trigger_box((1, 2), (0, 1)), image("Mimic", order=2),
                           {"type": "AudioSource", "id": MIMIC_SCREAM_ID, "playOnAwake": False},
                           {"type": "AudioSource", "id": MIMIC_QUIET_ID, "playOnAwake": False},
                           {"type": "EndLauncher", "ending": "EatenByFakePrincess"},
                           {"type": "NPC", "npcType": "Mimic", "shotgunEndingType": "ShotgunFakePrincess",
                            "canBeHugged": False},
                           {"type": "FakePrincess", "triggers": MIMIC_TRIGGERS_ID, "grate": MIMIC_GRATE_ID,
                            "screamSource": MIMIC_SCREAM_ID, "noScreamSource": MIMIC_QUIET_ID,
                            "OnHugMimicOptionalProgression": "HUG_THE_MIMIC", "blood": MIMIC_BLOOD_ID,
                            "zoomTarget": 3, "zoomDuration": 0.25, "zoomEase": "OutExpo", "cameraOffset": [0, 1],
                            "shakePreset": {"strength": [0.5, 0.5], "duration": 0.4}},
                           {"type": "DeactivateAtStart"}]}
    blood = {"name": "Mimic Remains", "id": MIMIC_BLOOD_ID, "active": False, "position": [MIMIC_X, 0],
             "components": [image("Mimic", order=1, color=[0.6, 0.1, 0.1, 1])]}
    return [triggers, grate, body, blood]


def dragon(L):
    """The dragon: a hero jumping onto its back rides it along its flight; after the ride it is a
    character like the others. Its body (a child, so that walking into it is no ride) passes the
    hits it takes on to the dragon."""
    x, y = DRAGON
    prompt = {"name": "Ride Prompt", "position": [0, 3.4], "components": [image("HintDot", (0.5, 0.5), 5)]}
    bx, bw, bh = BREATH
    fire = []
    def guard(ending, requirements):
        return {"name": ending, "layer": L["Triggers"], "position": [bx, 0], "components": [
            trigger_box((bw, bh), (0, bh / 2)), {"type": "EndTrigger", "triggerRequirements": requirements},
            {"type": "EndLauncher", "ending": ending, "blockInput": True}]}

    def carries(item, has=True):
        return {"type": "ItemTypeRequirement", "item": item, "reverse": not has}

    fire = [guard(ending, [carries("Princess", False), carries("Shield", shield), carries("LavaTrinket", trinket)])
            for ending, shield, trinket in BREATH_ENDINGS] + [guard(DATE_ENDING, [carries("Princess")])]
    flame = {"name": "Flame", "position": [1.9, 0.9], "components": [image("DragonFlame", (0, 0.5), 2)]}
    # The ride puts out the dragon's first child when it sets the hero down: the prompt goes, and
    # the fire that guarded the way with it.
    lair = {"name": "Guard Post", "children": [prompt, flame] + fire}
    body = {"name": "Body", "layer": L["Triggers"],
            "components": [{"type": "BoxCollider2D", "id": DRAGON_KILL_ID, "isTrigger": True, "size": [3, 2],
                            "offset": [0, 1]},
                           image("Dragon", order=1),
                           {"type": "MirrorDamageMessage", "mirrorTarget": DRAGON_ID}]}
    return {"name": "Dragon", "id": DRAGON_ID, "layer": L["Triggers"], "position": [x, y],
            "components": [{"type": "BoxCollider2D", "id": DRAGON_TRIGGER_ID, "isTrigger": True, "size": [2, 0.6],
                            "offset": [0, 2.6]},
                           {"type": "NPC", "npcType": "Dragon", "hugEndingType": "HugDragon",
                            "stabEndingType": "StabDragon", "lookAtCharacter": False,
                            "canHugThroughObstacles": True},
                           {"type": "TweenPath", "id": DRAGON_PATH_ID, "autoPlay": False, "pathType": "CatmullRom",
                            "duration": DRAGON_FLIGHT_TIME, "waypoints": [[px, py, 0] for px, py in DRAGON_FLIGHT]},
                           {"type": "DragonRide", "tweenPath": DRAGON_PATH_ID, "rideTrigger": DRAGON_TRIGGER_ID,
                            "killCollider": DRAGON_KILL_ID, "heroLandPoint": DRAGON_LAND_ID,
                            "rideOffset": [0, 2.2, 0]}],
            "children": [lair, body]}


def dark_region(L):
    """The dark background over the altars: a polygon clear of the floor (the controller answers
    any collider that enters it), and the dark sky it fades in. The polygon leaves a notch around
    the sacrifice altar's trigger, which also answers any collider: touching it, the region would
    start a ceremony whenever the hero came into the scene carrying something."""
    x0, x1 = DARK_REGION
    a0, a1, top = SACRIFICE_ALTAR_X - 0.7, SACRIFICE_ALTAR_X + 0.7, 2.1
    sky = {"name": "Dark Sky", "position": [(x0 + x1) / 2, 4],
           "components": [image("DarkSky", (0.5, 0.5), -30, color=[1, 1, 1, 0])], "scale": [x1 - x0 + 20, 40, 1], "id": DARK_SKY_ID}
    region = {"name": "Dark Region", "id": DARK_BG_ID, "layer": L["Triggers"],
              "components": [{"type": "PolygonCollider2D", "isTrigger": True,
                              "points": [[x0, 0.3], [a0, 0.3], [a0, top], [a1, top], [a1, 0.3], [x1, 0.3],
                                         [x1, TOP], [x0, TOP]]},
                             {"type": "DarkBgController", "backgroundSprite": DARK_SKY_ID}]}
    return [sky, region]


def altars(L):
    markers = [{"name": "Marker %d" % (i + 1), "position": [-0.5 + 0.5 * i, 2.4],
                "components": [image("EmblemMarker", (0.5, 0.5), 4)]} for i in range(EMBLEM_MARKERS)]
    emblem = {"name": "Emblem", "id": EMBLEM_ID, "children": markers}
    sacrifice = {"name": "Sacrifice Altar", "layer": L["Triggers"], "position": [SACRIFICE_ALTAR_X, 0],
                 "components": [image("SacrificeAltar", order=-3),
                                trigger_box((1, 1.6), (0, 1.1)),
                                {"type": "EndLauncher", "ending": "SacrificeEveryItem"},
                                {"type": "SacrificeAltar", "itemsOffset": [0, 1.5], "sacrificeEmblem": EMBLEM_ID,
                                 "destroyedDarkstoneNarration": "narrations/darkstonedestroyed"}],
                 "children": [emblem]}
    transformation = {"name": "Transformation Altar", "position": [TRANSFORMATION_ALTAR_X, 0],
                      "components": [image("TransformationAltar", order=-3)]}
    return [sacrifice, transformation]


def tornado(L):
    return {"name": "Tornado Of Time", "id": TORNADO_ID, "position": [WEST, TORNADO_Y],
            "components": [image("TornadoOfTime", (0.5, 0.5), 30), {"type": "TornadoOfTime"}]}


def racks():
    return [{"name": "Rack %d" % (i + 1), "position": [x, 0], "components": [image("WeaponRack", order=-5)]}
            for i, x in enumerate((SHIELD_RACK_X, PIZZA_SHELF_X, SHOTGUN_PEG_X))]


def world(L):
    folk = [character(*entry, L) for entry in FOLK] + [feeding("Feed The King", FEED_KING, KING_ID, "FeedTheKing", L)]
    fairies = [fairy(i, x, y, L) for i, (x, y) in enumerate(FAIRIES)]
    landing = {"name": "Dragon Landing", "id": DRAGON_LAND_ID, "position": list(DRAGON_LANDING)}
    return folk + fairies + mimic(L) + [dragon(L), landing] + altars(L)


def scenery(L):
    return dark_region(L)[:1] + [tornado(L)] + racks()


def objects(L):
    return dark_region(L)[1:]
