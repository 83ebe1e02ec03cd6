"""The edition's on-screen touch controls, a canvas of the run's hero (tools/draw_gameplay_level.py
puts it on the hero), and the pictures of its adjustment panel.

- touch_controls(path): the canvas. The stick (left, right) in the bottom left corner and the
  action and jump buttons in the bottom right one, each group on its rail along the controls'
  band at the bottom of the screen; the pause button under the hearts. In adjustment mode (the
  pause menu's "Touch controls" button) each group shows a frame to drag it along its rail, and
  a panel above the band holds the band's height slider, the mode switch (band at the bottom,
  controls over the game, or none with a pad), reset and done.
- draw_pictures(root): the mode icons under data/Sprites/UI/Touch/.

The canvas is over the pause menu (60) so that the adjustment works while the game is paused,
and over the HUD (30); it is shown only on an edition with touch controls; in transparent mode
it is faint while the hero is played and more visible after a second without input.
"""
import os

import draw_test_level_art as art

SORTING_ORDER = 65
ICONS = "Sprites/UI/Touch"
MODES = ["Bottom", "Transparent", "Gamepad"]
GROUP = (56, 24)        # a group's size on the canvas (320 x 180)
INSET = 6               # from the screen's edges
BAND = 0.25             # the band's top, as a share of the screen's height (the stored default)
PANEL = [0.05, 0.04, 0.1, 0.96]
BUTTON = [0.22, 0.18, 0.32, 1]
FRAME = [1, 0.84, 0.4, 1]

TEXTS = {
    "en": {
        "ui/touch/title": "Drag the controls",
        "ui/touch/height": "Height",
        "ui/touch/reset": "Reset",
        "ui/touch/done": "Done",
    },
    "es": {
        "ui/touch/title": "Arrastra los controles",
        "ui/touch/height": "Altura",
        "ui/touch/reset": "Reiniciar",
        "ui/touch/done": "Hecho",
    },
}


def rect(anchor_min, anchor_max, pivot, position, size):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(position), "sizeDelta": list(size)}


def corner(anchor, position, size):
    return rect(anchor, anchor, anchor, position, size)


def stretch():
    return rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))


def label(name, term, anchor, position, size, color=(1, 1, 1, 1)):
    return {"name": name, "components": [
        corner(anchor, position, size),
        {"type": "TextLabel", "color": list(color), "alignment": "Center", "wordWrap": False},
        {"type": "Localize", "term": term}]}


def touch_button(name, position):
    return {"name": name, "components": [
        corner((0, 0), position, (24, 24)),
        {"type": "UIImage", "color": [1, 1, 1, 0.6]},
        {"type": "UIInputButton", "transition": "None", "navigation": {"mode": "None"}}]}


def rail(path, name, group_name, inputs, to_left):
    """A group's rail over half the band: the group (its input panel and, while adjusting, the
    frame that drags it) starts at the rail's outer end and slides inwards."""
    edge = 1 if to_left else 0
    here = path + "/Controls/Band/" + name
    group = {"name": group_name, "components": [
        rect((edge, 0), (edge, 0), (edge, 0), (0, INSET), GROUP)],
        "children": [
            dict(inputs, name="Input"),
            {"name": "Handle", "active": False, "components": [
                stretch(), {"type": "UIImage", "color": [1, 0.84, 0.4, 0.35]}, {"type": "UIDragDetector"}],
             "children": [{"name": "Frame", "components": [
                 rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 1)), {"type": "UIImage", "color": FRAME,
                                                                 "raycastTarget": False}]}]}]}
    line = {"name": "Rail", "active": False, "components": [
        rect((0, 0), (1, 0), (0.5, 0), (0, INSET - 3), (0, 1)),
        {"type": "UIImage", "color": FRAME, "raycastTarget": False}]}
    anchors = ((0.5, 0), (1, 1)) if to_left else ((0, 0), (0.5, 1))
    return {"name": name, "components": [
        rect(anchors[0], anchors[1], (edge, 0.5), (-INSET if to_left else INSET, 0), (-INSET - 2, 0)),
        {"type": "UIControlsLimits", "childWidth": GROUP[0], "toLeft": to_left,
         "childTransform": here + "/" + group_name},
        {"type": "UIControlsHorizontalAdjustment", "detector": here + "/" + group_name + "/Handle"},
        {"type": "UIControlsPanelController", "adjustPanel": here + "/" + group_name + "/Handle",
         "inputPanel": here + "/" + group_name + "/Input", "rail": here + "/Rail"}],
        "children": [line, group]}


def menu_button(name, term, position, extra, width=40):
    return {"name": name, "components": [
        corner((0.5, 0), position, (width, 13)), {"type": "UIImage", "color": BUTTON},
        {"type": "Button"}] + extra,
        "children": [{"name": "Label", "components": [
            stretch(), {"type": "TextLabel", "color": [1, 1, 1, 1], "alignment": "Center", "wordWrap": False},
            {"type": "Localize", "term": term}]}]}


def adjust_panel(path):
    """Over the game while adjusting, from the band's top (in bottom mode) to the screen's top."""
    here = path + "/Controls/Adjust"
    slider = {"name": "Height", "components": [
        corner((0.5, 0), (-24, 41), (80, 7)), {"type": "UIImage", "color": [0.3, 0.3, 0.35, 1]},
        {"type": "Slider", "fillRect": here + "/Height/Fill", "handleRect": here + "/Height/Handle",
         "minValue": 0.1, "maxValue": 0.41, "value": BAND}],
        "children": [
            {"name": "Fill", "components": [rect((0, 0), (1, 1), (0, 0.5), (0, 0), (0, 0)),
                                            {"type": "UIImage", "color": [0.55, 0.45, 0.75, 1],
                                             "raycastTarget": False}]},
            {"name": "Handle", "components": [rect((0, 0), (0, 1), (0.5, 0.5), (0, 0), (4, 4)),
                                              {"type": "UIImage", "color": FRAME}]}]}
    modes = [{"mode": m, "sprite": {"image": "%s/Mode%s.png" % (ICONS, m), "pivot": [0.5, 0.5]}} for m in MODES]
    mode = {"name": "Mode", "components": [
        corner((0.5, 0), (42, 38), (16, 13)), {"type": "UIImage", "color": BUTTON}, {"type": "Button"},
        {"type": "UIInputAdjustmentModeSwitcher", "image": here + "/Mode/Icon", "modes": modes}],
        "children": [{"name": "Icon", "components": [
            rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (12, 9)),
            {"type": "UIImage", "raycastTarget": False}]}]}
    return {"name": "Adjust", "active": False, "components": [
        rect((0, BAND), (1, 1), (0.5, 0.5), (0, 0), (0, 0)),
        {"type": "UIImage", "color": PANEL, "raycastTarget": False},
        # Read in full however faint the controls are in transparent mode.
        {"type": "CanvasGroup", "ignoreParentGroups": True}],
        "children": [
            label("Title", "ui/touch/title", (0.5, 1), (0, -8), (300, 12), FRAME),
            label("HeightLabel", "ui/touch/height", (0.5, 0), (-88, 39), (40, 12)),
            slider, mode,
            menu_button("Reset", "ui/touch/reset", (-30, 20), [{"type": "UIInputAdjustmentResetToDefault"}]),
            # Done leaves the adjustment; it is selected when the mode starts, for keys and pads.
            menu_button("Done", "ui/touch/done", (30, 20), [
                {"type": "UIInputAdjustmentActivator", "activate": False},
                {"type": "UIInputAdjustmentHighlightOnEvent", "onActive": True}])]}


def input_paths(path):
    """Where the hero's touch source finds the controls, from the canvas's name path."""
    band = path + "/Controls/Band"
    return {"jumpButton": band + "/ButtonsRail/Buttons/Input/Jump",
            "actionButton": band + "/ButtonsRail/Buttons/Input/Action", "pauseButton": path + "/Pause",
            "horizontalAxis": band + "/AxesRail/Axes/Input"}


def touch_controls(path):
    """The canvas; `path` is its name path from the scene's roots (references are name paths)."""
    controls_path = path + "/Controls"
    axes = {"name": "Input", "components": [
        stretch(),
        {"type": "UIInputAxis", "negative": controls_path + "/Band/AxesRail/Axes/Input/Left",
         "positive": controls_path + "/Band/AxesRail/Axes/Input/Right"}],
        "children": [touch_button("Left", (0, 0)), touch_button("Right", (32, 0))]}
    buttons = {"name": "Input", "components": [stretch()],
               "children": [touch_button("Action", (0, 0)), touch_button("Jump", (32, 0))]}
    band = {"name": "Band", "components": [rect((0, 0), (1, BAND), (0.5, 0), (0, 0), (0, 0))],
            "children": [rail(path, "AxesRail", "Axes", axes, False),
                         rail(path, "ButtonsRail", "Buttons", buttons, True)]}
    controls = {"name": "Controls", "components": [
        stretch(),
        {"type": "CanvasGroup"},
        {"type": "UIControlsAnimations", "axes": controls_path + "/Band/AxesRail/Axes",
         "buttons": controls_path + "/Band/ButtonsRail/Buttons"},
        {"type": "UIControlsFunctionalities"},
        {"type": "UIInputAlterWithGamepad"},
        {"type": "UIControlsAnchorLimit", "slider": controls_path + "/Adjust/Height",
         "adjustPanel": controls_path + "/Adjust", "controlsPanel": controls_path + "/Band"},
        {"type": "UIControlsAdjustmentController", "axes": controls_path + "/Band/AxesRail",
         "buttons": controls_path + "/Band/ButtonsRail", "adjustPanel": controls_path + "/Adjust"}],
        # The panel lies under the band: over the game in transparent mode, it leaves the groups
        # to be seen and dragged.
        "children": [adjust_panel(path), band]}
    pause = {"name": "Pause", "components": [
        corner((0, 1), (4, -16), (16, 16)),
        {"type": "UIImage", "color": [1, 1, 1, 0.6]},
        {"type": "UIInputButton", "transition": "None", "navigation": {"mode": "None"}},
        {"type": "UIPauseAnimations"},
        {"type": "UIPauseFunctionalities", "inactivityDetector": {"time": 2}}]}
    name = path.split("/")[-1]
    return {"name": name, "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": SORTING_ORDER}, {"type": "CanvasRaycaster"},
        {"type": "CanvasGroup"}, {"type": "UIInputTransparentModeBehaviour"}, {"type": "UIControlsManager"}],
        "children": [controls, pause]}


def draw_pictures(root):
    """Icons of the three modes: the band under the game, the controls over it, a pad."""
    folder = os.path.join(root, *ICONS.split("/"))
    white, grey, dark = art.hexc(0xF2EBD9), art.hexc(0x8C8799), art.hexc(0x2B2838)
    for mode in MODES:
        c = art.Canvas(12, 9)
        c.rect(0, 0, 12, 9, dark)
        if mode == "Bottom":
            c.rect(1, 1, 10, 5, grey)      # the game
            c.rect(1, 6, 10, 2, white)     # the band under it
        elif mode == "Transparent":
            c.rect(1, 1, 10, 7, grey)
            c.rect(2, 5, 2, 2, white)      # the stick and buttons over the game
            c.rect(8, 5, 2, 2, white)
        else:
            c.rect(2, 3, 8, 4, white)      # a pad
            c.put(3, 4, dark)
            c.put(8, 4, dark)
        art.save(folder, "Mode" + mode, c)
