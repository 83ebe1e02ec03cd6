"""What every region of the gameplay level shares: its frame and small builders of components."""
import draw_test_level_art as art

C = art.hexc

WIDTH = 430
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


def breakable_pot(name, x, burst=None):
    """A pot on the floor that a swing or a shot breaks, with the burst it breaks in."""
    o = {"name": name, "layer": art.layers()["Triggers"], "position": [x, 0],
         "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Pot.png",
                                                             "pivot": [0.5, 0]}, "sortingOrder": 4},
                        trigger_box((0.8, 0.9), (0, 0.45)), {"type": "TestBreakable"}]}
    if burst is not None:
        o["children"] = [dict(burst, position=[0, 0.5])]
    return o


def burst():
    """The shards a broken thing throws: many of them in a level, so nothing refers to one."""
    system = particles(0, [0.75, 0.48, 0.28, 1], count=10, startSpeed={"min": 2, "max": 4}, gravity=[0, -15])
    del system["id"]
    return {"name": "Burst", "components": [system]}
