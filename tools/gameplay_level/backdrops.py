"""The far scenery behind each region of the gameplay level, from one table of x ranges.

Every backdrop is a few layers of strips (painted by tools/draw_backdrops.py) that scroll against
the camera with the kit's SimpleParallax: a layer of factor f moves by (1 - f) of the camera's
movement, so the far ones (small f) seem to lie further away.

A region's layer is laid out so that it shows exactly the region's stretch of the level shrunk by
f about the camera: it is f times the region's width, and it sits on the region's centre when the
camera does. Two neighbouring layers of the same factor then meet edge to edge wherever the
camera is, and a player walking from one region into the next sees the next one's scenery slide
in ahead of him, with neither a gap nor an overlap between them. The layers at the level's two
ends reach half a view further, since the camera stops half a view short of them.

A new region east of the others gets its scenery by a line in BACKDROPS.
"""
from gameplay_level.common import BOTTOM, WIDTH

PPU = 8            # pixels per unit of the level
STRIP = 256        # the width of every strip, in pixels
HALF_VIEW = 20.0   # half the width of the camera's view, in units
# Where the camera is when the layers start: on the hero in bed, held half a view from the level's
# west end by the camera's boundaries.
CAMERA_START_X = HALF_VIEW

# Each kind of scenery: its layers from the furthest, as (picture, factor, sorting order). The
# sky's sun and clouds (orders -90 and -80) stay behind them all, the level's own decor (-20 and
# up) in front.
KINDS = {
    "meadow": [("MeadowFar", 0.3, -76), ("MeadowNear", 0.6, -66)],
    "town": [("TownFar", 0.3, -76), ("TownNear", 0.6, -66)],
    "cave": [("CaveFar", 0.3, -76), ("CaveNear", 0.6, -66)],
    "springs": [("SpringsFar", 0.3, -76), ("SpringsNear", 0.6, -66)],
    "hall": [("HallFar", 0.3, -76), ("HallNear", 0.6, -66)],
    "sanctuary": [("SanctuaryFar", 0.3, -76), ("SanctuaryNear", 0.6, -66)],
    "dark": [("DarkFar", 0.3, -76), ("DarkNear", 0.6, -66)],
    "castle": [("CastleFar", 0.3, -76), ("CastleNear", 0.6, -66)],
    "mountain": [("MountainFar", 0.3, -76), ("MountainNear", 0.6, -66)],
    "fortress": [("FortressFar", 0.3, -76), ("FortressNear", 0.6, -66)],
    "stage": [("StageFar", 0.3, -76)],
}

# (x0, x1, kind, name): the regions' stretches from west to east, without gaps. Neighbours of the
# same kind run on as one backdrop.
BACKDROPS = [
    (0, 176, "meadow", "Meadow"),            # the start, the pool, the field, the cliff, the yard
    (176, 238, "town", "Workshop"),
    (238, 290, "cave", "Caves"),
    (290, 430, "springs", "Springs"),
    (430, 570, "hall", "Lever Hall"),
    (570, 720, "sanctuary", "Sanctuary"),
    (720, 900, "dark", "Dark Arena"),        # and the boss's lair
    (900, 1030, "castle", "Castle"),
    (1030, 1260, "mountain", "Outdoors"),
    (1260, 1440, "fortress", "Fortress"),
    (1440, 1500, "stage", "Dev Stage"),
    (1500, 1600, "meadow", "Gardens"),
    (1600, 1700, "castle", "Old Keep"),
]


def check(table, width):
    """The table runs from the level's west end to its east end without a gap or an overlap."""
    edge = 0
    for x0, x1, kind, name in table:
        if x0 != edge or x1 <= x0:
            raise ValueError("the backdrop %s does not start where the one before it ends (x %s)" % (name, x0))
        if kind not in KINDS:
            raise ValueError("the backdrop %s is of no known kind: %s" % (name, kind))
        edge = x1
    if edge != width:
        raise ValueError("the backdrops end at x %s, not at the level's east end %s" % (edge, width))


def layer(name, x0, x1, picture, factor, order):
    """One layer of strips behind [x0, x1], where the camera starts, as the scene object that moves."""
    centre = (x0 + x1) / 2
    west, east = x0, x1
    if x0 == 0:
        west -= HALF_VIEW / factor
    if x1 == WIDTH:
        east += HALF_VIEW / factor
    # Its span about the region's centre, in the layer's own units, and where the layer stands
    # while the camera is where it starts.
    left, right = (west - centre) * factor, (east - centre) * factor
    origin = centre + (CAMERA_START_X - centre) * (1 - factor)
    strips = []
    x = left
    i = 0
    while x < right - 1e-6:
        pixels = min(STRIP, int(round((right - x) * PPU)))
        if pixels <= 0:
            break
        image = {"image": "Sprites/Gameplay/Backdrops/%s.png" % picture, "pivot": [0, 0]}
        if pixels < STRIP:
            image["rect"] = [0, 0, pixels, None]
        strips.append({"name": "%s %d" % (picture, i + 1), "position": [round(x, 4), BOTTOM],
                       "components": [{"type": "SpriteRenderer", "sprite": image, "sortingOrder": order}]})
        x += pixels / PPU
        i += 1
    return {"name": "%s %s" % (name, picture), "position": [round(origin, 4), 0],
            "components": [{"type": "SimpleParallax", "factor": factor}], "children": strips}


def merged(table):
    """The table with neighbours of one kind joined into one stretch."""
    out = []
    for x0, x1, kind, name in table:
        if out and out[-1][2] == kind:
            out[-1] = (out[-1][0], x1, kind, out[-1][3])
        else:
            out.append((x0, x1, kind, name))
    return out


def objects(heights):
    """The scene object holding every backdrop's layers; `heights` gives each picture's height in
    pixels (a cropped strip names its rectangle whole)."""
    check(BACKDROPS, WIDTH)
    layers = []
    for x0, x1, kind, name in merged(BACKDROPS):
        for picture, factor, order in KINDS[kind]:
            o = layer(name, x0, x1, picture, factor, order)
            for strip in o["children"]:
                rect = strip["components"][0]["sprite"].get("rect")
                if rect:
                    rect[3] = heights[picture]
            layers.append(o)
    return {"name": "Backdrops", "children": layers}
