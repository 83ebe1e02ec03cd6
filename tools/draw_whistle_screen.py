#!/usr/bin/env python3
"""Draws the between-runs screen: the dark screen that the whistle of time leads to after an
ending, where a message is typed while the time tornado brings the hero back.

Made in code like the other content scripts (only the standard library), so running it again
gives the same files. It writes:

- data/Sprites/WhistleOfTime/Tornado.png: the time tornado;
- data/Scenes/WhistleOfTime.json: the scene (camera with its screen transition, the message
  label, the tornado and the screen's director).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw_test_level_art as art  # noqa: E402

ROOT = art.ROOT
ART = os.path.join(ROOT, "Sprites", "WhistleOfTime")
C = art.hexc

# The respawn gives up after this many uses in a row and the run ends in this ending instead.
MAX_USES = 3
USED_UP_ENDING = "BreakSpaceTimeContinuum"


def tornado():
    """Bands of wind that narrow towards the ground and sway from side to side."""
    c = art.Canvas(24, 32)
    bands = [C(0xD6ECF8), C(0x9AA5B1), C(0xC3CCD5), C(0x6B7684)]
    for y in range(32):
        half = 2 + (31 - y) * 10 // 31
        sway = round(2 * math.sin(y / 4.0))
        for x in range(12 - half + sway, 12 + half + sway):
            c.put(x, y, bands[(y // 3 + (x - sway) // 4) % len(bands)])
    return c.outlined()


def rect(anchor_min, anchor_max, pivot=(0.5, 0.5), position=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
            "pivot": list(pivot), "anchoredPosition": list(position), "sizeDelta": list(size)}


def scene():
    common = [
        {"name": "EventController", "components": [{"type": "SimpleEventController"}]},
        {"name": "GlobalUpdate", "components": [{"type": "GlobalUpdate"}]},
        {"name": "LocalizationParameters", "components": [{"type": "GlobalLocalizationParameters"}]},
    ]
    camera = {
        "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
        "components": [
            {"type": "Camera", "backgroundColor": [0.03, 0.03, 0.06, 1]},
            # Starts closed: the screen's first enter opens it.
            {"type": "ScreenTransition", "style": "Fade", "startClosed": True},
            # Serves the ending service's close when the respawn is used up.
            {"type": "CameraController"},
        ],
    }
    # Over the message, bobbing in its wind.
    twister = {"name": "Tornado", "position": [0, 2.5],
               "components": [{"type": "SpriteRenderer",
                               "sprite": {"image": "Sprites/WhistleOfTime/Tornado.png", "pivot": [0.5, 0.5]},
                               "sortingOrder": 0},
                              {"type": "Bob", "height": 0.2, "rate": 4}]}
    canvas = {
        "name": "Canvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [
            {"name": "Message", "components": [
                rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 16), (288, 48)),
                {"type": "TextLabel", "text": "", "alignment": "Top", "color": [0.96, 0.92, 0.8, 1]}]},
        ],
    }
    director = {
        "name": "WhistleOfTimeDirector",
        "components": [{
            "type": "WhistleOfTimeCinematicDirector",
            "message": "Canvas/Message",
            "text": "whistleoftime/message",
            "delayAfterText": 3,
            "maxUses": MAX_USES,
            "tornado": "Tornado",
            "blackHoleEnding": USED_UP_ENDING,
        }],
    }
    return {"objects": common + [camera, twister, canvas, director]}


def main():
    art.save(ART, "Tornado", tornado())
    art.write_json(os.path.join(ROOT, "Scenes", "WhistleOfTime.json"), scene())
    return 0


if __name__ == "__main__":
    sys.exit(main())
