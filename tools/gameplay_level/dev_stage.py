"""The developers' stage (x 1440 to 1500, the level's east end), walled at both ends and reached by
the portal on the lever hall's floor at x 542 (the portal beside the west wall takes the hero back).

Left to right: the skin jails, hanging cages whose figures wear other players' skins (they show
only in editions that spawn jails, and only once the skin service hands out a new skin); the
card-game campaign's cinematic, whose stage of developers stands in the middle of the room; the
slide video about the card game with its play button on the floor; and the grate that the video,
played to its end, lifts, in front of the fire pit of the developers' hell."""
import os

import draw_test_level_art as art
from gameplay_level.common import BOTTOM, TOP, portal, trigger_box

WEST, EAST = 1440, 1500
HALL_PORTAL = (542, 0)           # on the lever hall's free floor
STAGE_PORTAL = (1445, 0)         # beside the west wall
CAGES_X = (1449, 1452, 1455, 1458, 1461)   # five cages, three of them in use at a time
CAGE_Y = 5
STAGE_X = 1466
VIDEO_X = 1472
BUTTON_X = 1470
GRATE_X = 1478
PIT = (1482, 1496, -6)           # (x0, x1, floor) of the fire pit

# The camera's rooms of this stretch: (term, x0, x1, y0, y1, English name, Spanish name), each
# at least a view wide; the label shows the room's name as the camera moves into it.
ROOMS = [
    ("devstage", WEST, EAST, BOTTOM, TOP, "The Developers' Stage", "El Escenario de los Desarrolladores"),
]
GROUND = [(WEST + 2, BOTTOM, PIT[0], 0), (PIT[0], BOTTOM, PIT[1], PIT[2]), (PIT[1], BOTTOM, EAST - 2, 0)]
WALLS = [(WEST, BOTTOM, WEST + 2, TOP), (EAST - 2, BOTTOM, EAST, TOP)]

PREFABS = "World/Prefabs"
RESCUED_TEMPLATE = PREFABS + "/RescuedHero"
CINEMATIC_TEMPLATE = PREFABS + "/CardGameCampaignCinematic"
ASSETS = "Data/DevStage"
SLIDES_ASSET = ASSETS + "/CardGameSlides"
SLIDES_CLIP = "Audio/DevStage/CardGameSlides"
SLIDES_SECONDS = 6
ART = "Sprites/Gameplay/DevStage"
DIALOGUES = "Dialogues/CardGame"
# The one site whose pages the developers' dialogue may open.
LINK_HOST = "cardgame.pixelrun.example"

(HALL_PORTAL_ID, STAGE_PORTAL_ID, SPAWNER_ID, MANAGER_ID, SLIDES_ID, PLAYER_ID, FLASH_ID, BUTTON_ID,
 BUTTON_RESET_ID, GRATE_ID, PLATFORM_ID, CAMPAIGN_ID) = range(5801, 5813)
CAGE_IDS = [5821, 5822, 5823, 5824, 5825]
CAPTURED_IDS = [5831, 5832, 5833, 5834, 5835]
CAGE_RENDERER_IDS = [5841, 5842, 5843, 5844, 5845]
# Inside the cinematic's template (ids of that file).
STAGE_ID, STAGE_COMPONENT_ID = 5851, 5852
DEVELOPERS = [("Orvel", [0.9, 0.5, 0.4, 1]), ("Quessan", [0.5, 0.8, 0.5, 1]), ("Tobrek", [0.5, 0.6, 0.9, 1]),
              ("Ferrow", [0.9, 0.8, 0.4, 1]), ("Ilket", [0.8, 0.5, 0.9, 1])]
DEV_IDS = [5861, 5862, 5863, 5864, 5865]
DEV_COMPONENT_IDS = [5871, 5872, 5873, 5874, 5875]
GUN_IDS = [5881, 5882, 5883, 5884, 5885]
PUFF_IDS = [5891, 5892, 5893, 5894, 5895]
# Inside the rescued figure's template.
FIGURE_CHAT_ID, FIGURE_PARTICLES_ID = 5897, 5898

TEXTS = {
    "en": {
        "narrations/newherojoins": "{0} joins the adventure!",
        "narrations/newheroleft": "{0} left the adventure...",
        "general/someone": "someone",
        "jails/rescuedchat": "Thanks! I am {0}, drawn by {1}.",
        "dialogue/cardgame/greeting": "We are the developers. Have you heard of our card game?",
        "dialogue/cardgame/answer/page": "Show me the card game",
        "dialogue/cardgame/answer/bye": "Not now, bye",
        "dialogue/cardgame/answer/revenge": "You are all going down",
        "dialogue/cardgame/page": "Here is its page. Come back and play a round!",
        "dialogue/cardgame/bye": "See you around, then.",
        "dialogue/cardgame/revenge": "Wrong answer.",
    },
    "es": {
        "narrations/newherojoins": "¡{0} se une a la aventura!",
        "narrations/newheroleft": "{0} dejó la aventura...",
        "general/someone": "alguien",
        "jails/rescuedchat": "¡Gracias! Soy {0}, dibujado por {1}.",
        "dialogue/cardgame/greeting": "Somos los desarrolladores. ¿Conoces nuestro juego de cartas?",
        "dialogue/cardgame/answer/page": "Enséñame el juego de cartas",
        "dialogue/cardgame/answer/bye": "Ahora no, adiós",
        "dialogue/cardgame/answer/revenge": "Vais a caer todos",
        "dialogue/cardgame/page": "Aquí está su página. ¡Vuelve y juega una partida!",
        "dialogue/cardgame/bye": "Hasta luego, entonces.",
        "dialogue/cardgame/revenge": "Respuesta equivocada.",
    },
}
NAMES = {"en": "English", "es": "Spanish"}


def sprite(name, pivot=(0.5, 0)):
    return {"image": "%s/%s.png" % (ART, name), "pivot": list(pivot)}


def renderer(name, order, pivot=(0.5, 0), ident=None, color=None, enabled=True):
    r = {"type": "SpriteRenderer", "sprite": sprite(name, pivot), "sortingOrder": order}
    if ident:
        r["id"] = ident
    if color:
        r["color"] = color
    if not enabled:
        r["enabled"] = False
    return r


HERO_STAND = {"image": "Sprites/Hero/Hero.png", "rect": [0, 0, 16, 16], "pivot": [0.5, 0], "name": "Viri_Stand"}


# --- templates and assets ---

def rescued_template():
    """The figure a cage frees: a character of the level that talks to a hero who comes near."""
    return {"name": "Rescued Hero", "layer": "Triggers", "components": [
        trigger_box((1, 2), (0, 1)),
        {"type": "RescuedNPC", "npcType": "Undefined", "canBeHugged": False, "chatKey": "jails/rescuedchat",
         "chat": FIGURE_CHAT_ID, "loadingParticles": FIGURE_PARTICLES_ID}],
        "children": [
            {"name": "Picture", "components": [{"type": "SpriteRenderer", "sprite": HERO_STAND, "sortingOrder": 3}]},
            {"name": "Talk", "layer": "Triggers", "components": [
                trigger_box((4, 3), (0, 1.5)),
                {"type": "DisplayChat", "id": FIGURE_CHAT_ID, "useString": True, "textToDisplay": "..."}]},
            {"name": "Loading", "position": [0, 1], "components": [
                {"type": "ParticleSystem", "id": FIGURE_PARTICLES_ID, "playOnAwake": True, "looping": True,
                 "duration": 1, "rateOverTime": 6, "startLifetime": {"min": 0.3, "max": 0.6},
                 "startSpeed": {"min": 0.5, "max": 1}, "startColor": [1, 1, 0.6, 1], "sortingOrder": 26}]}]}


def developer(i, name, color):
    """One developer of the stage: the odd ones drop in from above, the even ones walk in from the
    side; each has an animation asset of its own."""
    final_x = -4 + 2 * i
    falls = i % 2 == 1
    initial = [final_x, 12] if falls else [final_x + (-14 if i < 2 else 14), 0]
    return {"name": name, "id": DEV_IDS[i], "position": initial, "components": [
        {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/Minion.png", "pivot": [0.5, 0]},
         "color": color, "sortingOrder": 8},
        {"type": "ShotgunDevController", "id": DEV_COMPONENT_IDS[i], "developer": name},
        {"type": "ShotgunDevAnimations", "shotgunTransform": GUN_IDS[i],
         "animation": "%s/%sAnimation" % (ASSETS, name), "particles": PUFF_IDS[i],
         "finalPosition": [final_x, 0], "initialPosition": initial, "shotgunFinalAngle": 35}],
        "children": [
            {"name": "Shotgun", "id": GUN_IDS[i], "position": [0.3, 0.9], "components": [
                renderer("Shotgun", 9, pivot=(0.1, 0.5))]},
            {"name": "Puff", "position": [0, 0.8], "components": [
                {"type": "ParticleSystem", "id": PUFF_IDS[i], "playOnAwake": False, "looping": False,
                 "duration": 0.5, "rateOverTime": 0, "bursts": [{"time": 0, "count": 12}],
                 "startLifetime": {"min": 0.2, "max": 0.5}, "startSpeed": {"min": 1, "max": 3},
                 "startColor": [0.8, 0.8, 0.8, 1], "simulationSpace": "World", "sortingOrder": 26}]}]}


def cinematic_template():
    """The campaign's cinematic: the stage shows the living developers, they talk about the card
    game, and the stage is hidden again (the bad answer's shot ends the run first)."""
    stage = {"name": "Stage", "id": STAGE_ID, "components": [
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "ShotgunDevsCinematicStageController", "id": STAGE_COMPONENT_ID, "shotgunDevs": DEV_COMPONENT_IDS}],
        "children": [developer(i, name, color) for i, (name, color) in enumerate(DEVELOPERS)]}
    return {"name": "Card Game Cinematic", "components": [
        {"type": "CinematicManager", "playOnAwake": True, "skippable": False, "cinematicStepList": [
            {"type": "ShotgunDevsStageCinematicStep", "Show": True, "controller": STAGE_COMPONENT_ID},
            {"type": "CardGameDevDialogueCinematicStep", "dialogue": DIALOGUES + "/Greeting"},
            {"type": "ShotgunDevsStageCinematicStep", "Show": False, "controller": STAGE_COMPONENT_ID}]}],
        "children": [stage]}


def animation_asset(i):
    if i % 2 == 1:
        kind = "ShotgunDevFallAndVanishAnimation" if i == 3 else "ShotgunDevFallAnimation"
        return {"type": kind, "fallEase": "OutBounce", "exitEase": "InQuad", "movementDuration": 0.7}
    return {"type": "ShotgunDevWalkAnimation", "ease": "Linear", "walkElevation": 0.125, "walkCycleDuration": 0.3,
            "walkEase": "InOutSine"}


def dialogues():
    d = DIALOGUES
    return {
        d + "/Greeting": {"type": "Dialogue", "text": "dialogue/cardgame/greeting",
                          "responses": [d + "/AnswerPage", d + "/AnswerBye", d + "/AnswerRevenge"]},
        d + "/AnswerPage": {"type": "Response", "text": "dialogue/cardgame/answer/page", "Next": d + "/PageLine",
                            "action": d + "/OpenPage"},
        d + "/AnswerBye": {"type": "Response", "text": "dialogue/cardgame/answer/bye", "Next": d + "/ByeLine"},
        d + "/AnswerRevenge": {"type": "Response", "text": "dialogue/cardgame/answer/revenge",
                               "Next": d + "/RevengeLine"},
        d + "/PageLine": {"type": "Dialogue", "text": "dialogue/cardgame/page", "OnNextStepCommand": d + "/PeacefulEnd"},
        d + "/ByeLine": {"type": "Dialogue", "text": "dialogue/cardgame/bye", "OnNextStepCommand": d + "/PeacefulEnd"},
        d + "/RevengeLine": {"type": "Dialogue", "text": "dialogue/cardgame/revenge",
                             "OnNextStepCommand": d + "/BadEnd"},
        d + "/OpenPage": {"type": "DevsShotgunPassURLCommand", "url": "https://%s/" % LINK_HOST},
        d + "/PeacefulEnd": {"type": "DevsShotgunPacificEndCommand"},
        d + "/BadEnd": {"type": "DevsShotgunBadEndCommand"},
    }


def templates():
    files = {RESCUED_TEMPLATE: rescued_template(), CINEMATIC_TEMPLATE: cinematic_template(),
             SLIDES_ASSET: {"type": "SlidesData", "clip": SLIDES_CLIP, "slides": [
                 {"slide": sprite("Slide%d" % (i + 1), (0.5, 0.5)), "time": 2.0 * i} for i in range(3)]},
             "CardGameCampaignConfig": {"type": "CardGameCampaignConfig", "maxDevsKilled": 3,
                                        "firstDialogue": DIALOGUES + "/Greeting", "pressAnyKey": "general/pressanykey",
                                        "tags": []}}
    for i, (name, _) in enumerate(DEVELOPERS):
        files["%s/%sAnimation" % (ASSETS, name)] = animation_asset(i)
    files.update(dialogues())
    return files


# --- the room ---

def cage(i, x, L):
    """A hanging cage (shown by the spawner when it gets a skin) with its figure and the rope that
    the sword cuts."""
    return {"name": "Cage %d" % (i + 1), "id": CAGE_IDS[i], "layer": L["Destroyable"], "active": False,
            "position": [x - CAGES_X[0], CAGE_Y], "components": [
                renderer("Cage", 5, pivot=(0.5, 1), ident=CAGE_RENDERER_IDS[i]),
                {"type": "BoxCollider2D", "size": [1.25, 1.5], "offset": [0, -0.75]},
                {"type": "AudioSource", "playOnAwake": False},
                {"type": "HeroJail", "rescuedHeroNPC": RESCUED_TEMPLATE, "capturedHero": CAPTURED_IDS[i],
                 "jailSpriteRenderer": CAGE_RENDERER_IDS[i], "openJailSprite": sprite("CageOpen", (0.5, 1))}],
            "children": [
                {"name": "Captured", "id": CAPTURED_IDS[i], "position": [0, -1.375],
                 "components": [{"type": "SpriteRenderer", "sprite": HERO_STAND, "sortingOrder": 4,
                                 "color": [0.7, 0.7, 0.7, 1]}]},
                {"name": "Rope", "layer": L["Triggers"], "position": [0, 0.75], "components": [
                    renderer("Rope", 4, pivot=(0.5, 0.5)), trigger_box((0.5, 1.5)),
                    {"type": "RopeCutDetector", "target": CAGE_IDS[i]}]}]}


def jails(L):
    return {"name": "Skin Jails", "id": SPAWNER_ID, "position": [CAGES_X[0], 0],
            "components": [{"type": "JailSpawner"}],
            "children": [cage(i, x, L) for i, x in enumerate(CAGES_X)]}


def video(L):
    """The screen, the play button under it and the grate the video opens."""
    screen = {"name": "Card Game Video", "id": MANAGER_ID, "position": [VIDEO_X, 3], "components": [
        renderer("Screen", -6, pivot=(0.5, 0.5)),
        {"type": "PellowinVideoManager", "video": PLAYER_ID, "button": BUTTON_RESET_ID, "videoFlash": FLASH_ID,
         "finalGrate": PLATFORM_ID}],
        "children": [
            {"name": "Slides", "id": SLIDES_ID, "position": [0, 0], "components": [
                {"type": "SpriteRenderer", "sortingOrder": -5},
                {"type": "AudioSource", "playOnAwake": False},
                {"type": "SlidesPlayer", "id": PLAYER_ID, "slideshow": SLIDES_ASSET}]},
            {"name": "Flash", "position": [0, 0], "components": [
                renderer("Flash", -4, pivot=(0.5, 0.5), ident=FLASH_ID)]}]}
    button = {"name": "Play Button", "id": BUTTON_ID, "layer": L["Triggers"], "position": [BUTTON_X, 0], "components": [
        renderer("PlayButton", -3),
        trigger_box((0.8, 0.5), (0, 0.25)),
        {"type": "Switch", "target": MANAGER_ID, "activatedSprite": sprite("PlayButtonPressed"), "isReusable": True},
        {"type": "PellowinPlayButtonReset", "id": BUTTON_RESET_ID, "availableButtonSprite": sprite("PlayButton")}]}
    grate = {"name": "Hell Grate", "id": GRATE_ID, "layer": L["Ground"], "position": [GRATE_X, 0], "components": [
        renderer("Grate", -2),
        {"type": "BoxCollider2D", "size": [1, TOP], "offset": [0, TOP / 2]},
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "Brem.Platform", "id": PLATFORM_ID, "startPosition": [GRATE_X, 0, 0], "targetPosition": [GRATE_X, 4.5, 0],
         "deployTime": 2, "ease": "InOutQuad"}]}
    return [screen, button, grate]


def world(L):
    campaign = {"name": "Card Game Campaign", "id": CAMPAIGN_ID, "position": [STAGE_X, 0], "components": [
        {"type": "CardGameCampaignCinematicController", "cinematicPrefab": CINEMATIC_TEMPLATE, "linkHost": LINK_HOST}]}
    return [portal("Developers' Stage Portal", HALL_PORTAL_ID, STAGE_PORTAL_ID, HALL_PORTAL, L),
            portal("Lever Hall Portal (East)", STAGE_PORTAL_ID, HALL_PORTAL_ID, STAGE_PORTAL, L),
            {"name": "Developers' Stage", "children": [jails(L), campaign] + video(L)}]


def endings(L):
    x0, x1, floor = PIT
    return [art.box("Developers' Hell", L["Hazards"], ((x0 + x1) / 2, floor + 0.75), (x1 - x0, 1.5), trigger=True,
                    extra=[{"type": "EndTrigger"},
                           {"type": "EndLauncher", "ending": "KillAllDevsHell", "blockInput": True}])]


def scenery(L):
    x0, x1, floor = PIT
    return [{"name": "Hell Fire", "position": [(x0 + x1) / 2, floor], "components": [
        renderer("Fire", 3)]}]


# --- art, texts and the video's timing track ---

def _solid(color):
    return lambda x, y: color


def write_files(root):
    folder = os.path.join(root, *ART.split("/"))
    dark, steel, light = (40, 40, 48, 255), (120, 124, 136, 255), (190, 194, 204, 255)
    none = (0, 0, 0, 0)

    def cage_px(open_door):
        def px(x, y):
            if y < 2 or y > 9:
                return steel
            if x in (0, 9) or (x % 3 == 0 and not (open_door and x in (3, 6) and y > 3)):
                return light if x % 3 == 0 else steel
            return none
        return px
    art.write_png(folder, "Cage", 10, 12, cage_px(False))
    art.write_png(folder, "CageOpen", 10, 12, cage_px(True))
    art.write_png(folder, "Rope", 2, 12, lambda x, y: (150, 110, 60, 255) if (x + y) % 3 else (110, 80, 40, 255))
    art.write_png(folder, "Shotgun", 8, 2, lambda x, y: (70, 50, 30, 255) if x < 3 else dark)
    art.write_png(folder, "Screen", 36, 22, lambda x, y: dark if x in (0, 35) or y in (0, 21) else (20, 20, 24, 255))
    art.write_png(folder, "Flash", 34, 20, lambda x, y: (255, 255, 255, 40))
    art.write_png(folder, "PlayButton", 8, 3, lambda x, y: (60, 200, 90, 255) if y else steel)
    art.write_png(folder, "PlayButtonPressed", 8, 3, lambda x, y: (30, 110, 50, 255) if y == 2 else none)
    art.write_png(folder, "Grate", 8, TOP * 8, lambda x, y: steel if x in (0, 7) or y % 6 == 0 or x == 4 else none)
    art.write_png(folder, "Fire", (PIT[1] - PIT[0]) * 8, 16, lambda x, y: (255, 90 + ((x * 37 + y * 11) % 120), 20, 255) if y > 4 or (x + y) % 3
                  else none)
    colours = [(200, 60, 60, 255), (60, 120, 200, 255), (230, 190, 40, 255)]
    for i, c in enumerate(colours):
        art.write_png(folder, "Slide%d" % (i + 1), 34, 20,
                      lambda x, y, c=c, i=i: (250, 250, 250, 255) if 10 + i * 4 <= x <= 14 + i * 4 and 6 <= y <= 13
                      else c)
    # The slides' timing track: silence of the video's length.
    import struct
    import wave
    clip = os.path.join(root, *SLIDES_CLIP.split("/")) + ".wav"
    os.makedirs(os.path.dirname(clip), exist_ok=True)
    rate = 8000
    with wave.open(clip, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(struct.pack("<h", 0) * (rate * SLIDES_SECONDS))
    texts = os.path.join(root, "Localization", "DevStage")
    os.makedirs(texts, exist_ok=True)
    for code, table in TEXTS.items():
        with open(os.path.join(texts, code + ".txt"), "w", encoding="utf-8") as f:
            f.write("# %s texts of the developers' stage, made by tools/draw_gameplay_level.py.\n" % NAMES[code])
            for term, text in table.items():
                f.write("%s = %s\n" % (term, text))
