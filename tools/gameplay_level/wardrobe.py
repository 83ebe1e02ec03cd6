"""The wardrobe at the start (x 26 to 29), past the sign: the hero walks up to it and interacts to
change skin; left and right put on the previous or next skin, action, run or jump closes it."""

WARDROBE = (27.5, 0)
WARDROBE_ID, LEFT_ARROW_ID, RIGHT_ARROW_ID = 2701, 2702, 2703


def world(L):
    def arrow(name, ident, x, picture):
        return {"name": name, "id": ident, "position": [x, 1.25], "scale": [0, 0, 1], "components": [
            {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Gameplay/%s.png" % picture, "pivot": [0.5, 0.5]},
             "sortingOrder": 6}]}
    wardrobe = {"name": "Wardrobe", "id": WARDROBE_ID, "layer": L["Triggers"], "position": list(WARDROBE),
                "components": [
                    {"type": "SpriteRenderer",
                     "sprite": {"image": "Sprites/Gameplay/WardrobeClosed.png", "pivot": [0.5, 0]},
                     "sortingOrder": -4},
                    {"type": "BoxCollider2D", "size": [2, 3], "offset": [0, 1.5], "isTrigger": True},
                    {"type": "SkinWardrobe", "leftArrow": LEFT_ARROW_ID, "rightArrow": RIGHT_ARROW_ID,
                     "openSprite": {"image": "Sprites/Gameplay/WardrobeOpen.png", "pivot": [0.5, 0]},
                     "closedSprite": {"image": "Sprites/Gameplay/WardrobeClosed.png", "pivot": [0.5, 0]}}],
                "children": [arrow("Left Arrow", LEFT_ARROW_ID, -0.5, "WardrobeArrowLeft"),
                             arrow("Right Arrow", RIGHT_ARROW_ID, 0.5, "WardrobeArrowRight")]}
    return [wardrobe]
