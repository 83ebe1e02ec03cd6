"""A spot of the springs' floor between the portal and the lookout post (x 345 to 348): an old
game console on a crate. Stepping up to it, the hero switches it on; a few seconds later the
screen closes and the prototype mini-game loads."""
import os

import draw_test_level_art as art
from gameplay_level.common import C, trigger_box

CONSOLE_X = 346.5
ART = "Sprites/Gameplay/SpringsConsole"
LOADER_ID = 5901   # the loader, switched on by the console's area


def console_picture(on):
    c = art.Canvas(14, 14)
    c.rect(0, 8, 14, 6, art.WOOD)                       # the crate
    c.rect(0, 10, 14, 1, art.WOOD_DARK)
    c.rect(2, 0, 10, 8, C(0x3B3F4A))                    # the set
    c.rect(3, 1, 8, 5, C(0x9BE7A0) if on else C(0x1C2A24))
    c.rect(9, 6, 2, 1, C(0xE8501C) if on else C(0x5A2A1C))
    return c.outlined()


def draw_art():
    folder = os.path.join(art.ROOT, *ART.split("/"))
    os.makedirs(folder, exist_ok=True)
    for name, picture in (("Console", console_picture(False)), ("ConsoleOn", console_picture(True))):
        art.save(folder, name, picture)


def image(name):
    return {"image": "%s/%s.png" % (ART, name), "pivot": [0.5, 0]}


def world(L):
    """The console: its area switches on the loader, which closes the screen after its delay."""
    draw_art()
    loader = {"name": "Prototype Loader", "id": LOADER_ID, "active": False, "components": [
        {"type": "SpriteRenderer", "sprite": image("ConsoleOn"), "sortingOrder": -3},
        {"type": "LoadPrototypeScene", "delay": 5}]}
    console = {"name": "Old Console", "layer": L["Triggers"], "position": [CONSOLE_X, 0], "components": [
        {"type": "SpriteRenderer", "sprite": image("Console"), "sortingOrder": -4},
        trigger_box((1.6, 2), (0, 1)),
        {"type": "ActivationArea", "itemsToActivate": [LOADER_ID]}], "children": [loader]}
    return [console]
