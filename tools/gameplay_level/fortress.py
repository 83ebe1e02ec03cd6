"""The dark lord's fortress (x 1260 to 1440), walled at both ends and reached by the portal on the
lever hall's floor (the portal beside the fortress's west wall takes the hero back).

Left to right: the dark altar in the entrance chapel, that takes the dark stone, a chicken or the
princess; the minions on guard; the armory's shield on its rack; the air duct's open grille on a
ledge; the big red button of the self-destruction; the dark stone on its stand; the lift shaft,
whose dark elevator drops on whoever calls it from below (the call takes his controls); the ultimate door, that rises a little
for every ending the slot holds; and the dark lord's hall: his bed with the comic stash under it
and the dark lord himself before his throne, who swats a hero who comes near unprepared, hides
from a shield and takes the dark stone gladly (a hug and a sword reach him from a few steps)."""
import os

import draw_test_level_art as art
from gameplay_level.common import BOTTOM, TOP, C, portal, region_image, region_sprite, trigger_box

WEST, EAST = 1260, 1440
HALL_PORTAL = (536, 0)          # on the lever hall's free floor
FORTRESS_PORTAL = (1265, 0)
DARK_ALTAR_X = 1271
MINIONS = [1277, 1289]
SHIELD_RACK = (1281, 1285, 2.5)  # (x0, x1, y) of the armory's ledge, the shield on it
DUCT_LEDGE = (1293, 1297, 2.5)  # the ledge of the air duct's mouth
SELF_DESTRUCT_X = 1303
STONE_STAND = (1307, 1311, 2.5)  # the dark stone's ledge
LIFT_SHAFT = (1315, 1321)       # (x0, x1) of the dark elevator's shaft
LIFT_TOP = 6                    # where the elevator waits, over the shaft's floor
LIFT_BUTTON_X = 1318            # the call button at the shaft's foot
BED_X = 1340
DARK_LORD_X = 1350
THRONE_X = 1353
DARK_LORD_REACH = 2.5           # how near he lets a hero come
ULTIMATE_DOOR = (1380, 2, 11.5)  # (x, width, height) of the ultimate door, closed on the floor
DOOR_SWITCH_X = 1375            # the plate before it that raises it while the hero stands there
DOOR_TILE_COLUMNS = 5           # its tiles, one for each numbered ending, in rows of five

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("darkchapel", WEST, 1300, BOTTOM, TOP, "The Dark Chapel", "La Capilla Oscura"),
    ("liftshaft", 1300, 1340, BOTTOM, TOP, "Armory Lift", "Ascensor de la Armería"),
    ("throneroom", 1340, EAST, BOTTOM, TOP, "Throne of Darkness", "Trono de las Tinieblas"),
]
GROUND = [(WEST + 2, BOTTOM, EAST - 2, 0)]
WALLS = [(WEST, BOTTOM, WEST + 2, TOP), (EAST - 2, BOTTOM, EAST, TOP),
         # the lintel over the ultimate door, into which it rises
         (ULTIMATE_DOOR[0] - 1, int(ULTIMATE_DOOR[2] + 0.5), ULTIMATE_DOOR[0] + 1, TOP)]
PLATFORMS = [SHIELD_RACK, DUCT_LEDGE, STONE_STAND]
LOOSE_ITEMS = [("Shield", (SHIELD_RACK[0] + SHIELD_RACK[1]) / 2, SHIELD_RACK[2]),
               ("DarkStone", (STONE_STAND[0] + STONE_STAND[1]) / 2, STONE_STAND[2])]

ART = "Sprites/Gameplay/Fortress"

(HALL_PORTAL_ID, FORTRESS_PORTAL_ID, DARK_LORD_ID, DARK_LORD_IDLE_ID, DARK_LORD_WALK_ID, LIFT_ID,
 LIFT_BUTTON_ID, DOOR_ID) = range(9301, 9309)

# Colours of the fortress: cold stone, a violet gloom and the dark lord's red.
STONE, STONE_DARK, STONE_LIGHT = C(0x4A4458), C(0x2E2A3A), C(0x6D6680)
VIOLET, VIOLET_DARK = C(0x6A3D9A), C(0x3B1F5C)
RED, RED_DARK, GOLD = C(0xD32F2F), C(0x7F1414), C(0xFFC53D)
BLACK = C(0x141018)


# --- pictures ----------------------------------------------------------------------------------

def dark_lord_picture(step):
    """A tall cloaked figure with horns and red eyes (16x24); `step` moves his feet."""
    c = art.Canvas(16, 24)
    c.rect(4, 0, 1, 3, STONE_LIGHT)
    c.rect(11, 0, 1, 3, STONE_LIGHT)
    c.rect(5, 2, 6, 6, C(0x9E9AAE))
    c.rect(5, 2, 6, 2, BLACK)
    c.put(6, 5, RED)
    c.put(9, 5, RED)
    c.rect(3, 8, 10, 12, VIOLET_DARK)
    c.rect(5, 8, 6, 10, VIOLET)
    c.rect(7, 10, 2, 2, GOLD)
    c.rect(1, 9, 2, 8, VIOLET_DARK)
    c.rect(13, 9, 2, 8, VIOLET_DARK)
    c.rect(2, 19, 12, 2, RED_DARK)
    c.rect(4 + step, 21, 3, 3, BLACK)
    c.rect(9 - step, 21, 3, 3, BLACK)
    return c.outlined()


def lift_picture():
    """The dark elevator's cage floor, spiked underneath (3 units wide)."""
    c = art.Canvas(24, 8)
    c.rect(0, 0, 24, 4, C(0x5E5A6E))
    c.rect(0, 0, 24, 1, STONE_LIGHT)
    for x in range(1, 24, 4):
        c.rect(x, 4, 2, 2, C(0x9E9E9E))
        c.put(x, 6, C(0x9E9E9E))
    c.rect(1, 1, 2, 2, GOLD)
    c.rect(21, 1, 2, 2, GOLD)
    return c.outlined()


def shaft_picture():
    """The lift shaft's rails and chains, from the floor up to where the elevator waits."""
    width, height = (LIFT_SHAFT[1] - LIFT_SHAFT[0]) * 8, (LIFT_TOP + 2) * 8
    c = art.Canvas(width, height)
    c.rect(0, 0, width, height, C(0x1E1A26))
    c.rect(2, 0, 2, height, C(0x5E5A6E))
    c.rect(width - 4, 0, 2, height, C(0x5E5A6E))
    for y in range(0, height, 3):
        c.put(width // 2, y, C(0x8D8D8D))
    return c


def lift_button_picture():
    c = art.Canvas(6, 10)
    c.rect(1, 0, 4, 10, STONE)
    c.rect(2, 2, 2, 2, GOLD)
    c.rect(2, 5, 2, 2, C(0x8D8D8D))
    return c.outlined()


def door_picture():
    """The ultimate door: an iron slab with rivets, its ending tiles drawn by their own objects."""
    width, height = ULTIMATE_DOOR[1] * 8, int(ULTIMATE_DOOR[2] * 8)
    c = art.Canvas(width, height)
    c.rect(0, 0, width, height, C(0x3A3F4B))
    c.rect(0, 0, 1, height, C(0x23262E))
    c.rect(width - 1, 0, 1, height, C(0x23262E))
    for y in range(2, height, 8):
        c.put(1, y, STONE_LIGHT)
        c.put(width - 2, y, STONE_LIGHT)
    c.rect(0, height - 3, width, 3, C(0x23262E))
    return c


def tile_picture(lit):
    c = art.Canvas(2, 2)
    c.rect(0, 0, 2, 2, GOLD if lit else C(0x23262E))
    return c


def plate_picture():
    c = art.Canvas(24, 3)
    c.rect(0, 1, 24, 2, STONE_DARK)
    c.rect(1, 0, 22, 2, GOLD)
    return c.outlined()


def throne_picture():
    c = art.Canvas(14, 22)
    c.rect(2, 0, 10, 14, STONE_DARK)
    c.rect(4, 2, 6, 10, RED_DARK)
    c.rect(6, 0, 2, 2, GOLD)
    c.rect(0, 12, 14, 4, STONE)
    c.rect(1, 16, 3, 6, STONE)
    c.rect(10, 16, 3, 6, STONE)
    return c.outlined()


def bed_picture():
    """The dark lord's bed, the corner of his comic stash showing under it."""
    c = art.Canvas(24, 12)
    c.rect(0, 0, 3, 12, STONE_DARK)
    c.rect(3, 4, 20, 4, RED_DARK)
    c.rect(3, 3, 5, 2, C(0xE0E0E0))
    c.rect(8, 3, 15, 2, VIOLET)
    c.rect(21, 2, 3, 10, STONE_DARK)
    c.rect(4, 8, 1, 4, STONE_DARK)
    c.rect(19, 8, 1, 4, STONE_DARK)
    for i, colour in enumerate((C(0x42A5F5), C(0xFFEB3B), C(0xEF5350))):
        c.rect(7 + i * 4, 9 + (i % 2), 4, 3 - (i % 2), colour)
    return c.outlined()


def altar_picture():
    c = art.Canvas(16, 12)
    c.rect(1, 8, 14, 4, STONE_DARK)
    c.rect(3, 3, 10, 5, STONE)
    c.rect(2, 2, 12, 2, STONE_LIGHT)
    c.rect(6, 4, 4, 3, VIOLET)
    c.put(7, 5, RED)
    c.put(8, 5, RED)
    c.rect(1, 0, 1, 2, RED)
    c.rect(14, 0, 1, 2, RED)
    return c.outlined()


def console_picture():
    """The big red button on its pedestal, a warning stripe on the base."""
    c = art.Canvas(12, 14)
    c.rect(3, 4, 6, 10, STONE)
    for x in range(3, 9):
        c.put(x, 10, GOLD if x % 2 else BLACK)
    c.rect(1, 3, 10, 2, STONE_LIGHT)
    c.rect(3, 0, 6, 3, RED)
    c.rect(4, 0, 2, 1, C(0xFF8A80))
    return c.outlined()


def rack_picture():
    c = art.Canvas(32, 5)
    c.rect(0, 0, 32, 2, STONE_LIGHT)
    c.rect(0, 2, 32, 1, STONE_DARK)
    c.rect(2, 3, 2, 2, STONE_DARK)
    c.rect(28, 3, 2, 2, STONE_DARK)
    return c.outlined()


def vent_picture():
    """The air duct's mouth in the wall over its ledge: a grille hanging open on one hinge."""
    c = art.Canvas(16, 14)
    c.rect(0, 0, 16, 14, STONE_DARK)
    c.rect(2, 2, 12, 10, BLACK)
    for y in range(3, 12, 2):
        c.rect(3, y, 10, 1, C(0x22202A))
    c.rect(13, 2, 3, 11, C(0x9E9E9E))
    for y in range(3, 12, 2):
        c.put(14, y, C(0x616161))
    return c.outlined()


def banner_picture():
    c = art.Canvas(8, 16)
    c.rect(0, 0, 8, 1, GOLD)
    c.rect(1, 1, 6, 12, VIOLET)
    c.rect(2, 13, 4, 1, VIOLET)
    c.rect(3, 14, 2, 1, VIOLET)
    c.rect(3, 4, 2, 4, RED)
    return c.outlined()


def torch_picture(frame):
    c = art.Canvas(5, 10)
    c.rect(2, 5, 1, 5, C(0x6D4C41))
    c.rect(1, 4, 3, 1, STONE_LIGHT)
    c.rect(1, 1 + frame, 3, 3 - frame, C(0xAB47BC))
    c.put(2, frame, C(0xE1BEE7))
    return c.outlined()


def pillar_picture():
    c = art.Canvas(12, 64)
    c.rect(1, 0, 10, 64, STONE)
    for y in range(0, 64, 6):
        c.rect(1, y, 10, 1, STONE_DARK)
        c.rect(6 if (y // 6) % 2 else 3, y, 1, 6, STONE_DARK)
    c.rect(0, 0, 12, 3, STONE_LIGHT)
    c.rect(0, 61, 12, 3, STONE_LIGHT)
    return c


def back_wall_picture():
    """The fortress's inner wall behind everything of the region, from its floor to the top of the
    level: dark bricks in courses, a slit window now and then."""
    width, height = (EAST - WEST) * 8, (TOP + 2) * 8
    c = art.Canvas(width, height)
    brick, mortar, shade = C(0x2B2636), C(0x1C1824), C(0x342E42)
    for y in range(height):
        course = y // 6
        for x in range(width):
            if y % 6 == 5 or (x + (8 if course % 2 else 0)) % 16 == 15:
                c.px[y][x] = mortar
            elif (x * 7 + course * 13) % 29 == 0:
                c.px[y][x] = shade
            else:
                c.px[y][x] = brick
    for x in range(40, width - 40, 96):
        c.rect(x, 40, 6, 24, C(0x120E18))
        c.rect(x + 1, 41, 4, 22, VIOLET_DARK)
    return c


def flagstones_picture():
    """The fortress's floor: a course of flagstones over the ground's top row."""
    width = (EAST - WEST) * 8
    c = art.Canvas(width, 8)
    for x in range(width):
        for y in range(8):
            joint = x % 12 == 11 or y == 7
            c.px[y][x] = STONE_DARK if joint else (STONE_LIGHT if y == 0 else STONE)
    return c


def draw_art():
    folder = os.path.join(art.ROOT, *ART.split("/"))
    os.makedirs(folder, exist_ok=True)
    for name, picture in (("DarkLord", dark_lord_picture(0)), ("DarkLordWalk", dark_lord_picture(1)),
                          ("Throne", throne_picture()), ("Bed", bed_picture()), ("DarkAltar", altar_picture()),
                          ("Button", console_picture()), ("Rack", rack_picture()), ("Vent", vent_picture()),
                          ("Banner", banner_picture()), ("Torch0", torch_picture(0)), ("Torch1", torch_picture(1)),
                          ("Pillar", pillar_picture()), ("Lift", lift_picture()), ("Shaft", shaft_picture()),
                          ("LiftButton", lift_button_picture()), ("UltimateDoor", door_picture()),
                          ("DoorTile", tile_picture(False)), ("DoorTileLit", tile_picture(True)),
                          ("DoorPlate", plate_picture()), ("BackWall", back_wall_picture()),
                          ("Flagstones", flagstones_picture())):
        art.save(folder, name, picture)
    dark_lord_walk_animation()


# The dark lord's walk: his two foot pictures in turn; each picture is a step that carries him one
# pixel right, and each footfall shakes the camera (his feet's DarkLordSteps answer the events).
WALK_ANIMATION = "Data/Fortress/DarkLordWalk"
WALK_ANIMATOR = "Data/Fortress/DarkLordWalkAnimator"
WALK_FRAME_RATE = 4
# Ids of the walk's animator and of the trigger behind the throne that sets him walking.
DARK_LORD_ANIMATOR_ID, DARK_LORD_WAKE_ID = 9860, 9861
WAKE_X = 1358.5                 # behind the throne (clear of his talk): a hero sneaking round it wakes him


def dark_lord_walk_animation():
    folder = os.path.join(art.ROOT, "Data", "Fortress")
    frames = [{"image": "%s/%s.png" % (ART, name), "pivot": [0.5, 0]} for name in ("DarkLord", "DarkLordWalk")]
    step = 1.0 / WALK_FRAME_RATE
    events = []
    for i in range(len(frames)):
        events.append({"time": round(i * step, 4), "functionName": "StepOnePixelRight"})
        events.append({"time": round(i * step + step / 2, 4), "functionName": "StepShake"})
    art.write_json(os.path.join(folder, "DarkLordWalk.json"), {
        "type": "AnimationClip", "name": "DarkLordWalk", "frameRate": WALK_FRAME_RATE, "loop": True,
        "frames": frames, "events": events})
    art.write_json(os.path.join(folder, "DarkLordWalkAnimator.json"), {
        "type": "AnimatorController", "name": "DarkLordWalk", "defaultState": "Walk",
        "states": [{"name": "Walk", "clip": WALK_ANIMATION}], "parameters": [], "transitions": []})


def image(name, pivot=(0.5, 0)):
    return region_image(ART, name, pivot)


def sprite(*args, **more):
    """region_sprite of this region's art: (name, picture, position, order, pivot, extra, ...)."""
    return region_sprite(ART, *args, **more)


def has(item, reverse=False):
    requirement = {"type": "ItemTypeRequirement", "item": item}
    if reverse:
        requirement["reverse"] = True
    return requirement


def ending_area(name, center, size, ending, requirements=(), L=None, extra=()):
    """A trigger that ends the run when the hero walks into it while every requirement holds."""
    trigger = {"type": "EndTrigger"}
    if requirements:
        trigger["triggerRequirements"] = list(requirements)
    return art.box(name, L["Triggers"], center, size, trigger=True,
                   extra=[trigger, {"type": "EndLauncher", "ending": ending, "blockInput": True}] + list(extra))


def actionable(name, center, size, ending, L, children=()):
    """An ending the action button confirms while the hero stands in its area."""
    o = art.box(name, L["Triggers"], center, size, trigger=True,
                extra=[{"type": "EndLauncher", "ending": ending}, {"type": "ActionableEnding"}])
    if children:
        o["children"] = list(children)
    return o


# --- the region's objects ----------------------------------------------------------------------

def endings(L):
    altar_x = DARK_ALTAR_X
    # The dark altar takes what is laid on it: the princess first, then the chicken, then the stone.
    altar = [
        ending_area("Dark Altar Princess", (altar_x, 1), (1.4, 2), "TakePrincessToDarkAltar", [has("Princess")], L),
        ending_area("Dark Altar Chicken", (altar_x, 1), (1.4, 2), "TakeChickenToDarkAltar",
                    [has("Princess", True), has("Chicken")], L),
        ending_area("Dark Altar Stone", (altar_x, 1), (1.4, 2), "DarkStoneToAltar",
                    [has("Princess", True), has("Chicken", True), has("DarkStone")], L),
    ]
    duct_x = (DUCT_LEDGE[0] + DUCT_LEDGE[1]) / 2
    duct = ending_area("Air Duct", (duct_x, DUCT_LEDGE[2] + 1), (1.6, 1.6), "AirDuctsAccident", L=L)
    button = actionable("Self Destruct Button", (SELF_DESTRUCT_X, 1), (1.6, 2), "SelfDestructFortress", L)
    stash = actionable("Comic Stash", (BED_X, 1), (2.4, 2), "DarkLordComicStash", L)
    # Near the dark lord: the dark stone is handed over, a shield without a sword keeps him off,
    # and anyone who steps up empty-handed is swatted (a hero with the sword may walk up and
    # strike; one with the hug glides into his reach for the hug).
    reach = (DARK_LORD_X - DARK_LORD_REACH / 2, 1)
    size = (DARK_LORD_REACH, 2)
    lord = [
        ending_area("Dark Stone Delivery", reach, size, "GiveDarkStoneToDarkLord", [has("DarkStone")], L),
        ending_area("Shield Wall", reach, size, "FaceDarkLordWithShield",
                    [has("DarkStone", True), has("Shield"), has("Sword", True)], L),
        ending_area("Dark Lord Swat", reach, size, "KilledByDarkLord",
                    [has("DarkStone", True), has("Shield", True), has("Sword", True), has("MrHugs", True)], L),
    ]
    return altar + [duct, button, stash] + lord


def dark_lord(L):
    """The dark lord before his throne: a character a hug or a sword reaches; idle until
    something activates him, then walking one pixel a step."""
    idle = {"type": "SpriteRenderer", "id": DARK_LORD_IDLE_ID, "sprite": image("DarkLord"), "sortingOrder": 3}
    walk = {"type": "SpriteRenderer", "id": DARK_LORD_WALK_ID, "sprite": image("DarkLordWalk"), "sortingOrder": 3,
            "enabled": False}
    walk_animator = {"type": "Animator", "id": DARK_LORD_ANIMATOR_ID, "controller": WALK_ANIMATOR, "enabled": False}
    steps = {"type": "DarkLordSteps", "darkLordStepPreset": {"strength": [0.15, 0.15], "duration": 0.2}}
    npc = {"type": "NPC", "npcType": "DarkLord", "hugEndingType": "HugDarkLord", "stabEndingType": "StabDarkLord",
           "creditsText": "credits/npc/darklord"}
    return {"name": "Dark Lord", "id": DARK_LORD_ID, "layer": L["Triggers"], "position": [DARK_LORD_X, 0],
            "components": [trigger_box((1.4, 3), (0, 1.5)), npc,
                           {"type": "NPCDeadDetector", "NPCId": "darklord"}],
            "children": [{"name": "Picture", "components": [
                idle, {"type": "DarkLord", "idleSprite": DARK_LORD_IDLE_ID, "walkingSprite": DARK_LORD_WALK_ID,
                       "walkingAnimator": DARK_LORD_ANIMATOR_ID}]},
                # His walking self with its feet: the steps move the whole of him (this one's parent).
                {"name": "Walk", "components": [walk, walk_animator, steps]},
                {"name": "Talk", "layer": L["Triggers"], "components": [
                    trigger_box((9, 3), (-2, 1.5)),
                    {"type": "DisplayChat", "localizedString": "balloons/npc/darklord",
                     "speaker": "Level World/Dark Lord"}]}]}


def dark_lord_wake(L):
    """Behind the throne, out of his reach and out of his sight: a hero there sets him walking."""
    return {"name": "Dark Lord Wake", "id": DARK_LORD_WAKE_ID, "layer": L["Triggers"], "position": [WAKE_X, 0],
            "components": [trigger_box((1, 1.6), (0, 1.2)),
                           {"type": "ActivationArea", "itemsToSendActivateMessage": ["Level World/Dark Lord/Picture"]}]}


def dark_elevator(L):
    """The dark elevator waits up its shaft; the button at the shaft's foot calls it down, and
    takes the caller's controls for as long as it takes to come. Under it, it crushes."""
    x = (LIFT_SHAFT[0] + LIFT_SHAFT[1]) / 2
    lift = {"name": "Dark Elevator", "id": LIFT_ID, "layer": L["Platforms"], "position": [x, LIFT_TOP + 0.25],
            "components": [{"type": "SpriteRenderer", "sprite": image("Lift", (0.5, 0.75)), "sortingOrder": 4},
                           {"type": "BoxCollider2D", "size": [3, 0.5]},
                           {"type": "UpAndDownPlatform", "bottomOffset": LIFT_TOP, "speed": -8,
                            "automaticDeactivation": "DEACTIVATE_ON_EXTENT"},
                           {"type": "DarkElevator", "delay": 0.5}],
            "children": [art.box("Crushing Underside", L["Triggers"], (0, -0.55), (2.6, 0.6), trigger=True,
                                 extra=[{"type": "EndTrigger"},
                                        {"type": "EndLauncher", "ending": "ElevatorCrush", "blockInput": True}])]}
    call = {"type": "EngineEventCinematicStep", "events": {"calls": [
        {"target": LIFT_BUTTON_ID, "method": "DeactivateInputAtTime"},
        {"target": LIFT_ID, "method": "ActivateElevator_"}]}}
    button = sprite("Elevator Button", "LiftButton", (LIFT_BUTTON_X, 0), -2, layer=L["Triggers"], extra=[
        trigger_box((1.4, 2), (0, 1)), {"type": "DarkLordElevatorButton", "time": 2},
        {"type": "CinematicManager", "cinematicStepList": [call]}, {"type": "InteractableCinematic"}])
    button["id"] = LIFT_BUTTON_ID
    return [lift, button]


def ultimate_door(L):
    """The ultimate door east of the throne: standing on its plate raises it a step for every ending
    the slot holds (all of them open it for good); a hero who walks in under it lets it fall, and
    its edge crushes him. Each numbered ending has its tile on the door, lit once unlocked."""
    x, width, height = ULTIMATE_DOOR
    tiles = []
    for i in range(99):
        column, row = i % DOOR_TILE_COLUMNS, i // DOOR_TILE_COLUMNS
        at = [round((column - (DOOR_TILE_COLUMNS - 1) / 2) * 0.375, 4), round(height - 0.75 - row * 0.5, 4)]
        tiles.append({"name": "Tile %d" % (i + 1), "position": at, "components": [
            {"type": "SpriteRenderer", "sprite": image("DoorTile", (0.5, 0.5)), "sortingOrder": 5},
            {"type": "UltimateDoorTile", "unlockedMarker": "Level World/Ultimate Door/Tiles/Tile %d/Lit" % (i + 1)}],
            "children": [{"name": "Lit", "active": False, "components": [
                {"type": "SpriteRenderer", "sprite": image("DoorTileLit", (0.5, 0.5)), "sortingOrder": 6}]}]})
    door = {"name": "Ultimate Door", "id": DOOR_ID, "layer": L["Ground"], "position": [x, 0],
            "components": [{"type": "SpriteRenderer", "sprite": image("UltimateDoor"), "sortingOrder": 4},
                           {"type": "BoxCollider2D", "size": [width, height], "offset": [0, height / 2]},
                           {"type": "AudioSource", "playOnAwake": False},
                           {"type": "UltimateDoor", "maxAmount": 99, "raisingStepTime": 0.5}],
            "children": [{"name": "Tiles", "children": tiles},
                         art.box("Crushing Edge", L["Triggers"], (0, -0.3), (width - 0.4, 0.6), trigger=True,
                                 extra=[{"type": "EndTrigger"},
                                        {"type": "EndLauncher", "ending": "CrushedAtUltimateDoor",
                                         "blockInput": True}])]}
    door["components"][3]["raisingAudioSource"] = "Level World/Ultimate Door"
    plate = sprite("Ultimate Door Plate", "DoorPlate", (DOOR_SWITCH_X, 0), -2, layer=L["Triggers"], extra=[
        trigger_box((3, 1), (0, 0.5)), {"type": "UltimateDoorSwitch", "ultimateDoor": DOOR_ID}])
    # Anything walking in under the door lets it fall (unless it is all the way up).
    fall = art.box("Ultimate Door Fall", L["Triggers"], (x, 1), (width - 0.4, 2), trigger=True,
                   extra=[{"type": "UltimateDoorCloseTrigger", "ultimateDoor": DOOR_ID}])
    return [door, plate, fall]


def minion(i, x, L):
    picture = {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Minion.png", "pivot": [0.5, 0]},
               "sortingOrder": 2, "color": [0.55, 0.45, 0.75, 1]}
    return {"name": "Fortress Minion %d" % (i + 1), "layer": L["Triggers"], "position": [x, 0],
            "components": [picture, trigger_box((4, 3), (0, 1.5)),
                           {"type": "DisplayChat", "localizedString": "balloons/npc/fortressminion%d" % (i + 1),
                            "speaker": "Level World/Fortress Minion %d" % (i + 1)}]}


def world(L):
    draw_art()
    return [portal("Fortress Portal", HALL_PORTAL_ID, FORTRESS_PORTAL_ID, HALL_PORTAL, L),
            portal("Hall Portal", FORTRESS_PORTAL_ID, HALL_PORTAL_ID, FORTRESS_PORTAL, L),
            dark_lord(L), dark_lord_wake(L)] + dark_elevator(L) + ultimate_door(L) + [minion(i, x, L) for i, x in enumerate(MINIONS)]


def scenery(L):
    """The fortress's look: pillars, banners and violet torches, the altar, the rack, the duct's
    grille, the button, the stand, the bed and the throne."""
    pillars = [sprite("Pillar %d" % (i + 1), "Pillar", (x, 0), -12) for i, x in enumerate(
        range(WEST + 6, EAST - 2, 24))]
    banners = [sprite("Banner %d" % (i + 1), "Banner", (x, 5), -10) for i, x in enumerate(
        range(WEST + 18, EAST - 2, 24))]
    torches = [sprite("Torch %d" % (i + 1), "Torch0", (x, 2.5), -9, extra=[
        {"type": "AnimateSprite", "frame1": image("Torch0"), "frame2": image("Torch1"), "speed": 2}])
        for i, x in enumerate(range(WEST + 12, EAST - 2, 24))]
    rack_x = (SHIELD_RACK[0] + SHIELD_RACK[1]) / 2
    duct_x = (DUCT_LEDGE[0] + DUCT_LEDGE[1]) / 2
    stand_x = (STONE_STAND[0] + STONE_STAND[1]) / 2
    things = [
        sprite("Dark Altar", "DarkAltar", (DARK_ALTAR_X, 0), -3),
        sprite("Shield Rack", "Rack", (rack_x, SHIELD_RACK[2] - 0.625), -3),
        sprite("Duct Ledge", "Rack", (duct_x, DUCT_LEDGE[2] - 0.625), -3),
        sprite("Air Duct Mouth", "Vent", (duct_x, DUCT_LEDGE[2]), -5),
        sprite("Big Red Button", "Button", (SELF_DESTRUCT_X, 0), -3),
        sprite("Stone Stand", "Rack", (stand_x, STONE_STAND[2] - 0.625), -3),
        sprite("Lift Shaft", "Shaft", ((LIFT_SHAFT[0] + LIFT_SHAFT[1]) / 2, 0), -8),
        sprite("Dark Lord Bed", "Bed", (BED_X, 0), -3),
        sprite("Dark Throne", "Throne", (THRONE_X, 0), -4),
    ]
    wall = sprite("Back Wall", "BackWall", (WEST, 0), -40, pivot=(0, 2 / (TOP + 2)))
    floor = sprite("Flagstones", "Flagstones", (WEST, 0), -9, pivot=(0, 1))
    return [wall, floor] + pillars + banners + torches + things
