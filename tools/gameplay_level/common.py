"""What every region of the gameplay level shares: its frame and small builders of components."""
import draw_test_level_art as art

C = art.hexc

WIDTH = 1700
BOTTOM = -22
TOP = 18

# Ids that objects of different regions refer to.
TERRAIN_ID, DIRT_ID, DIG_PARTICLES_ID = 801, 802, 803


def trigger_box(size, offset=(0, 0)):
    return {"type": "BoxCollider2D", "isTrigger": True, "size": list(size), "offset": list(offset)}


def particles(ident, color, count=8, **extra):
    system = {"type": "ParticleSystem", "id": ident, "playOnAwake": False, "looping": False, "duration": 0.3,
              "rateOverTime": 0, "bursts": [{"time": 0, "count": count}], "startLifetime": {"min": 0.2, "max": 0.4},
              "startSpeed": {"min": 1, "max": 3}, "startColor": color, "simulationSpace": "World", "sortingOrder": 26}
    system.update(extra)
    return system


def picture(name, image, position, order, pivot=(0.5, 0), extra=()):
    return {"name": name, "position": list(position),
            "components": [{"type": "SpriteRenderer", "sprite": {"image": image, "pivot": list(pivot)},
                            "sortingOrder": order}] + list(extra)}


def breakable_pot(name, x):
    """A pot on the floor that a swing, a shot or a blast breaks: it bursts into its four
    quarters, loose bodies that fall and roll (a pot under a PotManager counts for its group)."""
    quarters = []
    for i, (qx, qy) in enumerate([(-0.25, 0.25), (0.25, 0.25), (-0.25, 0.75), (0.25, 0.75)]):
        rect = [0 if qx < 0 else 4, 0 if qy > 0.5 else 4, 4, 4]
        quarters.append({"name": "Shard %d" % (i + 1), "layer": art.layers()["Destroyable"], "active": False,
                         "position": [qx, qy],
                         "components": [{"type": "SpriteRenderer",
                                         "sprite": {"image": "Sprites/Gameplay/Pot.png", "rect": rect,
                                                    "pivot": [0.5, 0.5]}, "sortingOrder": 4},
                                        {"type": "Rigidbody2D", "angularDrag": 1},
                                        {"type": "BoxCollider2D", "size": [0.4, 0.4]}]})
    return {"name": name, "layer": art.layers()["Triggers"], "position": [x, 0],
            "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Pot.png",
                                                                "pivot": [0.5, 0]}, "sortingOrder": 4},
                           trigger_box((0.8, 0.9), (0, 0.45)), {"type": "PotBraker"}],
            "children": quarters}


def burst():
    """The shards a broken thing throws: many of them in a level, so nothing refers to one."""
    system = particles(0, [0.75, 0.48, 0.28, 1], count=10, startSpeed={"min": 2, "max": 4}, gravity=[0, -15])
    del system["id"]
    return {"name": "Burst", "components": [system]}


def portal(name, ident, twin, position, L):
    """A portal on the floor: a hero who steps into it comes out of the portal `twin` (an id)."""
    return {"name": name, "id": ident, "layer": L["Triggers"], "position": list(position), "components": [
        {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Springs/Portal.png", "pivot": [0.5, 0]},
         "sortingOrder": -4},
        trigger_box((1, 2), (0, 1)), {"type": "Portal", "destination": twin}]}


def region_image(folder, name, pivot=(0.5, 0)):
    """A sprite reference to a region's picture `name` in its folder of art."""
    return {"image": "%s/%s.png" % (folder, name), "pivot": list(pivot)}


def region_sprite(folder, name, picture, position, order, pivot=(0.5, 0), extra=(), layer=None, children=None):
    """An object showing a region's picture, with more components, a layer and children if given."""
    o = {"name": name, "position": list(position),
         "components": [{"type": "SpriteRenderer", "sprite": region_image(folder, picture, pivot),
                         "sortingOrder": order}] + list(extra)}
    if layer:
        o["layer"] = layer
    if children:
        o["children"] = children
    return o
