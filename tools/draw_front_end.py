#!/usr/bin/env python3
"""Draws the front end's art and writes its three scenes and texts.

Only the standard library is used, and running it again gives the same files. It writes:

- data/Sprites/FrontEnd/*.png: the logo, the slot and button frames and the loading backdrop;
- data/Scenes/InitialScreen.json: the first screens (language, jump-scare question, the notice
  that the game saves by itself), asked once per installation before the title;
- data/Scenes/Title.json: the logo with its press-start prompt, the nine save slots and the slot
  that never saves, the options button and the quit question;
- data/Scenes/Loading.json: the loading screen between the menus and a run;
- data/Localization/FrontEnd/<code>.txt: their texts in each language of the game.

The canvas is the game picture, 320 x 180 pixels, y up from the bottom left; every text is
Unifont at 16 pixels.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_test_level_art import NONE, hexc, write_png  # noqa: E402
import content  # noqa: E402
import audio_clips  # noqa: E402
import make_luts  # noqa: E402

ROOT = content.OUT
ART = os.path.join(ROOT, "Sprites", "FrontEnd")

INK = hexc(0x1B1226)
FRAME = hexc(0x5C4A7A)
FRAME_LIGHT = hexc(0x9C84C4)
FILL = hexc(0x2C2040)
GOLD = hexc(0xFFD34A)
GOLD_DARK = hexc(0xB8862A)
SKY = hexc(0x3B2F5C)
SKY_LOW = hexc(0x5A3F6E)
HILL = hexc(0x241A38)

SLOT_W, SLOT_H = 154, 30
SLOTS = 9


# --- art -----------------------------------------------------------------------------------------

def framed(width, height, fill=FILL, frame=FRAME, light=FRAME_LIGHT):
    """A box with a one-pixel dark outline, a frame line inside it and cut corners."""
    def px(x, y):
        if (x in (0, width - 1)) and (y in (0, height - 1)):
            return NONE
        if x in (0, width - 1) or y in (0, height - 1):
            return INK
        if x in (1, width - 2) or y in (1, height - 2):
            return light if y == 1 else frame
        return fill
    return px


# A blocky word for the logo, five rows high, one string per letter.
LETTERS = {
    "P": ["###.", "#..#", "###.", "#...", "#..."],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "X": ["#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "E": ["####", "#...", "###.", "#...", "####"],
    "L": ["#...", "#...", "#...", "#...", "####"],
    "R": ["###.", "#..#", "###.", "#.#.", "#..#"],
    "U": ["#..#", "#..#", "#..#", "#..#", ".##."],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#"],
}
LOGO_WORD = "PIXELRUN"
LOGO_SCALE = 3


def logo():
    columns = []
    for letter in LOGO_WORD:
        rows = LETTERS[letter]
        for x in range(len(rows[0])):
            columns.append([rows[y][x] == "#" for y in range(5)])
        columns.append([False] * 5)
    columns.pop()
    width = (len(columns) + 2) * LOGO_SCALE
    height = 7 * LOGO_SCALE

    def px(x, y):
        cx, cy = x // LOGO_SCALE - 1, y // LOGO_SCALE - 1
        lit = 0 <= cx < len(columns) and 0 <= cy < 5 and columns[cx][cy]
        # A dark shadow one step down and right of every block.
        sx, sy = (x - 1) // LOGO_SCALE - 1, (y - 1) // LOGO_SCALE - 1
        shadow = 0 <= sx < len(columns) and 0 <= sy < 5 and columns[sx][sy]
        if lit:
            return GOLD if y % LOGO_SCALE else GOLD_DARK
        return INK if shadow else NONE
    return width, height, px


def backdrop(x, y):
    # A dusk sky over a line of hills, in bands.
    hill = 150 + int(8 * ((x // 20) % 3))
    if y >= hill:
        return HILL
    return SKY if y < 90 else SKY_LOW


def draw_art():
    w, h, px = logo()
    write_png(ART, "Logo", w, h, px)
    write_png(ART, "Slot", SLOT_W, SLOT_H, framed(SLOT_W, SLOT_H))
    write_png(ART, "Button", 72, 16, framed(72, 16))
    write_png(ART, "Panel", 200, 80, framed(200, 80))
    write_png(ART, "Backdrop", 320, 180, backdrop)


# --- texts ---------------------------------------------------------------------------------------

TEXTS = {
    "en": {
        "ui/language/title": "Language",
        "ui/language/ok": "OK",
        "ui/firstscreens/screamers": "This game has a few jump scares. Do you want them?",
        "ui/firstscreens/saving": "The game saves by itself. Do not turn it off while the pizza shows.",
        "ui/title/pressstart": "Press Enter",
        "ui/title/options": "Options",
        "ui/title/herotool": "Skin tool",
        "ui/title/newgame": "New game",
        "ui/title/nosave": "Play without saving",
        "ui/title/quit": "Leave the game?",
        "ui/title/quit/yes": "Leave",
        "ui/title/quit/no": "Stay",
        "ui/loading/loading": "Loading...",
        "ui/loading/players": "{0} of players got this far",
        "ui/loading/repeated": "The same day, again",
        "ui/loading/timepassed": "Time passed",
        "ui/loading/years": "{0} years later",
        "ui/loading/months": "{0} months later",
        "ui/loading/weeks": "{0} weeks later",
        "ui/loading/days": "{0} days later",
        "ui/loading/nodays": "Moments later",
    },
    "es": {
        "ui/language/title": "Idioma",
        "ui/language/ok": "Aceptar",
        "ui/firstscreens/screamers": "Este juego tiene algunos sustos. ¿Los quieres?",
        "ui/firstscreens/saving": "El juego guarda solo. No lo apagues mientras se ve la pizza.",
        "ui/title/pressstart": "Pulsa Intro",
        "ui/title/options": "Opciones",
        "ui/title/herotool": "Editor de aspectos",
        "ui/title/newgame": "Partida nueva",
        "ui/title/nosave": "Jugar sin guardar",
        "ui/title/quit": "¿Salir del juego?",
        "ui/title/quit/yes": "Salir",
        "ui/title/quit/no": "Quedarse",
        "ui/loading/loading": "Cargando...",
        "ui/loading/players": "{0} de los jugadores llegaron hasta aquí",
        "ui/loading/repeated": "El mismo día, otra vez",
        "ui/loading/timepassed": "Tiempo pasado",
        "ui/loading/years": "{0} años después",
        "ui/loading/months": "{0} meses después",
        "ui/loading/weeks": "{0} semanas después",
        "ui/loading/days": "{0} días después",
        "ui/loading/nodays": "Momentos después",
    },
}

NAMES = {"en": "English", "es": "Spanish"}
# The languages the first screen offers, in the order of the game's language list.
LANGUAGES = [("en", "English"), ("es", "Español")]


def write_texts():
    folder = os.path.join(ROOT, "Localization", "FrontEnd")
    os.makedirs(folder, exist_ok=True)
    for code, table in TEXTS.items():
        with open(os.path.join(folder, code + ".txt"), "w", encoding="utf-8") as f:
            f.write("# %s texts of the front end, made by tools/draw_front_end.py.\n" % NAMES[code])
            for term, text in table.items():
                f.write("%s = %s\n" % (term, text))


# --- scene pieces --------------------------------------------------------------------------------

CENTRE, TOP, BOTTOM = (0.5, 0.5), (0.5, 1), (0.5, 0)
CREAM = [1, 0.95, 0.85, 1]
GOLDEN = [1, 0.84, 0.3, 1]
GREY = [0.7, 0.7, 0.75, 1]


class Ids:
    def __init__(self):
        self.next = 100

    def new(self):
        self.next += 1
        return self.next


def rect(anchor, pivot, position, size):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def stretch(inset=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [-2 * inset, -2 * inset]}


def image(sprite=None, color=(1, 1, 1, 1), raycast=False, cid=None):
    c = {"type": "UIImage", "color": list(color), "raycastTarget": raycast}
    if sprite:
        c["sprite"] = "Sprites/FrontEnd/%s.png" % sprite
    if cid is not None:
        c["id"] = cid
    return c


def label(alignment="Center", color=CREAM, value="", cid=None, wrap=False):
    c = {"type": "TextLabel", "text": value, "alignment": alignment, "wordWrap": wrap, "color": list(color)}
    if cid is not None:
        c["id"] = cid
    return c


def localize(term):
    return {"type": "Localize", "term": term}


def look():
    """A button shows a gold tint while it holds the focus."""
    return {"transition": "ColorTint",
            "colors": {"normalColor": [1, 1, 1, 1], "highlightedColor": [1, 0.9, 0.6, 1],
                       "pressedColor": [1, 0.84, 0.3, 1], "selectedColor": [1, 0.84, 0.3, 1],
                       "disabledColor": [0.6, 0.6, 0.6, 1], "fadeDuration": 0}}


def button(name, ids, term, position, size=(72, 16), anchor=CENTRE, extra=None, active=True):
    image_id = ids.new()
    c = {"type": "Button", "targetGraphic": image_id, "navigation": {"mode": "Automatic"}}
    c.update(look())
    c.update(extra or {})
    o = {"name": name, "components": [rect(anchor, CENTRE, position, size),
                                      image("Button", raycast=True, cid=image_id), c],
         "children": [{"name": "Label", "components": [stretch(), label(), localize(term)]}]}
    if not active:
        o["active"] = False
    return o


def common():
    return [
        {"name": "EventController", "components": [{"type": "SimpleEventController"}]},
        {"name": "GlobalUpdate", "components": [{"type": "GlobalUpdate"}]},
        {"name": "LocalizationParameters", "components": [{"type": "GlobalLocalizationParameters"}]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        make_luts.resource_initializer(),
    ]


def camera(start_closed):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
            "components": [{"type": "Camera", "backgroundColor": [0.09, 0.07, 0.13, 1]},
                           {"type": "ScreenTransition", "style": "Fade", "startClosed": start_closed},
                           {"type": "CameraController"}]}


def backdrop_object():
    return {"name": "Backdrop", "components": [stretch(), image("Backdrop")]}


# --- the first screens ---------------------------------------------------------------------------

def initial_screen():
    ids = Ids()
    cell_image = ids.new()
    presenter_label = ids.new()
    cell_look = {"type": "Button", "targetGraphic": cell_image, "navigation": {"mode": "Automatic"}}
    cell_look.update(look())
    language = {
        "name": "LanguagePanel",
        "components": [stretch(), {"type": "CanvasGroup"},
                       {"type": "LanguageSelectionController", "canvasGroup": "Canvas/LanguagePanel",
                        "fadeTime": 0.8, "languagesParent": "Canvas/LanguagePanel/Cells",
                        "flagCell": "Canvas/LanguagePanel/CellTemplate",
                        "okButton": "Canvas/LanguagePanel/OK",
                        "languageData": [{"code": c, "translation": n} for c, n in LANGUAGES]}],
        "children": [
            {"name": "Title", "components": [rect(TOP, TOP, (0, -24), (200, 16)), label(color=GOLDEN),
                                             localize("ui/language/title")]},
            {"name": "Cells", "components": [
                rect(CENTRE, CENTRE, (0, 8), (160, 60)),
                {"type": "VerticalLayoutGroup", "spacing": 4, "childControlWidth": True,
                 "childControlHeight": False, "childForceExpandWidth": True, "childForceExpandHeight": False}]},
            # The cell that the panel copies once per language; its text presenter is copied
            # into each cell.
            {"name": "CellTemplate", "active": False,
             "components": [rect(CENTRE, CENTRE, (0, 0), (160, 18)), image("Button", raycast=True, cid=cell_image),
                            cell_look, {"type": "FlagCellController",
                                        "textPresenterPrefab": "Canvas/LanguagePanel/CellTemplate/Presenter"}],
             "children": [{"name": "Presenter", "active": False, "components": [
                 stretch(), label(cid=presenter_label),
                 {"type": "TextLanguageSelectionController", "text": presenter_label}]}]},
            button("OK", ids, "ui/language/ok", (0, -56)),
        ]}
    screamers = {
        "name": "ScreamerPanel",
        "components": [stretch(), {"type": "ScreamerWarningTextController"},
                       {"type": "NarrationOptionLauncher", "narrationText": "ui/firstscreens/screamers",
                        "options": [
                            {"textKey": "ui/narration/yes",
                             "onSubmit": {"calls": [{"target": "Canvas/ScreamerPanel", "method": "ActivateScreamers"}]}},
                            {"textKey": "ui/narration/no",
                             "onSubmit": {"calls": [{"target": "Canvas/ScreamerPanel", "method": "DeactivateScreamers"}]}}]}]}
    saving = {
        "name": "SavingPanel", "active": False,
        "components": [stretch(), {"type": "CanvasGroup"}, {"type": "SavingWarningTextController",
                                                            "fadingTime": 0.5, "stayTime": 2}],
        "children": [{"name": "Text", "components": [rect(CENTRE, CENTRE, (0, 0), (300, 64)),
                                                     label(wrap=True), localize("ui/firstscreens/saving")]}]}
    canvas = {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasRaycaster"}],
              "children": [backdrop_object(), language, screamers, saving]}
    director = {"name": "InitialScreenDirector", "components": [{
        "type": "InitialScreenDirector", "transition": "Main Camera",
        "panels": [{"state": "LangSelect", "panel": "Canvas/LanguagePanel"},
                   {"state": "ScreamersPreventSelection", "panel": "Canvas/ScreamerPanel"},
                   {"state": "SavingWarning", "panel": "Canvas/SavingPanel"}]}]}
    objects = common() + [
        {"name": "OptionsLoader", "components": [{"type": "OptionsLoader"}]},
        {"name": "FirstTimeFunnel", "components": [{"type": "FTUXController"}]},
        camera(True), canvas, {"template": "UI/NarrationBox", "name": "NarrationCanvas"}, director]
    return {"objects": objects}


# --- the title -----------------------------------------------------------------------------------

def slot(name, ids, index, saveable):
    image_id, number, progress, date, new = ids.new(), ids.new(), ids.new(), ids.new(), ids.new()
    c = {"type": "Button", "targetGraphic": image_id, "navigation": {"mode": "Automatic"}}
    c.update(look())
    column, row = index % 2, index // 2
    position = (-SLOT_W / 2 - 2 + column * (SLOT_W + 4), -row * (SLOT_H + 2))
    controller = {"type": "SaveSlotController", "slotNumberText": number, "progressText": progress,
                  "dateText": date, "newLabel": new, "button": "Canvas/Controls/SavePanel/" +
                  ("Slots/" if saveable else "") + name,
                  "newGameLabel": "ui/title/newgame", "noSaveLabel": "ui/title/nosave",
                  "maxCharactersName": 10, "isSaveableSlot": saveable, "dateFontSize": 16,
                  "vibrationIntensityCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}
    new_label = {"name": "New", "active": not saveable,
                 "components": [stretch(), label(color=GOLDEN, cid=new)]}
    if not saveable:
        new_label["components"].append(localize("ui/title/nosave"))
    return {"name": name, "components": [rect(TOP, TOP, position, (SLOT_W, SLOT_H)),
                                         image("Slot", raycast=True, cid=image_id), c, controller,
                                         {"type": "FTUXComponent", "eventType": "StartGame"}],
            "children": [
                # The first child shakes while the slot is being erased.
                {"name": "Content", "components": [stretch()], "children": [
                    {"name": "Number", "components": [rect((0, 1), (0, 1), (4, -1), (90, 16)),
                                                      label("Left", cid=number)]},
                    {"name": "Progress", "components": [rect((0, 0), (0, 0), (4, 0), (60, 16)),
                                                        label("Left", color=GOLDEN, cid=progress)]},
                    {"name": "Date", "components": [rect((1, 0.5), (1, 0.5), (-4, 0), (84, 32)),
                                                    label("Right", color=GREY, cid=date)]},
                    new_label,
                ]}]}


def title_scene():
    ids = Ids()
    slots = [slot("Slot %d" % (i + 1), ids, i, True) for i in range(SLOTS)]
    extra = slot("Slot Without Save", ids, SLOTS, False)
    panel = {
        "name": "SavePanel",
        # Below the screen until the prompt is accepted.
        "components": [rect(CENTRE, CENTRE, (0, -200), (320, 170)),
                       {"type": "TweenAnimation", "animationType": "AnchorPosition", "endValue": [0, 4],
                        "duration": 0.35, "ease": "OutQuad", "autoPlay": False}],
        "children": [
            {"name": "Slots", "components": [rect(TOP, TOP, (0, 0), (320, 170)),
                                             {"type": "SavePanelController",
                                              "slotWithoutSave": "Canvas/Controls/SavePanel/Slot Without Save",
                                              "heroToolButton": "Canvas/Controls/SavePanel/Hero Tool"}],
             "children": slots},
            extra,
            button("Hero Tool", ids, "ui/title/herotool", (120, -80), active=False),
        ]}
    logo_object = {"name": "Logo", "components": [
        rect(CENTRE, CENTRE, (0, 30), (LOGO_W, LOGO_H)), image("Logo"),
        {"type": "TweenAnimation", "animationType": "AnchorPosition", "endValue": [0, 140],
         "duration": 0.35, "ease": "InQuad", "autoPlay": False}]}
    prompt = {"name": "PressStart", "active": False, "components": [rect(CENTRE, CENTRE, (0, -30), (200, 16))],
              "children": [button("Press Start Button", ids, "ui/title/pressstart", (0, 0), size=(120, 16))]}
    options = button("Options", ids, "ui/title/options", (-4 - 36, 4 + 8), anchor=(1, 0))
    controls = {"name": "Controls", "components": [stretch(), {"type": "CanvasGroup"}],
                "children": [logo_object, prompt, panel, options]}
    popup_ids = ids
    popup = {"name": "Quit Popup", "components": [
        rect(CENTRE, CENTRE, (0, 0), (200, 80)), {"type": "CanvasGroup", "alpha": 0, "interactable": False,
                                                   "blocksRaycasts": False},
        {"type": "TweenAnimation", "animationType": "Fade", "endFloat": 1, "duration": 0.2,
         "autoPlay": False},
        image("Panel"),
        {"type": "PopupPanel", "cancelButton": "Canvas/Quit Popup/Cancel", "acceptButton": "Canvas/Quit Popup/Accept",
         "acceptText": "Canvas/Quit Popup/Accept/Label", "cancelText": "Canvas/Quit Popup/Cancel/Label",
         "description": "Canvas/Quit Popup/Description"}],
        "children": [
            {"name": "Description", "components": [rect(TOP, TOP, (0, -12), (190, 32)), label(wrap=True),
                                                   localize("ui/title/quit")]},
            button("Accept", popup_ids, "ui/title/quit/yes", (-44, -20)),
            button("Cancel", popup_ids, "ui/title/quit/no", (44, -20)),
        ]}
    version = {"name": "Version", "components": [rect((0, 0), (0, 0), (4, 2), (80, 16)), label("Left", color=GREY),
                                                 {"type": "TitleVersionDisplay"}]}
    fader = {"name": "Fader", "components": [stretch(), image(color=(0, 0, 0, 1))]}
    canvas = {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasRaycaster"}],
              "children": [backdrop_object(), controls, version, popup, fader]}
    director = {"name": "TitleDirector", "components": [{"type": "AudioSource"}, {
        "type": "TitleDirector", "fader": "Canvas/Fader", "optionsButton": "Canvas/Controls/Options",
        "PressStartButton": "Canvas/Controls/PressStart/Press Start Button", "canvasGroup": "Canvas/Controls",
        "pressStart": "Canvas/Controls/PressStart", "logoTween": "Canvas/Controls/Logo",
        "savePanelTween": "Canvas/Controls/SavePanel",
        "saveSlots": ["Canvas/Controls/SavePanel/Slots/" + s["name"] for s in slots] +
                     ["Canvas/Controls/SavePanel/Slot Without Save"],
        "popupExit": "Canvas/Quit Popup", "description": "ui/title/quit", "acceptLabel": "ui/title/quit/yes",
        "cancelLabel": "ui/title/quit/no"}]}
    return {"objects": audio_clips.give_sounds(common() + [camera(False), canvas, director, audio_clips.music_object("Title")],
                                               *SOUND_IDS)}


# The ids of the sources given to the title's sound-playing objects.
SOUND_IDS = (9401, 9499)


# --- the loading screen --------------------------------------------------------------------------

def loading_scene():
    time_id, share_id = 301, 302
    screen = {"name": "Screen", "components": [stretch(), {"type": "CanvasGroup", "alpha": 0}],
              "children": [
                  backdrop_object(),
                  {"name": "Time", "components": [rect(CENTRE, CENTRE, (0, 16), (300, 16)),
                                                  label(color=GOLDEN, cid=time_id)]},
                  {"name": "Players", "components": [rect(CENTRE, CENTRE, (0, -8), (300, 32)),
                                                     label(wrap=True, cid=share_id)]},
              ]}
    canvas = {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
              "children": [screen]}
    director = {"name": "LoadingDirector", "components": [
        {"type": "LoadingScreen", "scene": "Gameplay", "fader": "Canvas/Screen", "fadeDuration": 0.5,
         "baseDelay": 5, "startOnAwake": False, "changeSceneWhenLoaded": True},
        {"type": "LoadingDirector", "minimumLoadTime": 5,
         # A short wait while the story is new, the whole minimum once a hundred points are in.
         "loadingDelayProgression": {"keys": [{"time": 0, "value": 0.4}, {"time": 1, "value": 1}]}},
        {"type": "FTUXComponent", "eventType": "LoadingScreenLoaded"},
        {"type": "LoadingInformationController", "timeInLastRun": time_id,
         "playersEndingsUnlockedPercentage": share_id, "percentageColor": [1, 0.84, 0.3, 1],
         "endingRepeatedTimeKey": "ui/loading/repeated", "playersPercentageKey": "ui/loading/players",
         "timePassedKey": "ui/loading/timepassed", "yearsLaterKey": "ui/loading/years",
         "monthsLaterKey": "ui/loading/months", "weeksLaterKey": "ui/loading/weeks",
         "daysLaterKey": "ui/loading/days", "noDaysKey": "ui/loading/nodays"}]}
    return {"objects": common() + [camera(False), canvas, director]}


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")


LOGO_W, LOGO_H = logo()[0], logo()[1]


def main():
    draw_art()
    write_texts()
    write_json(os.path.join(ROOT, "Scenes", "InitialScreen.json"), initial_screen())
    write_json(os.path.join(ROOT, "Scenes", "Title.json"), title_scene())
    write_json(os.path.join(ROOT, "Scenes", "Loading.json"), loading_scene())


if __name__ == "__main__":
    main()
