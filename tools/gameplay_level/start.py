"""The start (x 0 to 30): the hero's bed, the meadow with the sword and its pots, the cannon
against the left wall and the first cinematic."""
import draw_test_level_art as art
from gameplay_level.common import BOTTOM, TOP, breakable_pot, particles, picture, trigger_box

HERO_START = (6, 0)
OLD_MAN = (8, 0)                 # by the bed: the first voice of a run, before the first cinematic
OLD_MAN_AREA = (7, 8.6)          # (x0, x1) on the floor where he talks
FIRST_LOOK = (8.5, 10)           # the area (x0, x1) that starts the first cinematic, on the floor
POTS = [18, 19.5, 21]            # x on the floor past the sword, to swing at
CANNON = (2.7, 0)                # against the start's wall: walking left from the start fires it
CANNON_FLIGHT = [(10, 9), (60, 14), (130, 14), (180, 0.5)]   # to the workshop, over everything
CANNON_FLIGHT_TIME = 5
CANNON_PATH_ID, CANNON_SMOKE_ID, CANNON_SHOT_ID, CANNON_WHISTLE_ID, CANNON_TRAIL_ID = 811, 812, 813, 814, 815
CANNON_ID = 816                  # the beach cannon of the workshop's cannons manager

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("meadow", 0, 40, BOTTOM, TOP, "Sleepy Meadow", "Prado Dormido"),
]
GROUND = [(2, BOTTOM, 30, 0)]
WALLS = [(0, BOTTOM, 2, TOP)]
LOOSE_ITEMS = [("Sword", 14, 0)]


def item_uses(L):
    """The meadow's group of pots: the last of them to break ends the run."""
    pots = [breakable_pot("Pot %d" % (i + 1), x) for i, x in enumerate(POTS)]
    return [{"name": "Pots", "components": [{"type": "PotManager"}], "children": pots}]


def progress(L):
    return [
        # The sword lies where its guard fell: the first hero to carry it away from there earns the
        # slot's milestone, and the corpse flower grows on the spot for good.
        {"name": "Guard's Sword", "layer": L["Triggers"], "position": [LOOSE_ITEMS[0][1], 1],
         "components": [trigger_box((2, 2)),
                        {"type": "SwitchArea", "triggerType": "Stay", "messageToSend": "Trigger",
                         "triggerRequirements": [{"type": "ItemTypeRequirement", "item": "Sword"}]},
                        {"type": "MilestoneTriggerer", "milestone": "PickSwordFromGuardCorpse"}]},
        # Beside the sword lying at 14, not behind it.
        picture("Veteran Sign", "Sprites/Gameplay/Warning.png", (12, 0), -6,
                extra=[{"type": "PercentUnlocker", "unlockAt": 1, "showIfMoreThanEqualsValue": True}]),
        art.sprite("Corpse Flower", "Flower2", (20, 0), -5, (0.5, 0),
                   [{"type": "AlterWithMilestone", "milestoneType": "PickSwordFromGuardCorpse"}]),
    ]


def world(L):
    """The cannon against the start's wall shoots the hero over the whole level into the workshop
    beyond the enemies' yard (it misfires while the hero carries the anvil)."""
    smoke = particles(CANNON_SMOKE_ID, [0.85, 0.85, 0.85, 1], count=0, startSpeed={"min": 1, "max": 3})
    trail = particles(0, [0.5, 0.5, 0.56, 0.9], count=0, looping=True, duration=1, rateOverTime=40,
                      startSpeed={"min": 0, "max": 0.2}, startSize={"min": 0.2, "max": 0.35})
    del trail["id"]
    trail["playOnAwake"] = True  # puffs from the moment the flight shows it
    cannon = {"name": "Cannon", "id": CANNON_ID, "layer": L["Triggers"], "position": list(CANNON),
              "components": [
                  {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Cannon.png", "pivot": [0.3, 0]},
                   # In front of what a loaded launchable is drawn with as it drops in (-3).
                   "sortingOrder": -2},
                  trigger_box((0.8, 1.6), (0, 0.8)),
                  {"type": "TweenPath", "id": CANNON_PATH_ID, "autoPlay": False, "pathType": "CatmullRom",
                   "duration": CANNON_FLIGHT_TIME, "waypoints": [[x, y, 0] for x, y in CANNON_FLIGHT]},
                  smoke,
                  {"type": "AudioSource", "id": CANNON_SHOT_ID, "playOnAwake": False},
                  {"type": "AudioSource", "id": CANNON_WHISTLE_ID, "playOnAwake": False},
                  {"type": "Cannon", "ps": CANNON_SMOKE_ID, "trail": CANNON_TRAIL_ID, "path": CANNON_PATH_ID,
                   "shootSoundSource": CANNON_SHOT_ID, "fiuuuSoundSource": CANNON_WHISTLE_ID,
                   "requirementsToFail": [{"type": "ItemTypeRequirement", "item": "Anvil"}]}],
              "children": [{"name": "Trail", "id": CANNON_TRAIL_ID, "active": False, "position": [0, 1],
                            "components": [trail]}]}
    return [cannon]


def old_man(L):
    """The old man by the bed greets the hero in the speech balloon while he stands near."""
    x0, x1 = OLD_MAN_AREA
    return {"name": "Old Man", "layer": L["Triggers"], "position": list(OLD_MAN),
            "components": [{"type": "SpriteRenderer", "sprite": {"image": "Sprites/Characters/OldMan.png",
                                                                 "pivot": [0.5, 0]}, "sortingOrder": -4},
                           trigger_box((x1 - x0, 3), ((x0 + x1) / 2 - OLD_MAN[0], 1.5)),
                           {"type": "DisplayChat", "localizedString": "balloons/npc/oldman"}]}


def scenery(L):
    return [
        old_man(L),
        art.sprite("Tree", "Tree", (3.5, 0), -20),
        art.sprite("Flower1", "Flower0", (9, 0), -5),
        art.sprite("Sign", "SignRight", (24, 0), -6),
    ]


def cinematics(L):
    """"First Look" plays once when the hero first walks right from the start: he is startled, the
    camera travels ahead to the pool and the spikes and back, the sign wobbles while he steps up to
    it, and he hops before the run goes on."""
    x0, x1 = FIRST_LOOK
    points = [
        {"name": "Pool View", "position": [39, 3]},
        {"name": "Spikes View", "position": [60, 3]},
        {"name": "Walk To", "position": [11.5, 0]},
    ]
    steps = [
        {"type": "SurpriseHeroCinematicStep", "faceToRight": True},
        # Only for a hero who has not picked anything up yet (always true here: it is the start).
        {"type": "ConditionalCinematicStep",
         "requirements": [{"type": "ItemCountRequirement", "itemCount": 0}],
         "cinematicStep": {
             "type": "CameraMovementCinematicStep", "toOrigPositionTime": 1.5, "cameraEase": "InOutSine",
             "wayPoints": [
                 {"transform": "Cinematics/Pool View", "size": 12.5, "ease": "OutQuad", "time": 1.5},
                 {"transform": "Cinematics/Spikes View", "size": 11.25, "ease": "OutQuad", "time": 1.5},
             ]}},
        {"type": "ParallelCinematicStep", "endStepCondition": "All", "cinematicSteps": [
            {"type": "PunchScaleCinematicStep", "target": "Scenery/Sign", "duration": 0.5, "times": 2,
             "punch": [0.15, 0.15]},
            {"type": "WalkTowardsCinematicStep", "target": "Cinematics/Walk To", "duration": 1},
        ]},
        {"type": "IterativeCinematicStep", "cinematicSteps": [
            {"type": "InputCinematicStep", "stepKey": "Jump", "duration": 0.2},
            {"type": "WaitToGroundCinematicStep"},
            {"type": "DelayCinematicStep", "delay": 0.3},
        ]},
    ]
    first_look = art.box("First Look", L["Triggers"], ((x0 + x1) / 2, 1), (x1 - x0, 2), trigger=True,
                         extra=[{"type": "CinematicArea", "deactivateObjectOnComplete": True},
                                {"type": "CinematicManager", "cinematicStepList": steps}])
    return [first_look] + points + [skip_button()]


def skip_button():
    """The skip button of the level's cinematics, at the bottom right over the bars: shown while a
    skippable cinematic plays, taken with a click or, as it holds the selection, with Return."""
    return {"name": "Skip Canvas", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 60}, {"type": "CanvasRaycaster"}],
        "children": [{
            "name": "Skip Button", "id": 1,
            "components": [
                {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                 "anchoredPosition": [-4, 3], "sizeDelta": [44, 14]},
                {"type": "CanvasGroup"},
                {"type": "UIImage", "color": [0.1, 0.08, 0.16, 0.85]},
                {"type": "SkipCinematicButton", "targetGraphic": 1, "interactable": False},
            ],
            "children": [{"name": "Label", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "TextLabel", "color": [1, 0.84, 0.4, 1], "alignment": "Center", "wordWrap": False},
                {"type": "Localize", "term": "cinematics/skip"}]}],
        }]}


def objects(L):
    """The respawn point of a run that does not start at a pedestal."""
    flag = art.sprite("Respawn", "Flag", (HERO_START[0] - 2.5, 0), -8, (0.2, 0),
                      [{"type": "BoxCollider2D", "isTrigger": True, "size": [1, 2], "offset": [0, 1]},
                       {"type": "RespawnPoint", "identifier": "Start", "isDefaultStartingPoint": True},
                       {"type": "EngineTrigger",
                        "receivers": [{"receiver": "Respawn", "enterAction": "ACTIVATE_SPAWN_POINT"}]}])
    flag["layer"] = L["Triggers"]
    return [flag]
