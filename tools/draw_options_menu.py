#!/usr/bin/env python3
"""Draws the options menu's art and writes its object template and texts.

Only the standard library is used, and running it again gives the same files. It writes:

- data/Sprites/Options/*.png: the panel, the tabs (shown and not), the arrows, the row
  highlight, the apply button and the gamepad's face buttons;
- data/Architecture/Options/Options.json: the menu the options service builds on the global
  canvas: a dimmed background and a panel with four tabs (general, game, controls and, last, the
  streamer tab, shown only where a streaming service is available), each a column of rows, and
  the apply button that closes it;
- data/Localization/Options/<code>.txt: the menu's texts in each language of the game.

The canvas is the game picture, 320 x 180 pixels, y up from the bottom left; the panel fills
it but for a border of a few pixels, and every text is Unifont at 16 pixels, one row each.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_test_level_art import NONE, hexc, write_png  # noqa: E402
import content  # noqa: E402
import make_luts  # noqa: E402

ROOT = content.OUT
ART = os.path.join(ROOT, "Sprites", "Options")

PANEL_W, PANEL_H = 312, 176
ROW_W, ROW_H = 296, 16
TAB_W, TAB_H = 74, 16
ROWS_TOP = -22  # the first row's top edge below the panel's top

INK = hexc(0x1B1226)
FRAME = hexc(0x5C4A7A)
FRAME_LIGHT = hexc(0x9C84C4)
FILL = hexc(0x2C2040)
TAB_OFF = hexc(0x3A2C52)
GOLD = hexc(0xFFD34A)
WHITE = hexc(0xFFFFFF)
PAD_GREEN = hexc(0x5ACB6A)
PAD_RED = hexc(0xE8504A)
PAD_BLUE = hexc(0x4FA6F0)
PAD_YELLOW = hexc(0xF0D04A)


# --- art -----------------------------------------------------------------------------------------

def framed(width, height, fill, frame, light=None):
    """A box with a one-pixel dark outline, a frame line inside it and rounded corners."""
    def px(x, y):
        corner = (x in (0, width - 1)) and (y in (0, height - 1))
        if corner:
            return NONE
        if x in (0, width - 1) or y in (0, height - 1):
            return INK
        if x in (1, width - 2) or y in (1, height - 2):
            return light if light and y == 1 else frame
        return fill
    return px


def tab(active):
    def px(x, y):
        if y == TAB_H - 1:
            return NONE if active else INK
        if (x in (0, TAB_W - 1)) and y == 0:
            return NONE
        if x in (0, TAB_W - 1) or y == 0:
            return INK
        if active:
            return FRAME_LIGHT if y == 1 else FILL
        return FRAME if y == 1 else TAB_OFF
    return px


def arrow(pointing_right):
    # 5 wide, 7 high, pointing left or right
    def px(x, y):
        reach = 3 - abs(y - 3)
        i = x if pointing_right else 4 - x
        return GOLD if i <= reach + 1 and i <= 4 and reach >= 0 else NONE
    return px


def highlight(x, y):
    return WHITE if 0 < x < ROW_W - 1 else NONE


def face_buttons(x, y):
    # four round buttons in a diamond, 30 x 30: top yellow, right red, left blue, bottom green
    for cx, cy, colour in ((15, 5, PAD_YELLOW), (25, 15, PAD_RED), (5, 15, PAD_BLUE), (15, 25, PAD_GREEN)):
        dx, dy = x + 0.5 - cx, y + 0.5 - cy
        d = dx * dx + dy * dy
        if d <= 16:
            return colour if d <= 9 else INK
    return NONE


def draw_art():
    write_png(ART, "Panel", PANEL_W, PANEL_H, framed(PANEL_W, PANEL_H, FILL, FRAME, FRAME_LIGHT))
    write_png(ART, "TabActive", TAB_W, TAB_H, tab(True))
    write_png(ART, "TabInactive", TAB_W, TAB_H, tab(False))
    write_png(ART, "ArrowLeft", 5, 7, arrow(False))
    write_png(ART, "ArrowRight", 5, 7, arrow(True))
    write_png(ART, "RowHighlight", ROW_W, ROW_H, highlight)
    write_png(ART, "Button", 64, 16, framed(64, 16, TAB_OFF, FRAME, FRAME_LIGHT))
    write_png(ART, "FaceButtons", 30, 30, face_buttons)


# --- texts ---------------------------------------------------------------------------------------

TEXTS = {
    "en": {
        "ui/options/tab/general": "General",
        "ui/options/tab/game": "Game",
        "ui/options/tab/controls": "Controls",
        "ui/options/apply": "Apply",
        "ui/options/fullscreen": "Full screen",
        "ui/options/vsync": "Vertical sync",
        "ui/options/resolution": "Resolution",
        "ui/options/mastervolume": "Volume",
        "ui/options/musicvolume": "Music",
        "ui/options/fxvolume": "Effects",
        "ui/options/language": "Language",
        "ui/options/textspeed": "Text speed",
        "ui/options/screamers": "Jump scares",
        "ui/options/palette": "Palette",
        "ui/options/heroname": "Hero",
        "ui/options/princessname": "Princess",
        "ui/options/villainname": "Villain",
        "ui/options/keyboard": "Keyboard",
        "ui/options/gamepad": "Gamepad",
        "ui/options/invertx": "Invert X axis",
        "ui/options/inverty": "Invert Y axis",
        "ui/options/on": "On",
        "ui/options/off": "Off",
        "ui/options/allowed": "Allowed",
        "ui/options/notallowed": "Not allowed",
        "ui/options/slow": "Slow",
        "ui/options/normal": "Normal",
        "ui/options/fast": "Fast",
        "ui/options/palette/default": "Default",
        "ui/options/palette/greenboy": "Green Boy",
        "ui/options/palette/spectre": "Spectre",
        "ui/options/palette/outline": "Outline",
        "ui/options/palette/pala8": "Eight",
        "ui/options/palette/upwell": "Upwell",
        "ui/options/controls/jump": "Jump",
        "ui/options/controls/action": "Action",
        "ui/options/controls/shoot": "Action",
        "ui/options/controls/": "-",
        "ui/options/tab/streamer": "Streamer",
        "ui/options/streamer/enabled": "Streamer mode",
        "ui/options/streamer/subscribers": "Subscribers only",
        "ui/options/streamer/herorepeat": "Repeat winners",
        "ui/options/streamer/raffle": "Raffle",
        "ui/options/streamer/raffle/random": "Random",
        "ui/options/streamer/raffle/first": "First",
        "ui/options/streamer/raffle/currency": "Currency",
        "ui/options/streamer/randomskin": "Random skin",
        "ui/options/streamer/switchui": "Streamer layout",
        "ui/options/streamer/channel": "Channel",
        "ui/options/streamer/chathero": "Chat hero",
        "general/language": "English",
    },
    "es": {
        "ui/options/tab/general": "General",
        "ui/options/tab/game": "Juego",
        "ui/options/tab/controls": "Controles",
        "ui/options/apply": "Aplicar",
        "ui/options/fullscreen": "Pantalla completa",
        "ui/options/vsync": "Sincron. vertical",
        "ui/options/resolution": "Resolución",
        "ui/options/mastervolume": "Volumen",
        "ui/options/musicvolume": "Música",
        "ui/options/fxvolume": "Efectos",
        "ui/options/language": "Idioma",
        "ui/options/textspeed": "Velocidad texto",
        "ui/options/screamers": "Sustos",
        "ui/options/palette": "Paleta",
        "ui/options/heroname": "Héroe",
        "ui/options/princessname": "Princesa",
        "ui/options/villainname": "Villano",
        "ui/options/keyboard": "Teclado",
        "ui/options/gamepad": "Mando",
        "ui/options/invertx": "Invertir eje X",
        "ui/options/inverty": "Invertir eje Y",
        "ui/options/on": "Sí",
        "ui/options/off": "No",
        "ui/options/allowed": "Permitidos",
        "ui/options/notallowed": "No permitidos",
        "ui/options/slow": "Lenta",
        "ui/options/normal": "Normal",
        "ui/options/fast": "Rápida",
        "ui/options/palette/default": "Normal",
        "ui/options/palette/greenboy": "Chico verde",
        "ui/options/palette/spectre": "Espectro",
        "ui/options/palette/outline": "Contorno",
        "ui/options/palette/pala8": "Ocho",
        "ui/options/palette/upwell": "Brote",
        "ui/options/controls/jump": "Saltar",
        "ui/options/controls/action": "Acción",
        "ui/options/controls/shoot": "Acción",
        "ui/options/controls/": "-",
        "ui/options/tab/streamer": "Directo",
        "ui/options/streamer/enabled": "Modo directo",
        "ui/options/streamer/subscribers": "Solo suscriptores",
        "ui/options/streamer/herorepeat": "Repetir ganador",
        "ui/options/streamer/raffle": "Sorteo",
        "ui/options/streamer/raffle/random": "Al azar",
        "ui/options/streamer/raffle/first": "El primero",
        "ui/options/streamer/raffle/currency": "Por puntos",
        "ui/options/streamer/randomskin": "Aspecto al azar",
        "ui/options/streamer/switchui": "Vista directo",
        "ui/options/streamer/channel": "Canal",
        "ui/options/streamer/chathero": "Héroe del chat",
        "general/language": "Español",
    },
}

NAMES = {"en": "English", "es": "Spanish"}


def write_texts():
    folder = os.path.join(ROOT, "Localization", "Options")
    os.makedirs(folder, exist_ok=True)
    for code, table in TEXTS.items():
        with open(os.path.join(folder, code + ".txt"), "w", encoding="utf-8") as f:
            f.write("# %s texts of the options menu, made by tools/draw_options_menu.py.\n" % NAMES[code])
            for term, text in table.items():
                f.write("%s = %s\n" % (term, text))


# --- the template --------------------------------------------------------------------------------

TOP_LEFT, TOP, CENTRE, BOTTOM_RIGHT, LEFT = (0, 1), (0.5, 1), (0.5, 0.5), (1, 0), (0, 0.5)
YELLOW = [1, 0.92, 0.016, 1]


class Ids:
    def __init__(self):
        self.next = 100

    def new(self):
        self.next += 1
        return self.next


IDS = Ids()


def rect(anchor, pivot, position, size):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(position), "sizeDelta": list(size)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
            "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}


def image(sprite=None, color=(1, 1, 1, 1), raycast=False, cid=None):
    c = {"type": "UIImage", "color": list(color), "raycastTarget": raycast}
    if sprite:
        c["sprite"] = "Sprites/Options/%s.png" % sprite
    if cid is not None:
        c["id"] = cid
    return c


def label(alignment="Left", color=(1, 1, 1, 1), value="", cid=None):
    c = {"type": "TextLabel", "text": value, "alignment": alignment, "wordWrap": False, "color": list(color)}
    if cid is not None:
        c["id"] = cid
    return c


def localize(term, cid=None, enabled=True):
    c = {"type": "Localize", "term": term}
    if cid is not None:
        c["id"] = cid
    if not enabled:
        c["enabled"] = False
    return c


def row_look():
    """A row shows a faint band while it holds the focus (its label turns yellow too)."""
    return {"transition": "ColorTint",
            "colors": {"normalColor": [1, 1, 1, 0], "highlightedColor": [1, 1, 1, 0.6],
                       "pressedColor": [1, 1, 1, 1], "selectedColor": [1, 1, 1, 1],
                       "disabledColor": [1, 1, 1, 0], "fadeDuration": 0}}


def arrow_button(name, sprite, x, cid, image_id):
    return {"name": name, "active": False, "components": [
        rect(LEFT, CENTRE, (x, 0), (9, 14)),
        {"type": "UIImage", "sprite": "Sprites/Options/%s.png" % sprite, "color": [1, 1, 1, 1],
         "raycastTarget": True, "preserveAspect": True, "id": image_id},
        {"type": "Button", "id": cid, "targetGraphic": image_id, "navigation": {"mode": "None"},
         "colors": {"highlightedColor": [1, 1, 1, 1], "selectedColor": [1, 1, 1, 1]}}]}


def element(term=None, text=None, **values):
    e = {}
    if term:
        e["localizedText"] = term
    if text:
        e["text"] = text
    e.update(values)
    return e


def list_row(name, term, row_type, index, elements=None, extra=None, children=None):
    """A row that steps through elements: its label on the left, the value between two arrows
    on the right."""
    rid = IDS.new()
    image_id, label_id, value_id = IDS.new(), IDS.new(), IDS.new()
    left_id, left_image, right_id, right_image = IDS.new(), IDS.new(), IDS.new(), IDS.new()
    c = {"type": row_type, "id": rid, "targetGraphic": image_id, "navigation": {"mode": "Vertical"},
         "left": left_id, "right": right_id, "optionText": label_id, "optionSelectedText": value_id}
    c.update(row_look())
    if elements is not None:
        c["elements"] = elements
    c.update(extra or {})
    value = {"name": "Value", "components": [rect(LEFT, LEFT, (160, 0), (120, ROW_H)),
                                               label("Center", cid=value_id), localize("", enabled=False)]}
    row = {"name": name, "components": [
        rect(TOP, TOP, (0, ROWS_TOP - index * ROW_H), (ROW_W, ROW_H)),
        image("RowHighlight", (0.6, 0.5, 0.9, 0.35), raycast=True, cid=image_id), c],
        "children": [
            {"name": "Label", "components": [rect(LEFT, LEFT, (6, 0), (150, ROW_H)), label(cid=label_id),
                                             localize(term)]},
            arrow_button("Left", "ArrowLeft", 152, left_id, left_image),
            value,
            arrow_button("Right", "ArrowRight", 282, right_id, right_image),
        ] + (children or [])}
    return rid, row


def on_off(on="ui/options/on", off="ui/options/off"):
    return [element(off, boolValue=False), element(on, boolValue=True)]


def input_row(name, term, index, limit=16):
    rid = IDS.new()
    image_id, label_id, field_id, text_id = IDS.new(), IDS.new(), IDS.new(), IDS.new()
    c = {"type": "OptionInputParam", "id": rid, "targetGraphic": image_id, "navigation": {"mode": "Vertical"},
         "input": field_id, "text": label_id}
    c.update(row_look())
    row = {"name": name, "components": [
        rect(TOP, TOP, (0, ROWS_TOP - index * ROW_H), (ROW_W, ROW_H)),
        image("RowHighlight", (0.6, 0.5, 0.9, 0.35), raycast=True, cid=image_id), c],
        "children": [
            {"name": "Label", "components": [rect(LEFT, LEFT, (6, 0), (150, ROW_H)), label(cid=label_id),
                                             localize(term)]},
            {"name": "Field", "components": [
                rect(LEFT, LEFT, (160, 0), (130, ROW_H)),
                {"type": "UIImage", "color": [0, 0, 0, 0.35], "raycastTarget": True},
                {"type": "InputField", "id": field_id, "characterLimit": limit, "textComponent": text_id,
                 "navigation": {"mode": "None"}, "caretColor": YELLOW}],
             "children": [{"name": "Text", "components": [rect(LEFT, LEFT, (4, 0), (124, ROW_H)),
                                                          label(color=(1, 0.92, 0.6, 1), cid=text_id)]}]},
        ]}
    return rid, row


def tab_element(name, term, index, content_id, extra=None):
    tid = IDS.new()
    label_id = IDS.new()
    components = [rect(TOP_LEFT, TOP_LEFT, (4 + index * (TAB_W + 2), 0), (TAB_W, TAB_H)),
                  image("TabInactive", raycast=True),
                  {"type": "OptionTabElement", "id": tid, "text": label_id, "transition": "None",
                   "navigation": {"mode": "Automatic"}},
                  {"type": "OptionTabContent", "tabContent": content_id}]
    components += extra or []
    return tid, {"name": name, "components": components, "children": [
        {"name": "Label", "components": [stretch(), label("Center", cid=label_id), localize(term)]}]}


def content(name, cid, rows):
    return {"name": name, "id": cid, "components": [stretch()], "children": rows}


def template():
    refs = {}
    # General.
    general = []
    for key, row_name, term, row_type, elements, extra in [
        ("fullScreen", "Full Screen", "ui/options/fullscreen", "OptionSelectable", on_off(), None),
        ("vSync", "Vertical Sync", "ui/options/vsync", "OptionSelectable", on_off(), None),
        ("resolution", "Resolution", "ui/options/resolution", "ResolutionOptionSelectable", None, None),
        ("masterVolume", "Volume", "ui/options/mastervolume", "OptionNumberLevels", None,
         {"levelsData": "Architecture/Options/MasterVolumeLevels"}),
        ("musicVolume", "Music", "ui/options/musicvolume", "OptionNumberLevels", None,
         {"levelsData": "Architecture/Options/MusicVolumeLevels"}),
        ("FXVolume", "Effects", "ui/options/fxvolume", "OptionNumberLevels", None,
         {"levelsData": "Architecture/Options/FXVolumeLevels"}),
        ("language", "Language", "ui/options/language", "LanguageSelectable", None,
         {"languageKey": "general/language"}),
    ]:
        rid, row = list_row(row_name, term, row_type, len(general), elements, extra)
        refs[key] = rid
        general.append(row)
    # Game.
    game = []
    rid, row = list_row("Text Speed", "ui/options/textspeed", "OptionSelectable", 0, [
        element("ui/options/slow", floatValue=0.8), element("ui/options/normal", floatValue=1.2),
        element("ui/options/fast", floatValue=2.0)])
    refs["textSpeed"] = rid
    game.append(row)
    rid, row = list_row("Jump Scares", "ui/options/screamers", "OptionSelectable", 1,
                        on_off("ui/options/allowed", "ui/options/notallowed"))
    refs["screamersAllowed"] = rid
    game.append(row)
    rid, row = list_row("Palette", "ui/options/palette", "OptionUnlockable", 2, children=[
        {"name": "Palettes", "components": [{"type": "OptionUnlockableData", "data": [
            {"type": "PaletteUnlockable", "descriptionKey": "ui/options/palette/default", "value": "None"}] + [
            # The palettes a character's death unlocks (tools/make_luts.py ties each to its milestone).
            {"type": "PaletteUnlockable", "descriptionKey": "ui/options/palette/" + name.lower(), "value": milestone}
            for name, _, milestone, _ in make_luts.PALETTES]}]}])
    refs["palette"] = rid
    game.append(row)
    for key, row_name, term in [("heroName", "Hero Name", "ui/options/heroname"),
                                ("princessName", "Princess Name", "ui/options/princessname"),
                                ("villainName", "Villain Name", "ui/options/villainname")]:
        rid, row = input_row(row_name, term, len(game))
        refs[key] = rid
        game.append(row)
    # Controls.
    controls = []
    for key, row_name, term, elements in [
        ("keyboardControlType", "Keyboard", "ui/options/keyboard",
         [element(text=n, intValue=i) for i, n in enumerate(["Z X", "W X", "V X", "W A S D", "Z Y"])]),
        ("joystickControlType", "Gamepad", "ui/options/gamepad",
         [element(text="Type " + n, intValue=i) for i, n in enumerate("ABCD")]),
        ("invertXAxis", "Invert X", "ui/options/invertx", on_off()),
        ("invertYAxis", "Invert Y", "ui/options/inverty", on_off()),
    ]:
        rid, row = list_row(row_name, term, "OptionSelectable", len(controls), elements)
        refs[key] = rid
        controls.append(row)
    face = {}
    face_labels = []
    for side, anchor_pos, alignment in [("top", (0, 17), "Center"), ("right", (56, 0), "Left"),
                                        ("left", (-56, 0), "Right"), ("bottom", (0, -17), "Center")]:
        lid = IDS.new()
        face[side + "Button"] = lid
        face_labels.append({"name": side.capitalize(), "components": [
            rect(CENTRE, CENTRE, anchor_pos, (80, 16)), label(alignment, (1, 0.92, 0.6, 1)),
            localize("ui/options/controls/jump", cid=lid)]})
    layout_view = {"name": "Face Buttons", "components": [
        rect(TOP, TOP, (0, ROWS_TOP - 4 * ROW_H - 6), (30, 30)), image("FaceButtons"),
        dict({"type": "ControllerButtonLayoutView"}, **face)], "children": face_labels}
    controls.append(layout_view)

    # Streamer: its rows and, below them, the line that tells how the connection went.
    streamer = []
    for key, row_name, term, elements in [
        ("twitchEnabled", "Streamer Mode", "ui/options/streamer/enabled", on_off()),
        ("subscribersOnly", "Subscribers Only", "ui/options/streamer/subscribers", on_off()),
        ("heroRepeat", "Repeat Winners", "ui/options/streamer/herorepeat", on_off()),
        ("raffleMode", "Raffle", "ui/options/streamer/raffle",
         [element("ui/options/streamer/raffle/" + n, intValue=i) for i, n in enumerate(["random", "first", "currency"])]),
        ("randomSkin", "Random Skin", "ui/options/streamer/randomskin", on_off()),
        ("switchUI", "Streamer Layout", "ui/options/streamer/switchui", on_off()),
    ]:
        rid, row = list_row(row_name, term, "OptionSelectable", len(streamer), elements)
        refs[key] = rid
        streamer.append(row)
    for key, row_name, term, limit in [("twitchChannel", "Channel", "ui/options/streamer/channel", 64),
                                       ("chatHero", "Chat Hero", "ui/options/streamer/chathero", 25)]:
        rid, row = input_row(row_name, term, len(streamer), limit)
        refs[key] = rid
        streamer.append(row)
    # Beside the apply button: a line of the panel's width less the button's.
    log_id = IDS.new()
    streamer.append({"name": "Streamer Log", "components": [
        rect(TOP_LEFT, TOP_LEFT, (8, ROWS_TOP - len(streamer) * ROW_H - 2), (ROW_W - 72, ROW_H)),
        label(color=(1, 0.6, 0.55, 1)), localize("", cid=log_id)]})
    refs["_streamerLog"] = log_id

    general_id, game_id, controls_id, streamer_id = IDS.new(), IDS.new(), IDS.new(), IDS.new()
    tabs_id = IDS.new()
    t0, general_tab = tab_element("General", "ui/options/tab/general", 0, general_id)
    t1, game_tab = tab_element("Game", "ui/options/tab/game", 1, game_id)
    t2, controls_tab = tab_element("Controls", "ui/options/tab/controls", 2, controls_id,
                                   [{"type": "ControlsOptionsController"}])
    # Hidden unless a streaming service can be reached; last, so that the others keep their places.
    _, streamer_tab = tab_element("Streamer", "ui/options/tab/streamer", 3, streamer_id,
                                  [{"type": "TwitchTabController"}])
    strip = {"name": "Tabs", "components": [
        rect(TOP, TOP, (0, -4), (PANEL_W - 8, TAB_H)),
        {"type": "OptionTabs", "id": tabs_id, "firstSelected": 0, "transition": "None",
         "navigation": {"mode": "None"},
         "tabActiveSprite": "Sprites/Options/TabActive.png",
         "tabInactiveSprite": "Sprites/Options/TabInactive.png"}],
        "children": [general_tab, game_tab, controls_tab, streamer_tab]}

    apply_id, apply_image = IDS.new(), IDS.new()
    apply = {"name": "Apply", "components": [
        rect(BOTTOM_RIGHT, BOTTOM_RIGHT, (-6, 4), (64, 16)),
        image("Button", raycast=True, cid=apply_image),
        {"type": "OptionButtonWithTexts", "id": apply_id, "targetGraphic": apply_image,
         "navigation": {"mode": "Automatic"},
         "colors": {"normalColor": [1, 1, 1, 1], "highlightedColor": [1, 1, 1, 1],
                    "selectedColor": [1, 1, 1, 1], "pressedColor": [0.8, 0.8, 0.8, 1]},
         "colorCorrespondence": {"Normal": [1, 1, 1, 1], "Highlighted": YELLOW, "Selected": YELLOW,
                                 "Pressed": YELLOW, "Disabled": [0.5, 0.5, 0.5, 1]}}],
        "children": [{"name": "Label", "components": [stretch(), label("Center"), localize("ui/options/apply")]}]}

    panel_id, background_id = IDS.new(), IDS.new()
    panel = {"name": "Panel", "components": [
        dict(rect(CENTRE, CENTRE, (0, 0), (PANEL_W, PANEL_H)), id=panel_id), image("Panel")],
        "children": [strip,
                     content("General Rows", general_id, general),
                     content("Game Rows", game_id, game),
                     content("Controls Rows", controls_id, controls),
                     content("Streamer Rows", streamer_id, streamer),
                     apply]}
    background = {"name": "Background", "components": [stretch(), image(color=(0, 0, 0, 1), raycast=True,
                                                                         cid=background_id)]}
    controller = {"type": "OptionsController", "tabs": tabs_id, "applyButton": apply_id,
                  "containerBackground": background_id, "optionsPanel": panel_id,
                  "audioMixer": "Audio/GameMixer",
                  "masterLevelData": "Architecture/Options/MasterVolumeLevels",
                  "fxLevelData": "Architecture/Options/FXVolumeLevels",
                  "musicLevelData": "Architecture/Options/MusicVolumeLevels"}
    for key in ["fullScreen", "vSync", "resolution", "masterVolume", "musicVolume", "FXVolume", "language",
                "screamersAllowed", "textSpeed", "palette", "heroName", "princessName", "villainName",
                "invertXAxis", "invertYAxis", "keyboardControlType", "joystickControlType",
                "twitchEnabled", "subscribersOnly", "heroRepeat", "raffleMode", "randomSkin", "switchUI",
                "twitchChannel", "chatHero", "_streamerLog"]:
        controller[key] = refs[key]
    return {"name": "Options", "active": False, "components": [stretch(), controller],
            "children": [background, panel]}


# The highest level's gain in decibels: the master group may lift the mix a little, the others
# reach their group's full level.
LEVELS = {"MasterVolumeLevels": 1, "MusicVolumeLevels": 0, "FXVolumeLevels": 0}


def level_data(max_value):
    return {"type": "OptionNumberLevelsData", "maxValue": max_value, "levels": 11, "levelFactor": 1}


def main():
    draw_art()
    write_texts()
    folder = os.path.join(ROOT, "Architecture", "Options")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Options.json"), "w") as f:
        f.write(json.dumps(template(), indent=2, ensure_ascii=False) + "\n")
    for name, max_value in LEVELS.items():
        with open(os.path.join(folder, name + ".json"), "w") as f:
            f.write(json.dumps(level_data(max_value)) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
