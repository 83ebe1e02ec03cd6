"""The cliff (x 100 to 112): the pit whose fall ends a run, and the ladder out of it onto the
enemies' yard."""
import draw_test_level_art as art
from gameplay_level.common import BOTTOM, TOP, picture

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("cliffedge", 80, 120, BOTTOM, TOP, "The Cliff's Edge", "Al Borde del Acantilado"),
]
GROUND = [(100, BOTTOM, 112, -20)]   # the bottom of the pit
LADDERS = [(111, -20, 0, 0)]         # (x, y0, y1, top): out of the pit onto the far ground
# The landing at the ladder's top, level with the yard: the climb ends standing on it, and Right
# walks on onto the yard rather than off the ladder's side back into the pit.
PLATFORMS = [(110, 112, 0)]
CLIFF_FALL = (100.5, 111.5, -8, -4)  # the fall trigger inside the pit (x0, x1, y0, y1)
HINT_AREAS = [("Cliff Hint", 99, 100.5, 240, "OnStart", "hints/cliff")]


def endings(L):
    x0, x1, y0, y1 = CLIFF_FALL
    return [
        # Off the cliff: the fall ends the run, unless the hero carries the chicken.
        art.box("Cliff Fall", L["Triggers"], ((x0 + x1) / 2, (y0 + y1) / 2), (x1 - x0, y1 - y0), trigger=True,
                extra=[{"type": "EndTrigger", "isFallEnding": True},
                       {"type": "EndLauncher", "ending": "JumpOffTheCliff"}]),
    ]


def scenery(L):
    return [picture("Cliff Warning", "Sprites/Gameplay/Warning.png", (98, 0), -6)]
