"""The gameplay level's regions, left to right, one file each.

Each region file places what lies in its stretch of the level. It may define any of these, and
tools/draw_gameplay_level.py gathers them region by region, in the order of REGIONS:

- geometry, as tuples in level units: GROUND (x0, y0, x1, y1), SLOPES (x0, x1, y0, y1), WALLS
  (x0, y0, x1, y1), PLATFORMS (x0, x1, y), LADDERS (x, y0, y1, top), POOLS (x0, x1, top) and
  SPIKES (x0, x1) on the floor; TILE_BRIDGES (x0, y0, x1, y1): ground tiles without a collider of
  their own (the region places the one that goes when the bridge breaks);
- LOOSE_ITEMS (kind, x, y), ENEMIES (template, name, x, y), HINT_AREAS (name, x0, x1, seconds,
  start, term);
- functions of the layers by name (L) returning lists of scene objects: endings(L) (under
  "Endings"), item_uses(L) ("Item Uses"), progress(L) ("Progress"), world(L) ("Level World"),
  scenery(L) ("Scenery"), cinematics(L) ("Cinematics") and objects(L) (at the top of the scene).

A new region goes into REGIONS at its place from left to right; a thing that spans the whole level
(the camera, the music, the final journey) stays in tools/draw_gameplay_level.py.
"""
from gameplay_level import (start, wardrobe, pool, field, cliff, yard, workshop, caves, springs, springs_console,
                            lever_hall, sanctuary, dark_arena, castle, outdoors, fortress, dev_stage,
                            gardens, keep)

REGIONS = [start, wardrobe, pool, field, cliff, yard, workshop, caves, springs, springs_console, lever_hall,
           sanctuary, dark_arena, castle, outdoors, fortress, dev_stage, gardens, keep]


def gather(name):
    """The list a name holds in every region, one region after another."""
    return [entry for region in REGIONS for entry in getattr(region, name, [])]


def place(name, L):
    """The scene objects that every region's function of that name places."""
    return [o for region in REGIONS if hasattr(region, name) for o in getattr(region, name)(L)]
