#!/usr/bin/env python3
"""Bakes the gameplay level's map picture from the level itself.

It reads data/Scenes/Gameplay.json as tools/draw_gameplay_level.py wrote it, finds the scene's
MinimapManager and the tilemaps it names, and paints one pixel per cell of the solid tilemap: the
solid colour where any of those tilemaps has a tile, the passable colour elsewhere. The cut area
of the manager is what the picture shows (from the lower-left corner of the solid tilemap); then
each of the manager's paint-bucket points floods its 4-connected region. The picture goes where
the manager's sprite says (Sprites/Gameplay/Minimap.png), so the map never drifts from the
layout: change the level and run tools/make_content.py again.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import content  # noqa: E402
import draw_test_level_art as art  # noqa: E402

TILEMAP_FIELDS = ("backTilemap", "solidTilemap", "removableTilemap", "frontTilemap", "coversTilemap",
                  "liquidTilemap")


def walk(objects):
    for o in objects:
        yield o
        yield from walk(o.get("children", []))


def find_manager_and_tilemaps(scene):
    """The manager component, and the tilemaps by the id of their component or of their object."""
    manager = None
    tilemaps = {}
    for o in walk(scene["objects"]):
        for c in o.get("components", []):
            if c.get("type") == "MinimapManager":
                manager = c
            if c.get("type") == "Tilemap":
                placed = dict(c, position=o.get("position", [0, 0]))
                for ident in (c.get("id"), o.get("id")):
                    if ident is not None:
                        tilemaps[ident] = placed
    return manager, tilemaps


def has_tile(tilemap, x, y):
    w, h = tilemap["width"], tilemap["height"]
    if x < 0 or y < 0 or x >= w or y >= h:
        return False
    tiles = tilemap.get("tiles", [])
    i = y * w + x
    t = tiles[i] if i < len(tiles) else -1
    return 0 <= t < len(tilemap.get("tileSet", []))


def flood_fill(picture, width, height, x, y, to_color):
    """Fills the 4-connected region of the seed's colour; nothing when the seed lies outside or
    already has the colour."""
    if not (0 <= x < width and 0 <= y < height):
        return
    seed = picture[y][x]
    if seed == to_color:
        return
    stack = [(x, y)]
    while stack:
        px, py = stack.pop()
        if not (0 <= px < width and 0 <= py < height) or picture[py][px] != seed:
            continue
        picture[py][px] = to_color
        stack.extend(((px, py + 1), (px, py - 1), (px - 1, py), (px + 1, py)))


def colour(values):
    return tuple(max(0, min(255, int(round(v * 255)))) for v in (list(values) + [1, 1, 1, 1])[:4])


def bake(scene):
    """The picture as rows from the bottom of RGBA tuples, and its sprite's image path."""
    manager, tilemaps = find_manager_and_tilemaps(scene)
    if manager is None:
        raise SystemExit("bake_minimap: the level has no MinimapManager")
    solid = tilemaps.get(manager.get("solidTilemap"))
    if solid is None:
        raise SystemExit("bake_minimap: the MinimapManager names no solid tilemap")
    maps = [tilemaps[manager[f]] for f in TILEMAP_FIELDS if manager.get(f) in tilemaps]
    full = colour(manager.get("solidColor", [1, 1, 1, 1]))
    empty = colour(manager.get("passableColor", [0, 0, 0, 1]))
    cx, cy, cw, ch = manager.get("minimapCutArea", [0, 0, 500, 200])
    cx, cy, cw, ch = int(cx), int(cy), max(0, int(cw)), max(0, int(ch))
    sx, sy = solid["position"][0], solid["position"][1]
    picture = []
    for j in range(ch):
        row = []
        for i in range(cw):
            x, y = i + cx, j + cy
            if not (0 <= x < solid["width"] and 0 <= y < solid["height"]):
                row.append((0, 0, 0, 0))
                continue
            wx, wy = sx + x + 0.5, sy + y + 0.5
            filled = any(has_tile(m, int((wx - m["position"][0]) // 1), int((wy - m["position"][1]) // 1)) for m in maps)
            row.append(full if filled else empty)
        picture.append(row)
    for point in manager.get("paintBucketPoints", []):
        flood_fill(picture, cw, ch, int(point.get("x", 0)), int(point.get("y", 0)), colour(point.get("toColor", [1, 1, 1, 1])))
    return picture, manager["minimapSprite"]["image"]


def main():
    with open(os.path.join(content.OUT, "Scenes", "Gameplay.json")) as f:
        scene = json.load(f)
    picture, path = bake(scene)
    height = len(picture)
    width = len(picture[0]) if picture else 0
    folder, name = os.path.split(os.path.join(content.OUT, *path.split("/")))
    art.write_png(folder, os.path.splitext(name)[0], width, height, lambda x, y: picture[height - 1 - y][x])
    return 0


if __name__ == "__main__":
    sys.exit(main())
