"""The dark arena (x 720 to 900), walled at both ends and reached by the portal on the lever hall's
floor near its east wall (the portal beside the arena's west wall takes the hero back).

Left to right: the minion arena, a room whose two spawners keep adding minions while its plank floor
spans a pit (the floor collapses when a massacre can no longer end the run), with a door that hears
every kill; then the boss's arena between its left, middle and right waypoints, where the boss waits
for the hero: walking in plays its transformation, and its death plays the corpse's explosion and
leaves the dark stone in the arena's middle. The level's map manager stands here too."""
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


def image(name, pivot=(0.5, 0), order=-4, color=None):
    renderer = {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/%s.png" % name, "pivot": list(pivot)},
                "sortingOrder": order}
    if color:
        renderer["color"] = color
    return renderer


def minion_template():
    """A minion of the arena: a sword or shotgun hit throws its corpse and counts the kill."""
    return {"name": "Arena Minion", "layer": "Destroyable", "components": [
        image("Minion", order=6, color=[0.55, 0.45, 0.75, 1]),
        {"type": "Rigidbody2D", "gravityScale": 3, "freezeRotation": True},
        {"type": "BoxCollider2D", "size": [0.8, 1.6], "offset": [0, 0.8]},
        {"type": "CorpseSpawner", "corpsePrefab": "Characters/Hero/BounceDummy",
         "weaponPrefab": "Characters/Hero/BounceDummy", "horizontalLaunchPower": 200, "verticalLaunchPower": 300,
         "canTriggerMassacreEnding": True},
        {"type": "ArenaMinion"}],
        "children": [{"name": "Attack", "components": [
            trigger_box((1.2, 1.4), (0.2, 0.7)),
            {"type": "MinionHitBox", "bouncingPrefab": BOUNCING_TEMPLATE, "damageAmount": 1,
             "damageType": "PHYSICAL", "horizontalBounceForce": 300, "verticalBounceForce": 300}]}]}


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
    door = {"name": "Kill Door", "position": [DOOR_X, 0], "components": [
        image("Gate", order=-5), {"type": "MinionKilledDoor"}]}
    start = art.box("Arena Entrance", L["Triggers"], (ARENA_ENTRANCE, 1), (1, 2), trigger=True,
                    extra=[{"type": "ActivationArea", "itemsToActivate": SPAWNER_IDS}])
    return {"name": "Minion Arena", "children": [floor] + spawners + [door, start]}


def point(name, ident, x, y):
    return {"name": name, "id": ident, "position": [x, y]}


def boss(L):
    left, middle, right = BOSS_WAYPOINTS
    hazard = {"type": "Hazard", "damageAmount": 1, "damageType": "PHYSICAL"}
    art_object = {"name": "Boss Art", "id": BOSS_ART_ID, "position": [0, 0], "components": [
        image("Minion", order=7, color=[0.3, 0.25, 0.4, 1]),
        {"type": "DarkestMinionAnimations", "attackColor": [1, 0.3, 0.3, 1], "scaleTarget": 2, "timeToScale": 1,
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
            {"type": "DarkestMinionExplosionCinematicStep", "animations": BOSS_ART_ID,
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
            arena(L), boss(L), minimap()]


