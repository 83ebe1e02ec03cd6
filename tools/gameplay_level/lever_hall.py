"""The lever hall (x 430 to 570), walled at its west end, open to the sanctuary at its east end and
reached only by cannon: the workshop's
town cannon lands the hero right of the hall's three levers, the castle cannon beside that landing
takes him back to their left, by the troll spikes' nook.

Left to right: the troll spikes hanging over the nook against the west wall; the castle landing;
the spikes room with its three levers (two wrong ones, each closing the spike walls on the side of
the hero, and the right one in the middle, pointed at by the blinking hint, that drops the gate
further on); the town landing and the castle cannon; the gate (a trap door); the cannon shop, its
free bag and the gems to pay with; a plank bridge that falls apart under the hero, a tile bridge
that a switch breaks, a drawbridge lowered as the hero comes and a hatch the super form's
headbutt drops."""
import draw_test_level_art as art
from gameplay_level.common import BOTTOM, TOP, C, trigger_box

WEST, EAST = 430, 570
TROLL_SPIKES = (434, 4.5)        # hanging over the nook; the trap's trigger is on the floor below
TROLL_NOOK = (432, 437)          # (x0, x1) of the trigger: walking left from the castle landing
CASTLE_LANDING = (440, 0.5)
LEVERS = [446, 452, 458]         # wrong (WrongLever from the left), right, wrong (WrongLever2 from the right)
SPIKE_WALLS = (437.5, 463.5)     # where the two spike walls wait
TOWN_LANDING = (462, 0.5)
CASTLE_CANNON = (466, 0)
CASTLE_FLIGHT = [(466, 2), (453, 9), (440, 0.5)]   # back over the levers
CASTLE_FLIGHT_TIME = 2
GATE_X = 470                     # the gate the right lever drops
SHOP_X = 476
BAG_X = 479
GEMS = [481, 482, 483, 484, 485]
PLANK_PIT = (490, 494)           # (x0, x1): the plank bridge spans it
TILE_SWITCH = 497
TILE_PIT = (499, 502)            # the tile bridge is the solid ground's row just under the floor
DRAW_PIT = (507, 511)            # the drawbridge's hinge stands at its west edge
HATCH_PIT = (516, 518)
PIT_FLOOR = -2                   # shallow: a jump gets the hero out

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("leverhall", WEST, 470, BOTTOM, TOP, "Lever Hall", "Sala de las Palancas"),
    ("bridges", 470, 520, BOTTOM, TOP, "Shop of Bridges", "Tienda de los Puentes"),
    ("portalhall", 520, EAST, BOTTOM, TOP, "Hall of Portals", "Sala de los Portales"),
]
GROUND = [(WEST + 2, BOTTOM, PLANK_PIT[0], 0),
          (PLANK_PIT[0], BOTTOM, PLANK_PIT[1], PIT_FLOOR), (PLANK_PIT[1], BOTTOM, TILE_PIT[0], 0),
          (TILE_PIT[0], BOTTOM, TILE_PIT[1], PIT_FLOOR),
          (TILE_PIT[1], BOTTOM, DRAW_PIT[0], 0),
          (DRAW_PIT[0], BOTTOM, DRAW_PIT[1], PIT_FLOOR), (DRAW_PIT[1], BOTTOM, HATCH_PIT[0], 0),
          (HATCH_PIT[0], BOTTOM, HATCH_PIT[1], PIT_FLOOR), (HATCH_PIT[1], BOTTOM, EAST, 0)]
# The east end is open: the sanctuary lies beyond it.
WALLS = [(WEST, BOTTOM, WEST + 2, TOP)]
TILE_BRIDGES = [(TILE_PIT[0], -1, TILE_PIT[1], 0)]
LOOSE_ITEMS = [("Bag", BAG_X, 0)]

DEBRIS_TEMPLATE = "Data/Bridges/BridgeDebris"
(CASTLE_CANNON_ID, CASTLE_PATH_ID, CASTLE_SMOKE_ID, CASTLE_SHOT_ID, CASTLE_WHISTLE_ID, CASTLE_TRAIL_ID,
 LEFT_WALL_ID, RIGHT_WALL_ID, HINT_ID, GATE_ID, GATE_HINGE_ID, PLANKS_ID, TILE_BRIDGE_ID, DRAWBRIDGE_ID,
 DRAW_HINGE_ID, HATCH_HINGE_ID, TROLL_SPIKES_ID, TROLL_WHOLE_ID, TROLL_BROKEN_ID, SPIKES_A_ID,
 SPIKES_B_ID, TILE_FLOOR_ID) = range(4301, 4323)


def lever_picture(color):
    c = art.Canvas(6, 10)
    c.rect(2, 2, 2, 8, art.WOOD)
    c.rect(1, 0, 4, 3, color)
    return c.outlined()


def spike_wall_picture():
    """A column of points facing both ways, one unit wide and four high."""
    c = art.Canvas(8, 32)
    steel, dark = C(0xC9CED6), C(0x6B7280)
    for y in range(32):
        reach = 4 - abs(y % 8 - 4)
        c.rect(4 - reach, y, 2 * reach, 1, steel if y % 8 else dark)
    return c.outlined()


def dot_picture():
    c = art.Canvas(3, 3)
    c.rect(0, 0, 3, 3, C(0xFFE066))
    return c


def plank_picture():
    c = art.Canvas(8, 3)
    c.rect(0, 0, 8, 3, art.WOOD)
    c.rect(0, 1, 8, 1, C(0x7A4E2A))
    return c.outlined()


def draw_art(folder):
    art.save(folder, "LeverWrong", lever_picture(C(0xC8303A)))
    art.save(folder, "LeverRight", lever_picture(C(0x3BAA5C)))
    art.save(folder, "SpikeWall", spike_wall_picture())
    art.save(folder, "HintDot", dot_picture())
    art.save(folder, "BridgePlank", plank_picture())


def templates():
    """The falling piece a broken bridge leaves where each plank or tile was."""
    return {DEBRIS_TEMPLATE: {
        "name": "Bridge Debris",
        "components": [
            {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/BridgePlank.png", "pivot": [0.5, 0.5]},
             "sortingOrder": 6},
            {"type": "BridgeDebris"}]}}


def image(name, pivot=(0.5, 0), order=-4, **extra):
    renderer = {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/%s.png" % name, "pivot": list(pivot)},
                "sortingOrder": order}
    renderer.update(extra)
    return renderer


def cannon(name, ident, at, path_id, flight, flight_time, ids, requirements_to_fail=()):
    """A cannon of the hero's: its trigger, flight path, smoke, sounds and trail."""
    smoke_id, shot_id, whistle_id, trail_id = ids
    from gameplay_level.common import particles
    smoke = particles(smoke_id, [0.85, 0.85, 0.85, 1], count=0, startSpeed={"min": 1, "max": 3})
    trail = particles(0, [0.5, 0.5, 0.56, 0.9], count=0, looping=True, duration=1, rateOverTime=40,
                      startSpeed={"min": 0, "max": 0.2}, startSize={"min": 0.2, "max": 0.35})
    del trail["id"]
    trail["playOnAwake"] = True
    shooter = {"type": "Cannon", "ps": smoke_id, "trail": trail_id, "path": path_id,
               "shootSoundSource": shot_id, "fiuuuSoundSource": whistle_id}
    if requirements_to_fail:
        shooter["requirementsToFail"] = list(requirements_to_fail)
    return {"name": name, "id": ident, "layer": art.layers()["Triggers"], "position": list(at),
            "components": [
                image("Cannon", (0.3, 0), -2),
                trigger_box((0.8, 1.6), (0, 0.8)),
                {"type": "TweenPath", "id": path_id, "autoPlay": False, "pathType": "CatmullRom",
                 "duration": flight_time, "waypoints": [[x, y, 0] for x, y in flight]},
                smoke,
                {"type": "AudioSource", "id": shot_id, "playOnAwake": False},
                {"type": "AudioSource", "id": whistle_id, "playOnAwake": False},
                shooter],
            "children": [{"name": "Trail", "id": trail_id, "active": False, "position": [0, 1],
                          "components": [trail]}]}


def lever(name, x, target, right=False, extra_targets=()):
    o = {"name": name, "layer": art.layers()["Triggers"], "position": [x, 0],
         "components": [image("LeverRight" if right else "LeverWrong"), trigger_box((0.6, 1.2), (0, 0.6)),
                        {"type": "Switch", "target": target, "extraTargets": list(extra_targets),
                         "switchEffect": "VerticalFlip" if right else "None"}]}
    return o


def spikes_room(L):
    """Three levers between two spike walls: each wrong lever's manager stands at its lever, so the
    walls close on the side the hero pulled it from."""
    def wall(name, ident, x):
        bodies = [{"name": "Body", "active": False, "position": [0, 0],
                   "components": [image("SpikeWall", order=8)]}]
        return {"name": name, "id": ident, "position": [x, 0], "components": [image("SpikeWall", order=7)],
                "children": bodies}

    managers = [{"name": "Spikes %s" % tag, "id": ident, "position": [x, 0],
                 "components": [{"type": "SpikesManager", "leftSpike": LEFT_WALL_ID, "rightSpike": RIGHT_WALL_ID}]}
                for tag, ident, x in (("A", SPIKES_A_ID, LEVERS[0]), ("B", SPIKES_B_ID, LEVERS[2]))]
    levers = [lever("Lever 1", LEVERS[0], SPIKES_A_ID), lever("Lever 2", LEVERS[1], GATE_ID, right=True),
              lever("Lever 3", LEVERS[2], SPIKES_B_ID)]
    dots = [{"name": "Dot %d" % (i + 1), "position": [LEVERS[1], 3.2 - 0.5 * i],
             "components": [image("HintDot", (0.5, 0.5), 5)]} for i in range(3)]
    hint = {"name": "Levers Hint", "id": HINT_ID, "components": [{"type": "LeversHint"}], "children": dots}
    # Landing on either side, the hero walks through one of these and the dots blink.
    hint_areas = [art.box("Hint Area %d" % (i + 1), L["Triggers"], (x, 1), (1, 2), trigger=True,
                          extra=[{"type": "ActivationArea", "itemsToSendActivateMessage": [HINT_ID]}])
                  for i, x in enumerate((CASTLE_LANDING[0] + 2.5, TOWN_LANDING[0] - 2))]
    return [wall("Left Spike Wall", LEFT_WALL_ID, SPIKE_WALLS[0]), wall("Right Spike Wall", RIGHT_WALL_ID,
                                                                         SPIKE_WALLS[1])] \
        + managers + levers + [hint] + hint_areas


def troll_spikes(L):
    x, y = TROLL_SPIKES
    spikes = {"name": "Troll Spikes", "id": TROLL_SPIKES_ID, "position": [x, y], "components": [
        {"type": "TrollSpikes", "sprites": TROLL_WHOLE_ID, "brokenSprites": TROLL_BROKEN_ID,
         "spikesBrokenShakePreset": {"strength": [0.4, 0.4], "duration": 0.4}}],
        "children": [
            {"name": "Whole", "id": TROLL_WHOLE_ID, "rotation": 180,
             "components": [image("SpikeWall", (0.5, 0.5), 6)]},
            {"name": "Broken", "active": False, "children": [
                {"name": "Pieces", "id": TROLL_BROKEN_ID, "components": [image("SpikeWall", (0.5, 0.5), 6,
                                                                                color=[0.6, 0.6, 0.6, 1])]}]}]}
    x0, x1 = TROLL_NOOK
    area = art.box("Troll Spikes Trigger", L["Triggers"], ((x0 + x1) / 2, 1), (x1 - x0, 2), trigger=True,
                   extra=[{"type": "ActivationArea", "itemsToSendActivateMessage": [TROLL_SPIKES_ID]}])
    return [spikes, area]


def gate(L):
    """The gate: a plank door standing on its hinge, that falls flat when the right lever is pulled."""
    door = {"name": "Gate", "id": GATE_ID, "layer": L["Ground"], "position": [0, 2],
            "components": [{"type": "BoxCollider2D", "size": [0.5, 4]},
                           image("Gate", (0.5, 0.5), -4),
                           {"type": "TrapDoor", "foldedLayer": 8, "unfoldedLayer": 17, "relativeAngle": -90,
                            "fallTime": 1.2, "activateWithDamage": False}]}
    return {"name": "Gate Hinge", "id": GATE_HINGE_ID, "position": [GATE_X, 0], "children": [door]}


def shop(L):
    keeper = {"name": "Cannon Shop", "layer": L["Triggers"], "position": [SHOP_X, 0],
              "components": [image("Minion", order=4, color=[1, 0.85, 0.6, 1]), trigger_box((1.6, 2), (0, 1)),
                             {"type": "CannonShop", "requiredRupees": len(GEMS), "cannonToUnlock": "Castle"}]}
    gems = [{"name": "Shop Gem %d" % (i + 1), "layer": L["Triggers"], "position": [x, 0.9],
             "components": [image("Rupee", (0.5, 0.5), 4), trigger_box((0.4, 0.6)), {"type": "Rupee"},
                            {"type": "Bob", "height": 0.1}]} for i, x in enumerate(GEMS)]
    return [keeper] + gems


def bridges(L):
    x0, x1 = PLANK_PIT
    planks = [{"name": "Plank %d" % (i + 1), "position": [x0 + 0.5 + i - (x0 + x1) / 2, -0.2],
               "components": [image("BridgePlank", (0.5, 0.5), -3)]} for i in range(x1 - x0)]
    plank_bridge = {"name": "Plank Bridge", "id": PLANKS_ID, "layer": L["Ground"], "position": [(x0 + x1) / 2, 0],
                    "components": [{"type": "BoxCollider2D", "size": [x1 - x0, 0.4], "offset": [0, -0.2]},
                                   {"type": "AudioSource", "playOnAwake": False},
                                   {"type": "BreakableBridge", "bridgeDebrisPrefab": DEBRIS_TEMPLATE}],
                    "children": planks}
    # Halfway across, the planks give.
    give = art.box("Plank Bridge Gives", L["Triggers"], ((x0 + x1) / 2, 1), (1, 2), trigger=True,
                   extra=[{"type": "ActivationArea", "itemsToSendActivateMessage": [PLANKS_ID]}])

    t0, t1 = TILE_PIT
    tile_bridge = {"name": "Tile Bridge", "id": TILE_BRIDGE_ID, "position": [(t0 + t1) / 2, -0.5],
                   "components": [{"type": "BridgeBreaker", "size": [t1 - t0 - 1, 1],
                                   "bridgeDebrisPrefab": DEBRIS_TEMPLATE}]}
    # What the hero walks on: the tiles' own floor, gone with them.
    tile_floor = art.box("Tile Bridge Floor", L["Ground"], ((t0 + t1) / 2, -0.5), (t1 - t0, 1))
    tile_floor["id"] = TILE_FLOOR_ID
    tile_switch = {"name": "Tile Bridge Switch", "layer": L["Triggers"], "position": [TILE_SWITCH, 0],
                   "components": [image("FloorSwitch", (0.5, 0)), trigger_box((1, 0.6), (0, 0.3)),
                                  {"type": "Switch", "target": TILE_BRIDGE_ID, "switchEffect": "Squash",
                                   "deactivateObjects": [TILE_FLOOR_ID]}]}

    d0, d1 = DRAW_PIT
    length = d1 - d0
    beam = {"name": "Drawbridge Beam", "position": [0, 0], "components": [{"type": "HookSurface", "active": False}]}
    span = {"name": "Drawbridge", "id": DRAWBRIDGE_ID, "layer": L["Ambience"], "position": [0, length / 2],
            "components": [{"type": "BoxCollider2D", "size": [0.4, length]},
                           image("Gate", (0.5, 0.5), -3),
                           {"type": "TrapDoor", "foldedLayer": 17, "unfoldedLayer": 8, "relativeAngle": -90,
                            "fallTime": 1, "activateWithDamage": False},
                           {"type": "BridgeBehaviour"}],
            "children": [beam]}
    draw_hinge = {"name": "Drawbridge Hinge", "id": DRAW_HINGE_ID, "position": [d0, 0], "children": [span]}
    lower = art.box("Drawbridge Lowers", L["Triggers"], (d0 - 2.5, 1), (1, 2), trigger=True,
                    extra=[{"type": "ActivationArea",
                            "delegates": {"calls": [{"target": DRAWBRIDGE_ID, "method": "DeployBridge"}]}}])

    h0, h1 = HATCH_PIT
    hatch = {"name": "Hatch", "layer": L["Ground"], "position": [(h1 - h0) / 2, -0.2],
             "components": [{"type": "BoxCollider2D", "size": [h1 - h0, 0.4]},
                            image("BridgePlank", (0.5, 0.5), -3),
                            {"type": "TrapDoor", "foldedLayer": 8, "unfoldedLayer": 17, "relativeAngle": -90,
                             "fallTime": 1.5, "activateWithDamage": False,
                             "AfterDeploy": {"calls": [{"target": "Level World/Hatch Hinge/Hatch",
                                                        "method": "Shake"}]}},
                            {"type": "HeadbuttDropBridge",
                             "bridgeDropPreset": {"strength": [0.5, 0.5], "duration": 0.5}}]}
    hatch_hinge = {"name": "Hatch Hinge", "id": HATCH_HINGE_ID, "position": [h0, 0], "children": [hatch]}
    return [plank_bridge, give, tile_bridge, tile_floor, tile_switch, draw_hinge, lower, hatch_hinge]


def world(L):
    castle = cannon("Castle Cannon", CASTLE_CANNON_ID, CASTLE_CANNON, CASTLE_PATH_ID, CASTLE_FLIGHT,
                    CASTLE_FLIGHT_TIME, (CASTLE_SMOKE_ID, CASTLE_SHOT_ID, CASTLE_WHISTLE_ID, CASTLE_TRAIL_ID))
    return troll_spikes(L) + spikes_room(L) + [castle, gate(L)] + shop(L) + bridges(L)
