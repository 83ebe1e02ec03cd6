"""The run's pause menu, placed in the gameplay scene by tools/draw_gameplay_level.py.

- pause_menu_objects(): the scene's objects of the menu: its canvas (over the HUD and the
  narration, under the options menu) with the popup of continue, options, hints and exit, the
  progress texts, the map section and the self-destruction button; and the hints page.
- pizza_timer_objects(): the countdown of the pizza's spoil time, a pie under the hearts that
  the pizza's pick-up starts and its cancel hides.
- write_texts(): data/Localization/Pause/<code>.txt, the menu's texts in each language.

The run director opens the menu on the pause button; its references here are name paths from
the scene's roots.
"""
import os

import touch_controls
from gameplay_level.common import BOTTOM, TOP, WIDTH

CANVAS = "PauseCanvas"
MENU = CANVAS + "/Menu"
POPUP = MENU + "/Popup"
MAP_IMAGE = POPUP + "/MapSection/MapImage"
MAP_WIDTH = 96  # the map picture's width on the menu
# The map's gem marks: (mark's name, the level's gem it follows).
GEM_MARKS = [("GemMark%d" % (i + 1), "Level World/%s Gem" % kind)
             for i, kind in enumerate(("Fire", "Earth", "Water", "Wind"))]
CONTROLLER = CANVAS + "/PauseMenu"

TEXTS = {
    "en": {
        "ui/pause/title": "Paused",
        "ui/pause/continue": "Continue",
        "ui/pause/options": "Options",
        "ui/pause/hints": "Hints",
        "ui/pause/exit": "Exit",
        "ui/pause/harakiri": "The end",
        "ui/pause/map": "Map",
        "ui/pause/adjust": "Touch layout",
    },
    "es": {
        "ui/pause/title": "Pausa",
        "ui/pause/continue": "Continuar",
        "ui/pause/options": "Opciones",
        "ui/pause/hints": "Pistas",
        "ui/pause/exit": "Salir",
        "ui/pause/harakiri": "El fin",
        "ui/pause/map": "Mapa",
        "ui/pause/adjust": "Táctil",
    },
}

NAMES = {"en": "English", "es": "Spanish"}

PANEL = [0.1, 0.08, 0.16, 0.96]
FRAME = [0.85, 0.78, 0.55, 1]
BUTTON = [0.22, 0.18, 0.32, 1]
GOLD = [1, 0.84, 0.4, 1]


def write_texts(root):
    folder = os.path.join(root, "Localization", "Pause")
    os.makedirs(folder, exist_ok=True)
    for code, table in TEXTS.items():
        with open(os.path.join(folder, code + ".txt"), "w", encoding="utf-8") as f:
            f.write("# %s texts of the pause menu, made by tools/draw_gameplay_level.py.\n" % NAMES[code])
            for term, text in {**table, **touch_controls.TEXTS[code]}.items():
                f.write("%s = %s\n" % (term, text))


def rect(anchor, position, size, pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text(name, term, position, size, color=(1, 1, 1, 1), alignment="Center", anchor=(0.5, 1)):
    return {"name": name, "components": [
        rect(anchor, position, size),
        {"type": "TextLabel", "color": list(color), "alignment": alignment, "wordWrap": False},
        {"type": "Localize", "term": term}]}


def button(name, term, position, width=70):
    return {"name": name, "components": [
        rect((0, 1), position, (width, 13), (0, 1)),
        {"type": "UIImage", "color": BUTTON},
        {"type": "Button"}],
        "children": [{"name": "Label", "components": [
            stretch(), {"type": "TextLabel", "color": [1, 1, 1, 1], "alignment": "Center", "wordWrap": False},
            {"type": "Localize", "term": term}]}]}


def pause_menu_objects():
    left = 10
    popup = {
        "name": "Popup", "scale": [0, 0, 1],
        "components": [rect((0.5, 0.5), (0, 0), (200, 124)), {"type": "UIImage", "color": PANEL},
                       {"type": "CanvasGroup", "interactable": False, "blocksRaycasts": False}],
        "children": [
            {"name": "Frame", "components": [rect((0.5, 1), (0, 0), (200, 1), (0.5, 1)),
                                             {"type": "UIImage", "color": FRAME, "raycastTarget": False}]},
            text("Title", "ui/pause/title", (0, -4), (120, 14), GOLD),
            button("Continue", "ui/pause/continue", (left, -22)),
            button("Options", "ui/pause/options", (left, -38)),
            button("Hints", "ui/pause/hints", (left, -54)),
            button("Exit", "ui/pause/exit", (left, -70)),
            # The endings unlocked and the play time, under the buttons.
            {"name": "Progress", "components": [
                rect((0, 0), (left, 6), (80, 28), (0, 0)),
                {"type": "PauseProgressionInfoController", "endingsUnlocked": POPUP + "/Progress/Endings",
                 "timePlaying": POPUP + "/Progress/Time"}],
             "children": [
                 {"name": "Endings", "components": [rect((0, 1), (0, 0), (80, 12), (0, 1)),
                                                    {"type": "TextLabel", "color": GOLD, "alignment": "Left",
                                                     "wordWrap": False}]},
                 {"name": "Time", "components": [rect((0, 1), (0, -14), (80, 12), (0, 1)),
                                                 {"type": "TextLabel", "color": [1, 1, 1, 1], "alignment": "Left",
                                                  "wordWrap": False}]}]},
            # The level's map, shown while the hero carries the map item; its markers are the
            # minimap's.
            {"name": "MapSection", "components": [rect((1, 1), (-8, -22), (100, 70), (1, 1)),
                                                  {"type": "UIImage", "color": [0, 0, 0, 0.4]},
                                                  {"type": "MinimapController", "map": MAP_IMAGE,
                                                   "heroMark": MAP_IMAGE + "/HeroMark",
                                                   "endingMark": MAP_IMAGE + "/EndingMark",
                                                   "gemMarkerPivots": [MAP_IMAGE + "/" + pivot
                                                                       for pivot, _ in GEM_MARKS],
                                                   "gemMarkerComponents": [gem for _, gem in GEM_MARKS]}],
             "children": [
                 text("MapTitle", "ui/pause/map", (0, 10), (100, 10), GOLD),
                 # The level's picture at its own proportions; the markers stand on it, from its
                 # lower left corner.
                 {"name": "MapImage", "components": [
                     rect((0.5, 0.5), (0, 0), (MAP_WIDTH, MAP_WIDTH * (TOP - BOTTOM) / WIDTH)),
                     {"type": "UIImage", "raycastTarget": False}],
                  "children": [
                      {"name": "EndingMark", "active": False,
                       "components": [rect((0, 0), (0, 0), (5, 5)), {"type": "UIImage", "color": GOLD}]},
                      {"name": "HeroMark", "components": [rect((0, 0), (0, 0), (8, 8), (0.5, 0)),
                                                          {"type": "UIImage", "raycastTarget": False}]}]
                  # One mark per tetra gem still in the level, showing the gem's own picture.
                  + [{"name": pivot, "components": [rect((0, 0), (0, 0), (6, 6))],
                      "children": [{"name": "Gem", "components": [
                          rect((0.5, 0.5), (0, 0), (6, 6)), {"type": "UIImage", "raycastTarget": False}]}]}
                     for pivot, _ in GEM_MARKS]}]},
            # Shown once the hero carries the sword; it waits outside the panel until then.
            dict(button("HaraKiri", "ui/pause/harakiri", (-8, 6), 60), active=False),
        ]}
    # With touch controls only: their adjustment over the paused game; selected again when it ends.
    popup["children"].append(button("Adjust", "ui/pause/adjust", (0, 0), 100))
    adjust = popup["children"][-1]
    adjust["components"][0] = rect((1, 0), (-8, 21), (100, 13), (1, 0))
    adjust["components"] += [{"type": "UIControlsManager"},
                             {"type": "UIInputAdjustmentActivator", "activate": True},
                             {"type": "UIInputAdjustmentHighlightOnEvent", "onActive": False}]
    harakiri = popup["children"][-2]
    harakiri["components"][0] = rect((1, 0), (-8, 6), (60, 13), (1, 0))
    harakiri["components"].append({"type": "HaraKiriButton", "pauseMenu": CONTROLLER})
    menu = {
        "name": "Menu", "active": False,
        # The dimming background; a click on it continues. The arrows never select it.
        "components": [stretch(), {"type": "UIImage", "color": [0, 0, 0, 0]},
                       {"type": "Button", "navigation": {"mode": "None"}}],
        "children": [popup]}
    controller = {"name": "PauseMenu", "components": [{
        "type": "PauseMenuController",
        "progressionController": POPUP + "/Progress",
        "background": MENU,
        "popup": POPUP,
        "pauseMenu": MENU,
        "hintList": "HintsCanvas/HintsPage",
        "canvasGroup": POPUP,
        "mapSection": POPUP + "/MapSection",
        "minimap": POPUP + "/MapSection",
        "mapImage": POPUP + "/MapSection/MapImage",
        "continuePlayingButton": POPUP + "/Continue",
        "exitButton": POPUP + "/Exit",
        "hintsButton": POPUP + "/Hints",
        "optionsButton": POPUP + "/Options",
        "haraKiriButton": POPUP + "/HaraKiri"}]}
    canvas = {"name": CANVAS,
              "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 60},
                             {"type": "CanvasRaycaster"}],
              "children": [controller, menu]}
    return [canvas, {"template": "UI/HintsPage", "name": "HintsCanvas"}]


def pizza_timer_objects():
    pie = {"name": "Pizza Timer", "components": [
        rect((0, 1), (4, -14), (10, 10), (0, 1)),
        {"type": "UIImage", "color": [0.2, 0.12, 0.08, 0.8], "raycastTarget": False},
        {"type": "Brem.UITimer", "timerImage": "Pizza Timer Canvas/Pizza Timer/Fill"}],
        "children": [{"name": "Fill", "components": [
            stretch(), {"type": "UIImage", "color": [1, 0.72, 0.25, 1], "raycastTarget": False,
                        "fillMethod": "Radial360", "fillOrigin": "Top"}]}]}
    return [{"name": "Pizza Timer Canvas",
             "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 31}],
             "children": [pie]}]
