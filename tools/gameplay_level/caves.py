"""The caves (x 238 to 290), beyond the workshop's far wall, through the low doorway behind the
lonely boulder: a cave under a rock ceiling whose dark cover hides its inside until the hero walks
in (a painting there fades in with the cave's own tune), a gramophone at its far end that plays
while the hero stands at it, a floor switch that opens the stone gate behind the cave, and a shallow pit beyond it:
the third fall into the pit ends the run."""
import draw_test_level_art as art
from gameplay_level.common import BOTTOM, TOP, C, particles, trigger_box

CAVE = (244, 262, 5)            # (x0, x1, ceiling bottom) of the covered cave
CAVE_MOUTH = 243                # the way in: the cover turns responsive, then shows the cave
PAINTING_X = 250
GRAMOPHONE_X = 263.5            # outside the cover's volume: a gramophone plays for any collider
SWITCH_X = 266                  # the floor switch that opens the gate
GATE_X = 270                    # the stone gate behind the cave
PIT = (274, 282, -2)            # (x0, x1, floor) of the shallow pit: a jump gets the hero out
PIT_JUMPS = 3                   # the fall that ends the run

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("paintedcaves", 238, 290, BOTTOM, TOP, "Painted Caves", "Cuevas Pintadas"),
]
GROUND = [(238, BOTTOM, PIT[0], 0), (PIT[0], BOTTOM, PIT[1], PIT[2]), (PIT[1], BOTTOM, 290, 0),
          (CAVE[0], CAVE[2], CAVE[1], CAVE[2] + 2)]   # the cave's rock ceiling
WALLS = []  # open: the way goes on into the springs

GATE_OPENER_ID, COVERS_ID, GRAMOPHONE_NOTES_ID, PAINTING_ID = 831, 832, 833, 834


def painting_picture():
    """A framed night sky with a moon over dark hills."""
    c = art.Canvas(16, 12)
    frame, sky, moon, hill = C(0xC9961A), C(0x27306B), C(0xFFF3B8), C(0x2E4A3A)
    c.rect(0, 0, 16, 12, frame)
    c.rect(1, 1, 14, 10, sky)
    c.rect(10, 2, 3, 3, moon)
    for x in range(1, 15):
        c.rect(x, 11 - (3 + (x * 5) % 3), 1, 3 + (x * 5) % 3 - 1, hill)
    return c.outlined()


def gramophone_picture():
    c = art.Canvas(12, 14)
    wood, brass = art.WOOD, C(0xF5C542)
    c.rect(2, 9, 8, 5, wood)
    c.rect(5, 5, 1, 4, brass)
    for y in range(5):
        c.rect(5, y, 2 + y, 1, brass)
    return c.outlined()


def gate_picture():
    c = art.Canvas(8, 32)
    for y in range(32):
        for x in range(8):
            c.put(x, y, art.STONE_DARK if (x + y // 4) % 5 == 0 else art.STONE)
    return c.outlined()


def switch_picture():
    c = art.Canvas(12, 3)
    c.rect(0, 1, 12, 2, art.STONE_DARK)
    c.rect(2, 0, 8, 1, C(0xC8303A))
    return c


def draw_art(folder):
    art.save(folder, "Painting", painting_picture())
    art.save(folder, "Gramophone", gramophone_picture())
    art.save(folder, "Gate", gate_picture())
    art.save(folder, "FloorSwitch", switch_picture())


def world(L):
    """The cave's cover and what is inside, the switch and the gate it opens."""
    x0, x1, top = CAVE
    width, height = x1 - x0, top
    cover = {"name": "Cave Cover", "id": COVERS_ID, "layer": L["Triggers"], "position": [x0, 0],
             "components": [
                 {"type": "Tilemap", "width": width, "height": height,
                  "tileSet": ["Sprites/TestLevel/Stone.png"], "tiles": [0] * (width * height)},
                 # In front of the hero and what stands in the cave.
                 {"type": "TilemapRenderer", "sortingOrder": 15, "color": [0.35, 0.35, 0.42, 1]},
                 trigger_box((width, height - 0.1), (width / 2, height / 2 + 0.05)),
                 {"type": "TilemapCoversManager"}]}
    mouth = art.box("Cave Mouth", L["Triggers"], (CAVE_MOUTH, 1.05), (1, 2), trigger=True,
                    extra=[{"type": "TransparentCoversActivationArea"}])
    painting = {"name": "Painting", "position": [PAINTING_X, 2.5], "components": [
        {"type": "SpriteRenderer", "id": PAINTING_ID, "sprite": {"image": "Sprites/Gameplay/Painting.png",
                                                                 "pivot": [0.5, 0.5]},
         "color": [1, 1, 1, 0], "sortingOrder": -6}]}
    painting_area = art.box("Painting Area", L["Triggers"], (PAINTING_X, 1.05), (3, 2), trigger=True,
                            extra=[{"type": "FadeSpriteArea", "renderer": PAINTING_ID, "fadeTime": 1.5,
                                    "unFadeTime": 0.8, "hdMusic": "Audio/Music/CaveHD",
                                    "hdLoopAt": art.LOOP_POINTS["CaveHD"]}])
    notes = particles(GRAMOPHONE_NOTES_ID, [1, 1, 1, 1], count=0, looping=True, duration=1, rateOverTime=3,
                      startSpeed={"min": 0.4, "max": 0.8}, emitAngle=80, emitSpread=30)
    notes["playOnAwake"] = True
    gramophone = art.box("Gramophone", L["Triggers"], (GRAMOPHONE_X, 1.05), (2, 2), trigger=True,
                         extra=[{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Gramophone.png",
                                                                       "pivot": [0.5, 0.5]}, "sortingOrder": -5},
                                {"type": "Gramophone", "particles": GRAMOPHONE_NOTES_ID,
                                 "music": "Audio/Music/Meadow"}])
    gramophone["children"] = [{"name": "Notes", "position": [0.2, 0.8], "components": [notes]}]
    gate = {"name": "Cave Gate", "layer": L["Ground"], "position": [GATE_X, 0],
            "components": [{"type": "BoxCollider2D", "size": [1, 4], "offset": [0, 2]},
                           {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Gate.png",
                                                                 "pivot": [0.5, 0]}, "sortingOrder": -4}]}
    # The switch fires once and tells the opener, which takes the gate away.
    opener = {"name": "Gate Opener", "id": GATE_OPENER_ID,
              "components": [{"type": "ActivationArea", "itemsToDeactivate": ["Level World/Cave Gate"]}]}
    switch = art.box("Gate Switch", L["Triggers"], (SWITCH_X, 0.55), (1.5, 1), trigger=True,
                     extra=[{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/FloorSwitch.png",
                                                                   "pivot": [0.5, 1.5]}, "sortingOrder": -4},
                            {"type": "SwitchArea", "target": GATE_OPENER_ID}])
    return [cover, mouth, painting, painting_area, gramophone, gate, opener, switch]


def endings(L):
    """The pit: falling into it counts, and the third fall ends the run."""
    x0, x1, floor = PIT
    band = art.box("Pit Falls", L["Triggers"], ((x0 + x1) / 2, floor + 1), (x1 - x0, 0.5), trigger=True,
                   extra=[{"type": "EndLauncher", "ending": "MultipleDesertJumps"},
                          {"type": "JumpCounterArea", "maxJumps": PIT_JUMPS}])
    return [band]
