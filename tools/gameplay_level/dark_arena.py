"""The dark arena (x 720 to 900), walled at both ends and reached by the portal on the lever hall's
floor near its east wall (the portal beside the arena's west wall takes the hero back).

Left to right: the minion arena, a room whose two spawners keep adding minions (they pace their
spot and strike at a hero close ahead; a hero they kill ends the run) while its plank floor spans a
pit (the floor collapses when a massacre can no longer end the run), with a door that hears every
kill; past the room's wall a big minion chained by the doorway, whose death under the sword ends the
run, and in the doorway the peaceful ending of a hero who got there without a kill (the door shuts it
at the first); then the boss's arena between its left, middle and right waypoints, where the boss
waits for the hero: walking in plays its transformation, its hits may kill him, and its death plays
the corpse's explosion and leaves the dark stone in the arena's middle. The level's map manager
stands here too."""
import json
import os

import draw_test_level_art as art
from gameplay_level.common import BOTTOM, DIRT_ID, TERRAIN_ID, TOP, WIDTH, portal, trigger_box

WEST, EAST = 720, 900
HALL_PORTAL = (560, 0)           # on the lever hall's floor, west of its east wall
ARENA_PORTAL = (725, 0)
SPAWNERS = [(736, 1), (776, 1)]
ARENA_ENTRANCE = 729             # walking past it switches the spawners on
FLOOR_PIT = (748, 764, -4)       # (x0, x1, floor) under the arena's plank floor
PLANK_WIDTH = 2
DOOR_X = 790
ROOM_WALL = (800, 802, 4)        # (x0, x1, y0): a wall from above down to a doorway 4 high
BOSS_WAYPOINTS = (826, 858, 890)  # left, middle, right on the floor
BOSS_TOP = 8                     # the earthquake's leap stands this high over the middle
BOSS_AREA = (806, 812)           # (x0, x1) of the trigger of the boss's first appearance

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("minionarena", WEST, 802, BOTTOM, TOP, "Minion Arena", "Arena de los Esbirros"),
    ("bosslair", 802, EAST, BOTTOM, TOP, "The Boss's Lair", "La Guarida del Jefe"),
]
GROUND = [(WEST + 2, BOTTOM, FLOOR_PIT[0], 0), (FLOOR_PIT[0], BOTTOM, FLOOR_PIT[1], FLOOR_PIT[2]),
          (FLOOR_PIT[1], BOTTOM, EAST - 2, 0)]
WALLS = [(WEST, BOTTOM, WEST + 2, TOP), (EAST - 2, BOTTOM, EAST, TOP),
         (ROOM_WALL[0], ROOM_WALL[2], ROOM_WALL[1], TOP)]

PREFABS = "World/Prefabs"
MINION_TEMPLATE = PREFABS + "/ArenaMinion"
BOUNCING_TEMPLATE = PREFABS + "/ArenaBouncingMinion"
MINIMAP_IMAGE = "Sprites/Gameplay/Minimap.png"

(HALL_PORTAL_ID, ARENA_PORTAL_ID, BOSS_ID, BOSS_ART_ID, HURT_BOX_ID, JUMP_HAZARD_ID, DASH_HAZARD_ID,
 LEFT_ID, MIDDLE_ID, RIGHT_ID, TOP_ID, HEARTS_ID, DUMMY_ID, STONE_ID, DEATH_ID, FLOOR_PARTICLES_ID) = range(7201, 7217)
SPAWNER_IDS = [7221, 7222]
TOUGH_MINION_ID, STAB_ENDING_ID, DONT_KILL_ID, BOSS_LOOKS_ID = 7223, 7224, 7225, 7226
TOUGH_MINION = (802.7, 3)         # (x, stabs it takes): chained by the doorway to the boss's arena
DOORWAY = (802, 806)              # (x0, x1) past the room's wall, before the boss's arena


def image(name, pivot=(0.5, 0), order=-4, color=None):
    renderer = {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/%s.png" % name, "pivot": list(pivot)},
                "sortingOrder": order}
    if color:
        renderer["color"] = color
    return renderer


def layer_mask(name):
    """A layer as a mask held in a plain integer field."""
    with open(os.path.join(art.content.SOURCE, "Settings", "Physics.json")) as f:
        numbers = {n: int(number) for number, n in json.load(f)["layers"].items()}
    return 1 << numbers[name]


MINION_WAIST = 0.8               # a minion's object stands this high over its feet, where it looks out
MINION_PIVOT = (0.5, MINION_WAIST / 1.75)  # its picture is 1.75 high


def minion_template():
    """A minion of the arena: it paces its spot and strikes at a hero it sees close ahead (a kit
    enemy whose melee attack opens its hit box); a sword or shotgun hit throws its corpse and counts
    the kill, and a hero it kills ends the run with its own ending."""
    body = {"name": "Body", "components": [
        image("Minion", pivot=MINION_PIVOT, order=6, color=[0.55, 0.45, 0.75, 1]),
        {"type": "EngineSpriteDirectionFacer"}],
        "children": [
            {"name": "Attack", "layer": "Hazards", "position": [0.5, -0.1], "components": [
                trigger_box((1.2, 1.4)),
                {"type": "MinionHitBox", "id": 13, "bouncingPrefab": BOUNCING_TEMPLATE, "damageAmount": 1,
                 "damageType": "PHYSICAL", "horizontalBounceForce": 300, "verticalBounceForce": 300,
                 "attackRenderer": 14}]},
            {"name": "Attack Pose", "components": [
                dict(image("Minion", pivot=MINION_PIVOT, order=6, color=[0.95, 0.35, 0.3, 1]), id=14,
                     enabled=False)]}]}
    return {"name": "Arena Minion", "layer": "Destroyable", "components": [
        {"type": "Enemy", "health": 1, "startFacingDirection": -1, "characterCanFall": True,
         "geometryLayerMask": ["Ground"], "feetWidth": 0.3, "feetHeight": -MINION_WAIST, "groundedLookAhead": 0.1,
         "customGravity": -30, "terminalVelocity": -16},
        {"type": "EnemyAI_PatrolToAttack", "decisionInterval": 0.2, "enemyDistance": 1.3,
         "characterLayer": layer_mask("Player")},
        {"type": "EnemyMovement_Distributor", "statesToMovements": [
            {"state": "DEFAULT", "movement": 11}, {"state": "PATROL", "movement": 11},
            {"state": "ATTACKING", "movement": 12}]},
        {"type": "EnemyMovement_Patrol", "id": 11, "leftOffset": 1.5, "rightOffset": 1.5, "speed": -1},
        {"type": "EnemyMovement_MeleeAttack", "id": 12, "hitBox": 13, "coolDown": 0.8,
         "attack": {"animation": "ATTACK", "attackTime": 0.6, "attackHitBoxStart": 0.5, "attackHitBoxEnd": 0.9,
                    "damageAmount": 1, "damageType": "PHYSICAL"}},
        trigger_box((0.8, 1.6)),
        {"type": "CorpseSpawner", "corpsePrefab": "Characters/Hero/BounceDummy",
         "weaponPrefab": "Characters/Hero/BounceDummy", "horizontalLaunchPower": 200, "verticalLaunchPower": 300,
         "canTriggerMassacreEnding": True},
        {"type": "ArenaMinion"},
        {"type": "EndLauncher", "ending": "KilledByDarkArenaMinion"}],
        "children": [body]}


def bouncing_template():
    """The copy of a minion thrown off the hero's shield; it can be killed in flight."""
    return {"name": "Bouncing Minion", "layer": "Destroyable", "components": [
        image("Minion", order=6, color=[0.55, 0.45, 0.75, 1]),
        {"type": "Rigidbody2D", "gravityScale": 3},
        {"type": "BoxCollider2D", "size": [0.8, 1.6], "offset": [0, 0.8]},
        {"type": "CorpseSpawner", "corpsePrefab": "Characters/Hero/BounceDummy", "canTriggerMassacreEnding": True}]}


def templates():
    return {MINION_TEMPLATE: minion_template(), BOUNCING_TEMPLATE: bouncing_template()}


def arena(L):
    x0, x1, _ = FLOOR_PIT
    planks = [{"name": "Plank %d" % (i + 1), "layer": L["Ground"], "position": [x0 + (i + 0.5) * PLANK_WIDTH, -0.25],
               "components": [image("BridgePlank", pivot=(0.5, 0.5), order=4),
                              {"type": "BoxCollider2D", "size": [PLANK_WIDTH, 0.5]}]}
              for i in range((x1 - x0) // PLANK_WIDTH)]
    dust = {"name": "Dust", "position": [(x0 + x1) / 2, 0], "components": [
        {"type": "ParticleSystem", "id": FLOOR_PARTICLES_ID, "playOnAwake": False, "looping": False, "duration": 0.5,
         "rateOverTime": 0, "bursts": [{"time": 0, "count": 20}], "startLifetime": {"min": 0.4, "max": 0.8},
         "startSpeed": {"min": 1, "max": 4}, "startColor": [0.6, 0.5, 0.4, 1], "simulationSpace": "World",
         "sortingOrder": 26}]}
    floor = {"name": "Arena Floor", "position": [0, 0], "components": [
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "ArenaWeightTrigger", "groundElements": ["Level World/Minion Arena/Arena Floor/Plank %d" % (i + 1)
                                                           for i in range(len(planks))],
         "torqueAmount": 50, "shakePreset": {"name": "ArenaCollapse", "strength": [0.3, 0.3], "duration": 0.6},
         "particles": FLOOR_PARTICLES_ID}],
        "children": planks + [dust]}
    # The spawners wait, switched off, until the hero walks into the room.
    spawners = [{"name": "Spawner %d" % (i + 1), "id": SPAWNER_IDS[i], "active": False, "position": [x, y], "components": [
        {"type": "MinionSpawner", "minionPrefab": MINION_TEMPLATE, "delayBetweenSpawns": 1}]}
        for i, (x, y) in enumerate(SPAWNERS)]
    # The door hears every kill; the first one shuts the way to the peaceful ending.
    door = {"name": "Kill Door", "position": [DOOR_X, 0], "components": [
        image("Gate", order=-5), {"type": "MinionKilledDoor"},
        {"type": "ActivationArea", "itemsToDeactivate": [DONT_KILL_ID]}]}
    start = art.box("Arena Entrance", L["Triggers"], (ARENA_ENTRANCE, 1), (1, 2), trigger=True,
                    extra=[{"type": "ActivationArea", "itemsToActivate": SPAWNER_IDS}])
    return {"name": "Minion Arena", "children": [floor] + spawners + [door, start]}


def tough_minion(L):
    """A big minion chained to the wall beside the doorway to the boss's arena, harmless: it takes
    several stabs to die, and its death ends the run."""
    x, stabs = TOUGH_MINION
    return {"name": "Chained Minion", "id": TOUGH_MINION_ID, "layer": "Destroyable", "position": [x, 0],
            "scale": [1.3, 1.3, 1], "components": [
                image("Minion", order=6, color=[0.45, 0.6, 0.4, 1]),
                {"type": "Enemy", "health": stabs, "startFacingDirection": -1},
                trigger_box((0.8, 1.6), (0, 0.8)),
                {"type": "CorpseSpawner", "corpsePrefab": "Characters/Hero/BounceDummy",
                 "horizontalLaunchPower": 200, "verticalLaunchPower": 300}],
            "children": [{"name": "Chain", "position": [-0.25, 2.3], "components": [
                image("BridgePlank", pivot=(0.5, 0.5), order=5, color=[0.5, 0.5, 0.55, 1])], "scale": [0.3, 0.3, 1]}]}


def endings(L):
    x0, x1 = DOORWAY
    return [
        # The chained minion's death (the last of its stabs) launches its ending.
        {"name": "Stabbed Minion", "id": STAB_ENDING_ID, "components": [
            {"type": "EndLauncher", "ending": "StabMinionMultipleTimes"},
            {"type": "EventResponder", "sender": TOUGH_MINION_ID, "typeName": "Enemy", "eventName": "Died",
             "actions": [{"responseType": "SEND_MESSSAGE", "targetObject": STAB_ENDING_ID,
                          "message": "LaunchEnding"}]}]},
        # Through the minion room to the boss without a kill: the room's door switches this off at
        # the first one.
        dict(art.box("Peaceful Passage", L["Triggers"], ((x0 + x1) / 2, 2), (x1 - x0, 4), trigger=True,
                     extra=[{"type": "EndTrigger"}, {"type": "EndLauncher", "ending": "DontKillMinions"}]),
             id=DONT_KILL_ID),
    ]


def point(name, ident, x, y):
    return {"name": name, "id": ident, "position": [x, y]}


def boss(L):
    left, middle, right = BOSS_WAYPOINTS
    # The boss's own hazards: it is the one that hurts (and may kill) the hero.
    hazard = {"type": "EnemyHazard", "damageAmount": 1, "damageType": "PHYSICAL"}
    art_object = {"name": "Boss Art", "id": BOSS_ART_ID, "position": [0, 0], "components": [
        image("Minion", order=7, color=[0.3, 0.25, 0.4, 1]),
        {"type": "DarkestMinionAnimations", "id": BOSS_LOOKS_ID, "attackColor": [1, 0.3, 0.3, 1], "scaleTarget": 2,
         "timeToScale": 1,
         "shakePreset": {"name": "BossGrows", "strength": [0.2, 0.2], "duration": 0.5},
         "darkstone": STONE_ID, "darkStoneOffsetTarget": 2, "showingTime": 0.8, "scalingTimeProportion": 0.5,
         "middlePoint": MIDDLE_ID, "deathCinematic": DEATH_ID,
         "deathSprite": {"image": "Sprites/Gameplay/Rock.png", "pivot": [0.5, 0]}}]}
    stone = {"name": "Dark Stone", "id": STONE_ID, "position": [0, 1], "scale": [0, 0, 1], "components": [
        image("Pedestal", pivot=(0.5, 0.5), order=8, color=[0.2, 0.1, 0.3, 1])]}
    hearts = {"name": "Boss Hearts", "id": HEARTS_ID, "position": [0, 3], "components": [
        {"type": "CanvasGroup"}, {"type": "HealthDisplay", "enemy": BOSS_ID}],
        "children": [{"name": "Row", "children": [
            {"name": "Heart %d" % (i + 1), "position": [i * 0.6 - 0.6, 0], "components": [image("Heart", order=20)]}
            for i in range(3)]}]}
    states = [
        {"type": "Dummy_DarkestMinionState", "state": "InitialAnimation"},
        {"type": "Damage_DarkestMinionState", "state": "Damaged", "dummyBouncer": DUMMY_ID, "force": 400},
        {"type": "Die_DarkestMinionState", "state": "Died", "dummyBouncer": DUMMY_ID, "force": 400},
    ]
    shake = {"name": "BossLands", "strength": [0.25, 0.25], "duration": 0.3}
    attacks = [
        {"active": True, "state": {"type": "Jump_Attack_DarkestMinionState", "shakePreset": shake,
                                   "paths": [{"path": [MIDDLE_ID, RIGHT_ID]}, {"path": [MIDDLE_ID, LEFT_ID]}]}},
        {"active": True, "state": {"type": "Dash_Attack_DarkestMinionState", "shakePreset": shake}},
        {"active": True, "state": {"type": "Earthquake_Attack_DarkestMinionState", "topMidlePoint": TOP_ID,
                                   "midlePoint": MIDDLE_ID, "jumpShake": shake, "dashShake": shake}},
    ]
    body = {"name": "Darkest Minion", "id": BOSS_ID, "layer": L["Triggers"], "position": [right, 0], "components": [
        {"type": "Enemy", "health": 3, "startFacingDirection": -1},
        trigger_box((1.6, 2), (0, 1)),
        {"type": "DarkestMinion", "animations": BOSS_ART_ID, "initialState": "InitialAnimation",
         "leftWaypoint": LEFT_ID, "middleWaypoint": MIDDLE_ID, "rightWaypoint": RIGHT_ID, "hurtBox": HURT_BOX_ID,
         "jumpHazard": JUMP_HAZARD_ID, "dashHazard": DASH_HAZARD_ID, "health": HEARTS_ID,
         "basicStates": states, "attackStates": attacks}],
        "children": [
            art_object, stone, hearts,
            {"name": "Jump Hazard", "layer": L["Triggers"], "components": [
                dict(trigger_box((2, 0.6), (0, 0.3)), id=JUMP_HAZARD_ID, enabled=False), hazard]},
            {"name": "Dash Hazard", "layer": L["Triggers"], "components": [
                dict(trigger_box((2, 1.6), (0, 0.8)), id=DASH_HAZARD_ID, enabled=False), hazard]},
            {"name": "Contact", "layer": L["Triggers"], "components": [
                trigger_box((1.2, 1.8), (0, 0.9)), {"type": "DarkestMinionHitBox"}]}]}
    body["components"][1]["id"] = HURT_BOX_ID
    dummy = {"name": "Boss Dummy", "id": DUMMY_ID, "active": False, "layer": "Destroyable", "position": [middle, 2],
             "components": [image("Minion", pivot=(0.5, 0.5), order=7, color=[0.3, 0.25, 0.4, 1]),
                            {"type": "Rigidbody2D", "gravityScale": 3},
                            {"type": "CircleCollider2D", "radius": 0.6}]}
    death = {"name": "Boss Death", "id": DEATH_ID, "components": [
        {"type": "CinematicManager", "cinematicStepList": [
            # The step talks to the boss's looks themselves, not to the first component of their object.
            {"type": "DarkestMinionExplosionCinematicStep", "animations": BOSS_LOOKS_ID,
             "shake": {"name": "BossExplodes", "strength": [0.4, 0.4], "duration": 0.6},
             "delayBeforePutInCenter": 1, "putInCenterTime": 1}]}]}
    x0, x1 = BOSS_AREA
    appearance = art.box("Boss Appearance", L["Triggers"], ((x0 + x1) / 2, 1), (x1 - x0, 2), trigger=True,
                         extra=[{"type": "CinematicArea", "deactivateObjectOnComplete": True},
                                {"type": "CinematicManager", "cinematicStepList": [
                                    {"type": "TransformIntoDarkestMinionCinematicStep"}]}])
    points = [point("Boss Left", LEFT_ID, left, 0), point("Boss Middle", MIDDLE_ID, middle, 0),
              point("Boss Right", RIGHT_ID, right, 0), point("Boss Top", TOP_ID, middle, BOSS_TOP)]
    return {"name": "Boss Arena", "children": points + [body, dummy, death, appearance]}


def minimap():
    """The level's map: its picture is baked from the tilemaps (tools/bake_minimap.py)."""
    return {"name": "Minimap", "components": [
        {"type": "MinimapManager", "solidTilemap": TERRAIN_ID, "removableTilemap": DIRT_ID,
         "minimapSprite": {"image": MINIMAP_IMAGE, "pivot": [0.5, 0.5]},
         "minimapCutArea": [0, 0, WIDTH, TOP - BOTTOM],
         "solidColor": [1, 1, 1, 1], "passableColor": [0, 0, 0, 1]}]}


def world(L):
    return [portal("Dark Arena Portal", HALL_PORTAL_ID, ARENA_PORTAL_ID, HALL_PORTAL, L),
            portal("Lever Hall Portal", ARENA_PORTAL_ID, HALL_PORTAL_ID, ARENA_PORTAL, L),
            tough_minion(L), arena(L), boss(L), minimap()]


