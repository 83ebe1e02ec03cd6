#!/usr/bin/env python3
"""The prototype mini-game's scenes and texts: its loading scene (in the main family's table), and
its title, gameplay and ending scenes (in the prototype family's table). Each scene of the family
carries the mini-game's pause popup, which registers itself with the prototype service when it
wakes. The gameplay scene is the level of the mini-game, with its hero, treasures and ends; the
ending scene shows the ending reached and stars for the endings the slot holds. Object templates
of the level (the bomb, bursts of particles) live in Prototype/."""
import json
import os

import content
import audio_clips  # noqa: E402

ROOT = content.OUT

TEXTS = {
    "en": {
        "proto/title": "PROTOTYPE",
        "proto/subtitle": "found in an old console",
        "proto/play": "Play",
        "proto/exit": "Exit",
        "proto/pause": "Pause",
        "proto/continue": "Continue",
        "proto/options": "Options",
        "proto/reset": "Reset",
        "proto/loading": "Loading...",
        "proto/controls": "Jump with {0}, act with {1}.",
        "general/jump": "jump",
        "general/action": "action",
        "proto/treasure/shield": "The Shield",
        "proto/treasure/rod": "The Fishing Rod",
        "proto/treasure/anvil": "The Anvil",
        "proto/treasure/sword": "The Sword",
        "proto/treasure/bag": "The Bag",
        "proto/treasure/boomerang": "The Boomerang",
        "proto/treasure/shovel": "The Shovel",
        "proto/treasure/hook": "The Hook",
        "proto/treasure/bomb": "The Bombs",
        "proto/treasure/gem": "The Big Gem",
        "proto/ending/progress": "Ending {0} of {1}",
        "proto/ending/none/title": "The end",
        "proto/ending/dragon/title": "The dragon",
        "proto/ending/anvil/title": "Heavy metal",
        "proto/ending/anvil": "An anvil is no thing to carry over thin ground.",
        "proto/ending/stairs/title": "Too heavy",
        "proto/ending/stairs": "So many treasures that a single step is too high. The hero sits down at the stairs.",
        "proto/ending/princess/title": "The princess",
        "proto/ending/princess": "The hero saves the princess, and they walk away together.",
        "proto/ending/treasure/title": "The treasure",
        "proto/ending/treasure": "The chest is full of gold. Nobody needs to be rescued today.",
        "proto/ending/fishing/title": "Gone fishing",
        "proto/ending/fishing": "With a rod in hand, the adventure can wait. The fish are biting.",
        "proto/ending/lavapit/title": "Hot feet",
        "proto/ending/lavapit": "The lava was hotter than it looked.",
        "proto/ending/cliff/title": "Over the edge",
        "proto/ending/cliff": "The hero walked the wrong way, and the ground ran out.",
        "proto/ending/princessnoequipment/title": "Not like that",
        "proto/ending/princessnoequipment": "The princess takes one look at all that equipment and locks the door.",
    },
    "es": {
        "proto/title": "PROTOTIPO",
        "proto/subtitle": "hallado en una consola vieja",
        "proto/play": "Jugar",
        "proto/exit": "Salir",
        "proto/pause": "Pausa",
        "proto/continue": "Continuar",
        "proto/options": "Opciones",
        "proto/reset": "Reiniciar",
        "proto/loading": "Cargando...",
        "proto/controls": "Salta con {0}, actua con {1}.",
        "general/jump": "saltar",
        "general/action": "actuar",
        "proto/treasure/shield": "El escudo",
        "proto/treasure/rod": "La caña de pescar",
        "proto/treasure/anvil": "El yunque",
        "proto/treasure/sword": "La espada",
        "proto/treasure/bag": "La bolsa",
        "proto/treasure/boomerang": "El bumerán",
        "proto/treasure/shovel": "La pala",
        "proto/treasure/hook": "El gancho",
        "proto/treasure/bomb": "Las bombas",
        "proto/treasure/gem": "La gran gema",
        "proto/ending/progress": "Final {0} de {1}",
        "proto/ending/none/title": "Fin",
        "proto/ending/dragon/title": "El dragón",
        "proto/ending/anvil/title": "Metal pesado",
        "proto/ending/anvil": "Un yunque no se lleva sobre suelo fino.",
        "proto/ending/stairs/title": "Demasiado peso",
        "proto/ending/stairs": "Tantos tesoros que un escalón es demasiado alto. El héroe se sienta ante la escalera.",
        "proto/ending/princess/title": "La princesa",
        "proto/ending/princess": "El héroe salva a la princesa y se marchan juntos.",
        "proto/ending/treasure/title": "El tesoro",
        "proto/ending/treasure": "El cofre está lleno de oro. Hoy no hace falta rescatar a nadie.",
        "proto/ending/fishing/title": "De pesca",
        "proto/ending/fishing": "Con una caña en la mano, la aventura puede esperar. Los peces pican.",
        "proto/ending/lavapit/title": "Pies calientes",
        "proto/ending/lavapit": "La lava quemaba más de lo que parecía.",
        "proto/ending/cliff/title": "Al vacío",
        "proto/ending/cliff": "El héroe fue hacia el otro lado y se acabó el suelo.",
        "proto/ending/princessnoequipment/title": "Así no",
        "proto/ending/princessnoequipment": "La princesa ve todo ese equipo y cierra la puerta.",
    },
}
NAMES = {"en": "English", "es": "Spanish"}

INK = [0.86, 0.93, 0.78, 1]
DIM = [0.55, 0.66, 0.52, 1]
BACKDROP = [0.07, 0.11, 0.09, 1]


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=2, ensure_ascii=False)
        f.write("\n")


def write_texts():
    folder = os.path.join(ROOT, "Localization", "Prototype")
    os.makedirs(folder, exist_ok=True)
    for code, table in TEXTS.items():
        with open(os.path.join(folder, code + ".txt"), "w", encoding="utf-8") as f:
            f.write("# %s texts of the prototype mini-game, made by tools/draw_proto_scenes.py.\n" % NAMES[code])
            for term, text in table.items():
                f.write("%s = %s\n" % (term, text))


# --- pieces --------------------------------------------------------------------------------------

def rect(anchor, size, position=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def text(name, term, anchor, size, position=(0, 0), color=INK, alignment="Center"):
    return {"name": name, "components": [
        rect(anchor, size, position),
        {"type": "TextLabel", "text": "", "alignment": alignment, "wordWrap": False, "color": list(color)},
        {"type": "Localize", "term": term}]}


def button(name, term, position, up=None, down=None):
    """A text button: its band lights while it holds the focus; up and down move between them."""
    navigation = {"mode": "Explicit"}
    if up:
        navigation["selectOnUp"] = up
    if down:
        navigation["selectOnDown"] = down
    return {"name": name, "components": [
        rect((0.5, 0.5), (72, 14), position),
        {"type": "UIImage", "color": [1, 1, 1, 1], "raycastTarget": True},
        {"type": "Button", "navigation": navigation, "transition": "ColorTint",
         "colors": {"normalColor": [0.2, 0.3, 0.24, 1], "highlightedColor": [0.35, 0.5, 0.38, 1],
                    "pressedColor": [0.5, 0.7, 0.5, 1], "selectedColor": [0.35, 0.5, 0.38, 1],
                    "disabledColor": [0.15, 0.2, 0.16, 1], "fadeDuration": 0}}],
        "children": [text("Label", term, (0.5, 0.5), (72, 14))]}


def common():
    return [
        {"name": "EventController", "components": [{"type": "SimpleEventController"}]},
        {"name": "GlobalUpdate", "components": [{"type": "GlobalUpdate"}]},
        {"name": "LocalizationParameters", "components": [{"type": "GlobalLocalizationParameters"}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
    ]


def camera(transition, bottom_margin=False, size=None):
    components = [{"type": "Camera", "backgroundColor": BACKDROP}]
    if size:
        components[0]["orthographicSize"] = size
    if bottom_margin:
        # The picture keeps the touch controls' share of the screen free in their bottom layout.
        components.append({"type": "CameraBottomMargin"})
    if transition:
        components.append({"type": "ScreenTransition", "style": "Fade", "startClosed": True})
    return {"name": "Main Camera", "position": [0, 0, -10], "components": components}


def pause_popup():
    """The pause popup over everything of the scene: a darkening backdrop (a click on it goes on)
    and the panel with Continue, Options and Reset, which scales in and out."""
    root = "Proto Pause"
    base = root + "/Structure/Popup/Controls/"
    controls = {"name": "Controls", "components": [stretch(), {"type": "CanvasGroup"}], "children": [
        text("Heading", "proto/pause", (0.5, 1), (96, 14), (0, -12)),
        button("Continue", "proto/continue", (0, 10), down=base + "Options"),
        button("Options", "proto/options", (0, -8), up=base + "Continue", down=base + "Reset"),
        button("Reset", "proto/reset", (0, -26), up=base + "Options")]}
    popup = {"name": "Popup", "components": [rect((0.5, 0.5), (112, 96)),
                                              {"type": "UIImage", "color": [0.11, 0.17, 0.13, 1]}],
             "children": [controls]}
    background = {"name": "Background", "components": [
        stretch(), {"type": "UIImage", "color": [0, 0, 0, 0], "raycastTarget": True},
        {"type": "Button", "navigation": {"mode": "None"}, "transition": "None"}]}
    structure = {"name": "Structure", "active": False, "components": [stretch()],
                 "children": [background, popup]}
    dummy = {"name": "Nothing Selected", "components": [rect((0, 0), (0, 0))]}
    return {"name": root, "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 900}, {"type": "CanvasRaycaster"},
        {"type": "Proto.PauseController", "canvasGroup": base[:-1], "structure": root + "/Structure",
         "popup": root + "/Structure/Popup", "background": root + "/Structure/Background",
         "continueButton": base + "Continue", "optionsButton": base + "Options", "resetButton": base + "Reset",
         "dummySelectable": root + "/Nothing Selected"},
        {"type": "Proto.PauseActivator"}],
        "children": [structure, dummy]}


# --- scenes --------------------------------------------------------------------------------------

def loading_scene():
    """The loading text fades in on the backdrop while the title loads behind it; once the loading
    screen has faded it out again, the cover fades to black and the title shows."""
    screen = {"name": "Screen", "components": [stretch(), {"type": "CanvasGroup", "alpha": 0}], "children": [
        text("Loading", "proto/loading", (1, 0), (96, 14), (-52, 10), color=DIM, alignment="Right")]}
    canvas = {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        screen, {"name": "Cover", "components": [stretch(), {"type": "UIImage", "color": [0, 0, 0, 0]}]}]}
    director = {"name": "Loading Director", "components": [
        {"type": "LoadingScreen", "scene": "Title", "fader": "Canvas/Screen", "fadeDuration": 0.5,
         "baseDelay": 1, "startOnAwake": False, "changeSceneWhenLoaded": False},
        {"type": "ProtoLoadingDirector", "image": "Canvas/Cover", "fadeTime": 0.2}]}
    return {"objects": common()[:3] + [camera(False), canvas, director]}


def title_scene():
    menu_path = "Canvas/Menu/"
    menu = {"name": "Menu", "components": [stretch(), {"type": "CanvasGroup"}], "children": [
        button("Play", "proto/play", (0, -24), down=menu_path + "Exit"),
        button("Exit", "proto/exit", (0, -42), up=menu_path + "Play")]}
    canvas = {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                                               {"type": "CanvasRaycaster"}], "children": [
        text("Title", "proto/title", (0.5, 1), (200, 16), (0, -40)),
        text("Subtitle", "proto/subtitle", (0.5, 1), (240, 14), (0, -58), color=DIM),
        menu,
        {"name": "Fader", "components": [stretch(), {"type": "UIImage", "color": [0, 0, 0, 1]},
                                         {"type": "CanvasGroup", "alpha": 0, "interactable": False,
                                          "blocksRaycasts": False}]}]}
    title = {"name": "Title Menu", "components": [
        {"type": "Proto.MainMenuOptions", "transitions": "Main Camera", "buttonGroup": "Canvas/Menu",
         "playButton": menu_path + "Play", "exitButton": menu_path + "Exit", "fader": "Canvas/Fader"}]}
    return {"objects": common() + [camera(True), canvas, title, pause_popup(), audio_clips.music_object("Prototype")]}


def speech():
    """The bubble at the top of the screen, with its line, and a sign that names the controls."""
    bubble = {"name": "Bubble", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -6], "sizeDelta": [220, 18]},
        {"type": "UIImage", "color": [0.11, 0.17, 0.13, 1]},
        {"type": "Proto.ChatManager", "lineRenderer": "Bubble Line", "text": "Canvas/Bubble/Text"}],
        "children": [{"name": "Text", "components": [
            stretch(), {"type": "TextLabel", "text": "", "alignment": "Center", "wordWrap": False,
                        "color": list(INK)}]}]}
    banner = {"name": "Banner", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
         "anchoredPosition": [0, 8], "sizeDelta": [200, 16]},
        {"type": "TextLabel", "text": "", "alignment": "Center", "wordWrap": False, "color": [1, 0.84, 0.4, 1]},
        {"type": "Proto.TreasureTextManager", "text": "Canvas/Banner"}]}
    line = {"name": "Bubble Line", "components": [{"type": "LineRenderer", "color": list(INK)}]}
    sign = {"name": "Controls Sign", "layer": "Triggers", "position": [1, 0], "components": [
        {"type": "SpriteRenderer", "sprite": {"solid": [0.59, 0.43, 0.27, 1], "size": [8, 10], "pivot": [0.5, 0]},
         "sortingOrder": 1},
        {"type": "BoxCollider2D", "isTrigger": True, "size": [3, 2], "offset": [0, 1]},
        {"type": "Proto.DisplayControlsChat", "localizedTextToDisplay": "proto/controls",
         "platformRequirementForButtons": {"platforms": ["Linux", "Windows", "MacOS"]}}]}
    return [bubble, banner], [line, sign]


# --- the gameplay level ----------------------------------------------------------------------------
#
# One long room. The hero starts at x 0 on the ground (y 0). To the left: the shield, the rod and
# the anvil float just above a jump's reach, the anvil over fragile ground with a pit beneath, and
# past them the cliff. Above the start, a ledge holds the princess. To the right the way goes past
# the sword and a bush it cuts, a lever that deploys the bridge over the lava pit, the bag and its
# gems, the boomerang, the shovel and a patch of soft ground, the hook under a bar, the bomb and the
# boulder it blows up, the gem, the stairs that a hero too heavy to jump cannot climb, and the
# cannon that flies the hero over the wall to the room of the treasure chest.

GROUND, TRIGGERS, PLAYER, WATER = "Ground", "Triggers", "Player", "Water"
# The layer that rounded stones look for their neighbours on.
STONES = "Default"
STONE, DARK, SOFT = [0.27, 0.38, 0.31, 1], [0.18, 0.25, 0.2, 1], [0.45, 0.33, 0.2, 1]
LAVA = [0.9, 0.35, 0.12, 1]
GOLD = [1, 0.84, 0.4, 1]

# The view stays inside the level's walls and above its floor.
LEVEL_LEFT, LEVEL_RIGHT, LEVEL_BOTTOM = -19, 97, -9

TREASURES = [
    # name, skill, position, localization term
    ("Shield Treasure", "Shield", (-2, 2.7), "proto/treasure/shield"),
    ("Rod Treasure", "Rod", (-5, 2.7), "proto/treasure/rod"),
    ("Anvil Treasure", "Anvil", (-8.5, 2.7), "proto/treasure/anvil"),
    ("Sword Treasure", "Sword", (6, 0.7), "proto/treasure/sword"),
    ("Bag Treasure", "Bag", (22, 0.7), "proto/treasure/bag"),
    ("Boomerang Treasure", "Boomerang", (32, 0.7), "proto/treasure/boomerang"),
    ("Shovel Treasure", "Shovel", (34, 0.7), "proto/treasure/shovel"),
    ("Hook Treasure", "Hook", (40, 0.7), "proto/treasure/hook"),
    ("Bomb Treasure", "Bomb", (44, 0.7), "proto/treasure/bomb"),
    ("Gem Treasure", "Gem", (50, 2.55), "proto/treasure/gem"),
]
TREASURE_COLORS = {
    "Shield": [0.55, 0.62, 0.75, 1], "Rod": [0.62, 0.45, 0.3, 1], "Anvil": [0.35, 0.35, 0.4, 1],
    "Sword": [0.8, 0.85, 0.9, 1], "Bag": [0.7, 0.55, 0.35, 1], "Boomerang": [0.85, 0.6, 0.25, 1],
    "Shovel": [0.6, 0.6, 0.55, 1], "Hook": [0.5, 0.5, 0.6, 1], "Bomb": [0.15, 0.15, 0.2, 1],
    "Gem": [0.4, 0.85, 0.6, 1],
}
# Five in a row; the sixth far enough on that the fifth has landed in the bag before it.
GEMS_X = [23.5, 24.5, 25.5, 26.5, 27.5, 30.5]


def solid(color, size, pivot=None):
    sprite = {"solid": list(color), "size": [int(round(size[0] * 8)), int(round(size[1] * 8))]}
    if pivot:
        sprite["pivot"] = list(pivot)
    return sprite


def block(name, center, size, color=STONE, layer=GROUND, order=0, extra=()):
    return {"name": name, "layer": layer, "position": list(center), "components": [
        {"type": "SpriteRenderer", "sprite": solid(color, size), "sortingOrder": order},
        {"type": "BoxCollider2D", "size": list(size)}] + list(extra)}


def span(name, x0, x1, top, bottom=-9, color=STONE, extra=(), layer=GROUND):
    return block(name, ((x0 + x1) / 2, (top + bottom) / 2), (x1 - x0, top - bottom), color, layer=layer, extra=extra)


def area(name, center, size, components, layer=TRIGGERS):
    return {"name": name, "layer": layer, "position": list(center), "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": list(size)}] + components}


def geometry():
    parts = [
        # The cliff, its left wall and the column at its edge.
        span("Far Wall", -19.5, -18.5, 16, color=DARK),
        span("Cliff Edge", -12, -10, 0),
        span("Anvil Pit Floor", -10, -7, -7),
        span("Floor West", -7, 14, 0),
        span("Lava Pit Floor", 14, 20, -5, color=DARK),
        span("Floor Middle", 20, 36, 0),
        span("Soft Ground Bed", 36, 38, -1),
        # The stairs' floor is of the stones' own layer: their corners see it.
        span("Floor East", 38, 61, 0, layer=STONES),
        span("Wall", 61, 62, 12, color=DARK),
        span("Chest Room Floor", 62, 96, 4),
        span("Far East Wall", 96, 97, 16, color=DARK),
        block("Princess Ledge", (2.5, 2.75), (3, 0.5)),
        block("Hook Bar", (42, 6.5), (2, 0.25), DARK, extra=[{"type": "Proto.HookSurface"}]),
    ]
    # The ground that gives way under the anvil.
    for i, x in enumerate((-9.5, -8.5, -7.5)):
        parts.append(block("Fragile Ground %d" % (i + 1), (x, -0.5), (1, 1), SOFT, order=1,
                           extra=[{"type": "Proto.FragileGround"}]))
    # Soft ground the shovel digs (under the hero, with the sword as well).
    for i, x in enumerate((36.5, 37.5)):
        parts.append(block("Soft Ground %d" % (i + 1), (x, -0.5), (1, 1), SOFT, order=1,
                           extra=[{"type": "Proto.Diggable"}]))
    return {"name": "Level", "children": parts}


def steps():
    """The stairs up to the wall, and a lone stone in the air: stones whose corners that no other
    stone or the floor touches are rounded."""
    def stone(name, x, y):
        return {"name": name, "layer": STONES, "position": [x, y], "components": [
            {"type": "SpriteRenderer", "sprite": solid([0.47, 0.52, 0.43, 1], (1, 1)), "sortingOrder": 1},
            {"type": "BoxCollider2D", "size": [1, 1]},
            {"type": "Proto.RoundedCorners"}]}
    return {"name": "Steps", "children": [stone("Step 1", 58.5, 0.5), stone("Step 2", 59.5, 0.5),
                                          stone("Step 3", 59.5, 1.5), stone("Lone Stone", 20.5, 4.5)]}


def treasure(name, skill, position, term):
    return {"name": name, "layer": TRIGGERS, "position": list(position), "components": [
        {"type": "SpriteRenderer", "sprite": solid(TREASURE_COLORS[skill], (0.75, 0.75)), "sortingOrder": 5},
        {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.4},
        {"type": "Proto.TreasureItem", "skill": skill, "localizedNameToDisplay": term,
         "itemCollectedParticlesPrefab": "Prototype/Sparkles"}]}


def world_objects():
    objects = [treasure(*t) for t in TREASURES]
    for i, x in enumerate(GEMS_X):
        objects.append({"name": "Gem %d" % (i + 1), "layer": TRIGGERS, "position": [x, 0.5], "components": [
            {"type": "SpriteRenderer", "sprite": solid([0.35, 0.8, 0.95, 1], (0.5, 0.5)), "sortingOrder": 4},
            {"type": "CircleCollider2D", "isTrigger": True, "radius": 0.25},
            {"type": "Proto.Rupee"}]})
    objects += [
        # The bush the sword cuts in three strokes, and vines high up for the boomerang.
        block("Bush", (9.5, 1), (1, 2), [0.25, 0.55, 0.25, 1], order=2,
              extra=[{"type": "Proto.Slashable", "health": 3}]),
        block("Vines", (33, 3.5), (1, 1), [0.3, 0.6, 0.3, 1], layer="Destroyable", order=2,
              extra=[{"type": "Proto.Slashable", "health": 1}]),
        # The lever, hanging out of reach unless the hero jumps; it deploys the bridge.
        {"name": "Lever", "layer": TRIGGERS, "position": [12, 2.6], "components": [
            {"type": "SpriteRenderer", "sprite": solid([0.75, 0.6, 0.3, 1], (0.5, 0.75)), "sortingOrder": 3},
            {"type": "BoxCollider2D", "size": [0.5, 0.75]},
            {"type": "Proto.Switch", "target": "Bridge"}]},
        {"name": "Bridge", "layer": GROUND, "position": [14, -0.25], "scale": [0.02, 1], "components": [
            {"type": "SpriteRenderer", "sprite": solid([0.55, 0.4, 0.25, 1], (6, 0.5)), "sortingOrder": 2},
            {"type": "BoxCollider2D", "size": [6, 0.5]},
            {"type": "Proto.Bridge", "targetPosition": [17, -0.25, 0], "targetScale": [1, 1, 1], "deployTime": 3}]},
        {"name": "Lava", "position": [17, -4.75], "components": [
            {"type": "SpriteRenderer", "sprite": solid(LAVA, (6, 0.5)), "sortingOrder": 1}]},
        area("Lava Pit", (17, -4.2), (6, 1.2), [{"type": "Proto.LavaPitEndTrigger"}]),
        area("Lava Shake", (17, -2.5), (6, 0.5), [{"type": "Proto.ShakeTrigger", "presetIndex": 0}]),
        # A trap door folded up against the ceiling of the gem hall; a flying boomerang opens it.
        {"name": "Trap Door Joint", "position": [26.5, 5], "rotation": -90, "children": [
            {"name": "Trap Door", "layer": "Destroyable", "position": [26.5, 4], "components": [
                {"type": "SpriteRenderer", "sprite": solid([0.5, 0.38, 0.25, 1], (0.25, 2)), "sortingOrder": 2},
                {"type": "BoxCollider2D", "isTrigger": True, "size": [0.25, 2]},
                {"type": "Proto.TrapDoor", "fallTime": 1.5}]}]},
        # The bomb's place and the boulder it blows up.
        {"name": "BombArea", "layer": TRIGGERS, "position": [46.75, 1.05], "components": [
            {"type": "SpriteRenderer", "sprite": solid([0.45, 0.2, 0.2, 1], (0.5, 0.25), (0.5, 4)), "sortingOrder": 1},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.5, 2]}]},
        block("Boulder", (47.5, 1.25), (1, 2.5), [0.42, 0.4, 0.38, 1], order=2),
        # The stairs' foot, the ends at their top, the cannon and the chest.
        area("Stairs Foot", (53, 1.05), (2, 2), [{"type": "Proto.StairsEndTrigger"}]),
        area("Stairs Top", (59.5, 3), (0.8, 0.8), [{"type": "Proto.EndTrigger", "endingType": "Princess"}]),
        # Out of reach high above the stairs, over the cannon's flight.
        area("Stairs Top Heavy", (59.5, 14), (0.8, 0.8),
             [{"type": "Proto.EndTrigger", "endingType": "Stairs", "requireFullWeight": True}]),
        cannon(),
        {"name": "Treasure Chest", "layer": TRIGGERS, "position": [72, 4.5], "components": [
            {"type": "SpriteRenderer", "sprite": solid([0.55, 0.35, 0.15, 1], (1.25, 1)), "sortingOrder": 3},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1.25, 1]},
            {"type": "Proto.TreasureChest", "openSprite": solid(GOLD, (1.25, 1))}]},
        # The other ends: the princess on her ledge, the anvil's pit, the cliff.
        {"name": "Princess", "layer": TRIGGERS, "position": [3, 3.9], "components": [
            {"type": "SpriteRenderer", "sprite": solid([0.95, 0.6, 0.75, 1], (0.75, 1.5)), "sortingOrder": 3},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [1.5, 1.8]},
            {"type": "Proto.PrincessEndTrigger"}]},
        area("Anvil Pit", (-8.5, -6), (3, 1.5), [{"type": "Proto.AnvilEndTrigger"}]),
        area("Cliff Bottom", (-15, -7), (7, 2), [{"type": "Proto.CliffEnding"}]),
        # Whatever falls out of the world goes back to the last checkpoint.
        area("Out Of The World", (39, -20), (140, 4), [{"type": "Proto.KillZone"}]),
        # Water in the chest room: splashes, and jumps are told off and on.
        {"name": "Pool", "layer": WATER, "position": [66, 4.25], "components": [
            {"type": "SpriteRenderer", "sprite": solid([0.3, 0.5, 0.85, 0.6], (3, 0.5)), "sortingOrder": 6},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [3, 0.5]},
            {"type": "Proto.SplashEffect", "splashPrefab": "Prototype/Splash", "splishPrefab": "Prototype/Splish",
             "height": 0.25}]},
        # Music and sounds (their clips are the audio's; the areas are here).
        # The music's volume spans the level: on a layer that meets the hero and none of the other
        # volumes, which would take it for something coming in.
        area("Level Music", (39, 3), (116, 24), [{"type": "AudioSource", "loop": True, "playOnAwake": False,
                                                  "clip": audio_clips.MUSIC["Prototype"], "outputGroup": "Music"},
                                                 {"type": "Proto.MusicArea"}], layer="Hazards"),
        area("Chest Room Sound", (64, 6), (2, 4), [{"type": "AudioSource", "playOnAwake": False,
                                                    "clip": audio_clips.EFFECTS["ChestOpen"]},
                                                    {"type": "Proto.SoundTrigger"}]),
    ]
    for i, (x, y) in enumerate(((-14, 9), (4, 11), (24, 10), (45, 12), (70, 13))):
        objects.append({"name": "Cloud %d" % (i + 1), "position": [x, y], "components": [
            {"type": "SpriteRenderer", "sortingOrder": -5},
            {"type": "Proto.Cloud", "cloudSprites": [solid([0.8, 0.85, 0.8, 0.35], (3, 1)),
                                                     solid([0.8, 0.85, 0.8, 0.35], (2, 0.75))]}]})
    return objects


def cannon():
    path = [[59, 9, 0], [64, 10, 0], [66, 6, 0]]
    return {"name": "Cannon", "layer": TRIGGERS, "position": [56, 0.875], "components": [
        {"type": "SpriteRenderer", "sprite": solid([0.3, 0.3, 0.35, 1], (1.5, 1.75)), "sortingOrder": 0},
        {"type": "BoxCollider2D", "isTrigger": True, "size": [1.2, 1.5]},
        {"type": "AudioSource", "playOnAwake": False},
        {"type": "Proto.Cannon", "heroDummy": "Cannon Dummy", "ps": "Cannon/Smoke", "trail": "Cannon Trail",
         "path": "Cannon/Path"}],
        "children": [
            {"name": "Smoke", "components": [
                {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "duration": 0.3, "rateOverTime": 0,
                 "startLifetime": {"min": 0.3, "max": 0.6}, "startSpeed": {"min": 2, "max": 5},
                 "startColor": [0.8, 0.8, 0.75, 1], "simulationSpace": "World", "sortingOrder": 8,
                 "gravity": [0, 2]}]},
            {"name": "Path", "components": [{"type": "TweenPath", "waypoints": path, "autoPlay": False,
                                              "pathType": "Linear"}]}]}


def cannon_extras():
    # Small enough that once it is in, the barrel hides it.
    dummy = {"name": "Cannon Dummy", "active": False, "components": [
        {"type": "SpriteRenderer", "sprite": solid([0.95, 0.9, 0.7, 1], (0.5, 1)), "sortingOrder": 3}]}
    trail = {"name": "Cannon Trail", "active": False, "position": [56, 1], "components": [
        {"type": "SpriteRenderer", "sprite": solid([1, 0.9, 0.6, 0.6], (0.5, 0.5)), "sortingOrder": 7}]}
    return [dummy, trail]


def item(name, kind, offset, size, idle, active=None, fields=None, collider=True, child=None):
    components = [{"type": "SpriteRenderer", "enabled": False, "sprite": solid(idle, (0.5, 0.5)), "sortingOrder": 11}]
    if collider:
        components.append({"type": "BoxCollider2D", "enabled": False, "isTrigger": True, "size": list(size)})
    entry = {"type": kind}
    entry.update(fields or {})
    components.append(entry)
    children = []
    if child is not None:
        children.append(child)
    elif active is not None:
        children.append({"name": name + " Active", "components": [
            {"type": "SpriteRenderer", "enabled": False, "sprite": solid(active, size), "sortingOrder": 12}]})
    return {"name": name, "layer": PLAYER, "position": list(offset), "components": components, "children": children}


def hero():
    ray = lambda x, y, length: {"type": "BasicRaycast", "extent": [x, y], "length": length}
    items = [
        item("Sword", "Proto.CharacterItem_Sword", (0.7, 0.9), (0.8, 1), TREASURE_COLORS["Sword"],
             TREASURE_COLORS["Sword"], {"actionDuration": 0.25}),
        item("Boomerang", "Proto.CharacterItem_Boomerang", (0.3, 1.2), (0.5, 0.5), TREASURE_COLORS["Boomerang"],
             collider=False, fields={"actionDuration": 0},
             child={"name": "Boomerang Projectile", "components": [
                 {"type": "SpriteRenderer", "enabled": False, "sprite": solid(TREASURE_COLORS["Boomerang"], (0.5, 0.25)),
                  "sortingOrder": 12}]}),
        item("Bomb", "Proto.CharacterItem_Bomb", (0.25, 0.9), (0.5, 1.8), TREASURE_COLORS["Bomb"],
             fields={"bombPrefab": "Prototype/Bomb"}),
        item("Shovel", "Proto.CharacterItem_Shovel", (0, 0.9), (0.5, 0.5), TREASURE_COLORS["Shovel"],
             TREASURE_COLORS["Shovel"], {"actionDuration": 0.3, "removeControlWhileInUse": True}, collider=False),
        item("Bag", "Proto.CharacterItem_Bag", (0, 0.8), (0.5, 0.5), TREASURE_COLORS["Bag"], collider=False),
        item("Hook", "Proto.CharacterItem_Hook", (0, 1.5), (0.25, 0.25), TREASURE_COLORS["Hook"],
             fields={"actionDuration": 1, "removeControlWhileInUse": True}, collider=False,
             child={"name": "Hook Head", "components": [
                 {"type": "SpriteRenderer", "enabled": False, "sprite": solid(TREASURE_COLORS["Hook"], (0.25, 0.25)),
                  "sortingOrder": 12}]}),
        item("Rod", "Proto.CharacterItem_Rod", (0.4, 1), (0.25, 1), TREASURE_COLORS["Rod"], collider=False),
        item("Shield", "Proto.CharacterItem", (0.45, 0.9), (0.3, 1.2), TREASURE_COLORS["Shield"],
             TREASURE_COLORS["Shield"]),
    ]
    items[5]["children"].append({"name": "Hook Line", "components": [
        {"type": "LineRenderer", "enabled": False, "color": [0.8, 0.8, 0.85, 1], "sortingOrder": 11},
        {"type": "Proto.HookRenderer"}]})
    return {"name": "Hero", "layer": PLAYER, "position": [0, 0], "components": [
        {"type": "Character", "id": 1, "layerMask": [GROUND, STONES], "geometryLayerMask": [GROUND, STONES],
         "terminalVelocity": -16,
         "feetColliders": [ray(-0.3, 0, 0.6), ray(0, 0, 0.6), ray(0.3, 0, 0.6)],
         "leftColliders": [ray(-0.35, 0.5, 0.4), ray(-0.35, 1.5, 0.4)],
         "rightColliders": [ray(0.35, 0.5, 0.4), ray(0.35, 1.5, 0.4)],
         "headColliders": [ray(-0.3, 1.7, 0.6), ray(0, 1.7, 0.6), ray(0.3, 1.7, 0.6)],
         "input": 2},
        # The action button is the one the controls sign names.
        {"type": "RemapInputWrapper", "id": 2, "runButtonName": "Shoot"},
        {"type": "Gravity", "gravity": -30},
        {"type": "BaseCollisions"},
        {"type": "AirMovement_Variable", "airSpeed": 5, "minJumpHeight": 2, "maxJumpHeight": 4,
         "maxJumpAccelerationTime": 0.25, "relativeJumpGravity": 1.5, "groundedLeeway": 0.1},
        {"type": "GroundMovement_Digital", "speed": 5},
        {"type": "EngineSpriteDirectionFacer"},
        {"type": "BoxCollider2D", "isTrigger": True, "size": [0.7, 1.75], "offset": [0, 0.875]},
        {"type": "Proto.Hero", "ItemsContainer": "Hero/Items"}],
        "children": [
            {"name": "Art", "components": [
                {"type": "SpriteRenderer", "sprite": solid([0.95, 0.9, 0.7, 1], (0.75, 1.75), (0.5, 0)),
                 "sortingOrder": 10},
                {"type": "AudioSource", "playOnAwake": False},
                {"type": "Proto.FootstepSounds"}]},
            {"name": "Items", "children": items}]}


def gameplay_camera():
    return {"name": "Main Camera", "position": [0, 2, -10], "components": [
        {"type": "Camera", "backgroundColor": BACKDROP, "orthographicSize": 6.75},
        {"type": "CameraBottomMargin"},
        {"type": "CameraRig", "initialTargets": [{"target": "Hero"}], "offset": [0, 2],
         "horizontalSmoothness": 0.12, "verticalSmoothness": 0.12, "snapToPixels": True},
        {"type": "CameraBoundaries", "useLeftBoundary": True, "leftBoundary": LEVEL_LEFT,
         "useRightBoundary": True, "rightBoundary": LEVEL_RIGHT, "useBottomBoundary": True,
         "bottomBoundary": LEVEL_BOTTOM},
        {"type": "CameraShaker", "presets": [
            {"name": "Cannon", "strength": [0.3, 0.3], "duration": 0.4, "vibrato": 20}]},
        {"type": "ScreenTransition", "style": "Fade", "startClosed": True},
        {"type": "Proto.FadeAtStart"}]}


def gameplay_scene():
    ui, world = speech()
    canvas = {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": ui}
    panel = {"name": "Game Panel", "components": [{"type": "Proto.GamePanel", "bottomMargin": "Main Camera",
                                                    "camera": "Main Camera"}]}
    manager = {"name": "Game Manager", "components": [{"type": "Proto.GameManager", "transitions": "Main Camera"}]}
    return {"objects": common() + [gameplay_camera(), geometry(), steps(), hero()] + world_objects() + cannon_extras() +
            world + [canvas, panel, manager, pause_popup()]}


# --- templates -----------------------------------------------------------------------------------

def burst(name, color, count, lifetime, speed, gravity):
    return {"name": name, "components": [
        {"type": "ParticleSystem", "playOnAwake": True, "looping": False, "duration": 0.3, "rateOverTime": 0,
         "bursts": [{"time": 0, "count": count}], "startLifetime": {"min": lifetime * 0.5, "max": lifetime},
         "startSpeed": {"min": speed * 0.5, "max": speed}, "startColor": list(color), "simulationSpace": "World",
         "sortingOrder": 20, "gravity": list(gravity)},
        {"type": "Proto.DestroyAfterTime", "timeToDestroy": lifetime + 0.3}]}


def bomb_clip():
    """The bomb's fuse: it blinks for a second and a half and blows."""
    frames = [solid([0.15, 0.15, 0.2, 1], (0.75, 0.75)), solid([0.85, 0.3, 0.2, 1], (0.75, 0.75))]
    return {"type": "AnimationClip", "name": "Bomb", "frameRate": 4, "loop": False, "frames": frames * 3,
            "events": [{"time": 1.5, "functionName": "Explode"}]}


def write_templates():
    folder = os.path.join(ROOT, "Prototype")
    write_json(os.path.join(folder, "Bomb.json"), {"name": "Bomb", "components": [
        {"type": "SpriteRenderer", "sprite": solid([0.15, 0.15, 0.2, 1], (0.75, 0.75)), "sortingOrder": 9},
        {"type": "Animation", "clip": "Prototype/Animations/Bomb"},
        {"type": "Proto.Bomb", "explosionParticles": "Prototype/Explosion"}]})
    write_json(os.path.join(folder, "Animations", "Bomb.json"), bomb_clip())
    write_json(os.path.join(folder, "Explosion.json"), burst("Explosion", [1, 0.6, 0.2, 1], 30, 0.6, 6, (0, -4)))
    write_json(os.path.join(folder, "Sparkles.json"), burst("Sparkles", GOLD, 12, 0.8, 2, (0, 0)))
    write_json(os.path.join(folder, "Splash.json"), burst("Splash", [0.6, 0.75, 1, 1], 10, 0.5, 3, (0, -12)))
    write_json(os.path.join(folder, "Splish.json"), burst("Splish", [0.6, 0.75, 1, 1], 1, 0.3, 1, (0, -12)))


# --- the ending scene ----------------------------------------------------------------------------

# In the order of the endings' values; the number is the ending's place among the eight the
# prototype counts (none for the two that nothing stores).
ENDINGS = [("None", None), ("Anvil", 1), ("Stairs", 2), ("Princess", 3), ("Dragon", None), ("Treasure", 4),
           ("Fishing", 5), ("LavaPit", 6), ("Cliff", 7), ("PrincessNoEquipment", 8)]


def ending_object(name, number):
    base = "Canvas/Endings/" + name + "/"
    children = [text("Title", "proto/ending/%s/title" % name.lower(), (0.5, 0.5), (240, 16), (0, 28))]
    components = [stretch()]
    if number is not None:
        children += [
            {"name": "Text", "components": [rect((0.5, 0.5), (260, 40), (0, 0)),
                                            {"type": "TextLabel", "text": "", "alignment": "Center",
                                             "wordWrap": True, "color": list(INK)}]},
            {"name": "Progression", "components": [rect((0.5, 0.5), (200, 14), (0, -30)),
                                                   {"type": "TextLabel", "text": "", "alignment": "Center",
                                                    "wordWrap": False, "color": list(DIM)}]}]
        components.append({"type": "Proto.EndingManager", "localizedEndingText": "proto/ending/%s" % name.lower(),
                           "localizedProgressionText": "proto/ending/progress", "endingIndex": number,
                           "text": base + "Text", "progressionText": base + "Progression"})
    return {"name": name, "active": False, "components": components, "children": children}


def ending_scene():
    stars = {"name": "Stars", "components": [rect((0.5, 1), (8 * 14, 12), (0, -16))], "children": [
        {"name": "Star %d" % (i + 1), "components": [
            rect((0, 0.5), (10, 10), (7 + 14 * i, 0)),
            {"type": "UIImage", "color": [0.3, 0.35, 0.3, 1]},
            {"type": "Proto.ProgressStar", "ending": name}]}
        for i, name in enumerate(n for n, number in ENDINGS if number is not None)]}
    endings = {"name": "Endings", "components": [stretch(), {"type": "Proto.EndingDirector"}],
               "children": [ending_object(name, number) for name, number in ENDINGS]}
    canvas = {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
              "children": [stars, endings]}
    return {"objects": common() + [camera(True), canvas, pause_popup(), audio_clips.music_object("Prototype")]}


def main():
    write_texts()
    write_json(os.path.join(ROOT, "Scenes", "ProtoLoading.json"), loading_scene())
    write_json(os.path.join(ROOT, "Scenes", "Prototype", "Title.json"), title_scene())
    write_json(os.path.join(ROOT, "Scenes", "Prototype", "Gameplay.json"), gameplay_scene())
    write_json(os.path.join(ROOT, "Scenes", "Prototype", "Ending.json"), ending_scene())
    write_templates()


if __name__ == "__main__":
    main()
