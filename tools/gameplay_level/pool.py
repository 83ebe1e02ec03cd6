"""The pool (x 30 to 54): the slope into the water, the pool's bottom and its well, and the compass
buried under dirt beyond it."""
from gameplay_level.common import BOTTOM, DIRT_ID, TOP
import draw_test_level_art as art

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("pond", 40, 80, BOTTOM, TOP, "Spike Pond", "Estanque de los Pinchos"),
]
GROUND = [
    (42, BOTTOM, 46, -6),        # the pool's bottom
    (46, BOTTOM, 48, -1.5),      # a step out of the pool
    (48, BOTTOM, 52, 0),         # before the buried compass
    (52, BOTTOM, 54, -2),        # the bottom of the compass's hole, under the dirt
]
SLOPES = [(30, 42, 0, -6)]       # into the pool, so that a swimmer can walk out
POOLS = [(30, 48, -0.5)]
DIRT_PLUG = (52, 54, -1)         # (x0, x1, y) of the dirt cells over the compass's hole
LOOSE_ITEMS = [("Compass", 53, -2)]


def progress(L):
    return [
        # A secondary goal for the hero who dives to the deep end of the pond.
        {"name": "Well Bottom", "layer": "Triggers", "position": [44, -5.25], "components": [
            {"type": "BoxCollider2D", "size": [4, 1.5], "isTrigger": True},
            {"type": "OnEnterAreaProgression", "progressionId": "WELL_BOTTOM"}]},
    ]


def world(L):
    """The dirt over the compass, which the shovel digs (the tile manager knows it)."""
    x0, x1, y = DIRT_PLUG
    return [{"name": "Dirt", "layer": L["Ground"], "position": [x0, y],
             "components": [
                 {"type": "Tilemap", "id": DIRT_ID, "width": x1 - x0, "height": 1,
                  "tileSet": ["Sprites/TestLevel/Dirt0.png", "Sprites/TestLevel/Dirt1.png"],
                  "tiles": [i % 2 for i in range(x1 - x0)]},
                 {"type": "TilemapRenderer", "sortingOrder": -10},
                 {"type": "TilemapCollider2D"}]}]


def scenery(L):
    return [art.sprite("Flower2", "Flower1", (50, 0), -5)]
