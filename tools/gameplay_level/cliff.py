"""The cliff (x 100 to 112): the pit whose fall ends a run, and the ladder out of it onto the
enemies' yard."""
import os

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


def cross_picture():
    """A little wooden cross stuck in the grass."""
    c = art.Canvas(10, 12)
    c.rect(4, 1, 2, 10, art.WOOD_DARK)
    c.rect(1, 3, 8, 2, art.WOOD_DARK)
    c.rect(4, 1, 1, 10, art.WOOD)
    c.rect(1, 3, 7, 1, art.WOOD)
    return c.outlined()


def write_files(root):
    art.save(os.path.join(root, "Sprites", "Gameplay"), "Cross", cross_picture())


def scenery(L):
    return [
        picture("Cliff Warning", "Sprites/Gameplay/Warning.png", (98, 0), -6),
        # Planted at the edge by the slot's first fall, and there in every run after (scenery only).
        picture("Cliff Cross", "Sprites/Gameplay/Cross.png", (99.2, 0), -7,
                extra=[{"type": "ActiveObjectOnEndingUnlock", "unlockWithEnding": "JumpOffTheCliff"}]),
    ]
