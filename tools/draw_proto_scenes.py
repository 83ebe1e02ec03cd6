#!/usr/bin/env python3
"""The prototype mini-game's scenes and texts: its loading scene (in the main family's table), and
its title, gameplay and ending scenes (in the prototype family's table). Each scene of the family
carries the mini-game's pause popup, which registers itself with the prototype service when it
wakes. The gameplay scene is a small room."""
import json
import os

import content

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
        "proto/room": "Nothing here yet.",
        "proto/controls": "Jump with {0}, act with {1}.",
        "general/jump": "jump",
        "general/action": "action",
        "proto/ending": "The end",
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
        "proto/room": "Aun no hay nada aqui.",
        "proto/controls": "Salta con {0}, actua con {1}.",
        "general/jump": "saltar",
        "general/action": "actuar",
        "proto/ending": "Fin",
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
    """Black text on the backdrop while the title loads; the cover fades to black before it shows."""
    canvas = {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        text("Loading", "proto/loading", (1, 0), (96, 14), (-52, 10), color=DIM, alignment="Right"),
        {"name": "Cover", "components": [stretch(), {"type": "UIImage", "color": [0, 0, 0, 0]}]}]}
    director = {"name": "Loading Director", "components": [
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
    return {"objects": common() + [camera(True), canvas, title, pause_popup()]}


def room():
    """A room of 24 by 12 units: a floor, a ceiling and two walls."""
    def block(name, center, size, color):
        return {"name": name, "position": list(center), "components": [
            {"type": "SpriteRenderer", "sprite": {"solid": color, "size": [size[0] * 8, size[1] * 8]},
             "sortingOrder": 0},
            {"type": "BoxCollider2D", "size": list(size)}]}
    stone, dark = [0.27, 0.38, 0.31, 1], [0.18, 0.25, 0.2, 1]
    return {"name": "Room", "children": [
        block("Floor", (0, -5.5), (24, 1), stone), block("Ceiling", (0, 5.5), (24, 1), dark),
        block("Left Wall", (-11.5, 0), (1, 10), dark), block("Right Wall", (11.5, 0), (1, 10), dark)]}


def steps():
    """Three stone steps at the room's right; each rounds the corners that no other step touches."""
    def stone(name, x, y):
        return {"name": name, "position": [x, y], "components": [
            {"type": "SpriteRenderer", "sprite": {"solid": [0.47, 0.52, 0.43, 1], "size": [8, 8]}, "sortingOrder": 1},
            {"type": "BoxCollider2D", "size": [1, 1]},
            {"type": "Proto.RoundedCorners"}]}
    return {"name": "Steps", "children": [stone("Step 1", 7.5, -4.5), stone("Step 2", 8.5, -4.5),
                                          stone("Step 3", 8.5, -3.5), stone("Lone Stone", 4.5, -1.5)]}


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
    sign = {"name": "Controls Sign", "position": [-6, -5], "components": [
        {"type": "SpriteRenderer", "sprite": {"solid": [0.59, 0.43, 0.27, 1], "size": [8, 10], "pivot": [0.5, 0]},
         "sortingOrder": 1},
        {"type": "BoxCollider2D", "isTrigger": True, "size": [3, 2], "offset": [0, 1]},
        {"type": "Proto.DisplayControlsChat", "localizedTextToDisplay": "proto/controls",
         "platformRequirementForButtons": {"platforms": ["Linux", "Windows", "MacOS"]}}]}
    return [bubble, banner], [line, sign]


def gameplay_scene():
    ui, world = speech()
    canvas = {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        text("Room Text", "proto/room", (0.5, 0.5), (200, 14), color=DIM)] + ui}
    panel = {"name": "Game Panel", "components": [{"type": "Proto.GamePanel", "bottomMargin": "Main Camera",
                                                    "camera": "Main Camera"}]}
    return {"objects": common() + [camera(False, bottom_margin=True, size=6.75), room(), steps()] + world +
            [canvas, panel, pause_popup()]}


def ending_scene():
    canvas = {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        text("Ending Title", "proto/ending", (0.5, 0.5), (200, 16))]}
    return {"objects": common() + [camera(False), canvas, pause_popup()]}


def main():
    write_texts()
    write_json(os.path.join(ROOT, "Scenes", "ProtoLoading.json"), loading_scene())
    write_json(os.path.join(ROOT, "Scenes", "Prototype", "Title.json"), title_scene())
    write_json(os.path.join(ROOT, "Scenes", "Prototype", "Gameplay.json"), gameplay_scene())
    write_json(os.path.join(ROOT, "Scenes", "Prototype", "Ending.json"), ending_scene())


if __name__ == "__main__":
    main()
