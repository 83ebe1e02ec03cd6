#!/usr/bin/env python3
"""Draws the hero's built-in skins and their names.

Every skin is the hero's own sheet (from draw_test_level_art.py) painted anew, so a skin's frames
sit exactly where the hero's do and replace them by name. Everything is made here in code, so
running the script again gives the same files. Only the standard library is used. It writes:

- data/Sprites/Skins/Hero/<Skin>/Hero.png: one sheet per built-in skin, laid out like the hero's,
  and Hero.json beside it, the sheet cut into the hero's frames under the hero's frame names;
- data/Sprites/Skins/Hero/Model.png and Model.json: the model sheet, the hero's frames in grey, cut
  the same way; its frames' names and rectangles are the layout that a user-made skin's sheet is
  cut by (and its size is checked before a downloaded sheet is used);
- data/Localization/Skins/<code>.txt: the skins' display names ("ui/options/skin/viri/<skin>").
"""
import colorsys
import os

import content  # noqa: E402
import draw_test_level_art as hero

ROOT = content.OUT
SKINS_ART = os.path.join(ROOT, "Sprites", "Skins", "Hero")
NAMES = os.path.join(ROOT, "Localization", "Skins")

# The Spanish names of the built-in skins.
SPANISH = {
    "Normal": "Normal", "Bald": "Calvo", "Boulder": "Roca", "Brother": "Hermano", "Cousin": "Primo",
    "Dark": "Oscuro", "Devil": "Diablo", "Hat": "Sombrero", "Minion": "Secuaz", "Naked": "Desnudo",
    "Old": "Viejo", "OtherCousin": "Otro primo", "Plumber": "Fontanero", "Queen": "Reina",
    "Ninja": "Ninja", "Young": "Joven", "Boneless": "Sin huesos", "Zubra": "Zubra",
    "Morsk": "Morsk", "Santa": "Santa", "Fat": "Gordo", "Hypoxia": "Hipoxia", "Pirate": "Pirata",
    "Cook": "Cocinero", "Chicken": "Pollo", "Vexhollow": "Vexhollow", "Alien": "Alien",
    "SuperDark": "Súper oscuro", "Drubin": "Drubin", "Hobo": "Vagabundo", "Zombie": "Zombi",
    "Injured": "Herido", "Burnt": "Quemado", "Ash": "Ceniza", "Mafia": "Mafia",
    "Impaled": "Empalado", "Tidewalker": "Caminamareas", "Spiked": "Pinchado",
    "Eyeless": "Sin ojos", "Yabbit": "Yabbit", "Conjoined": "Siameses", "Lonkette": "Lonkette",
    "Anvil": "Yunque", "Mimic": "Mímico", "Super": "Súper", "Beauty": "Belleza", "Kitten": "Gatito",
    "Vantrel": "Vantrel", "Hennick": "Hennick", "Scaleborn": "Nacido de escamas",
    "OstraVell": "OstraVell", "Plexor": "Plexor", "Placeholder": "Provisional",
    "Zarezedi": "Zarezedi", "Egg": "Huevo", "Flattened": "Aplastado",
}
# The built-in skins in the order of their values (the enumeration HeroSkinTypes), with their
# Spanish names.
SKINS = [(name, SPANISH[name]) for name, _ in content.enumeration("services/util/SharedTypes.hpp", "HeroSkinTypes")]


def english(name):
    """"OtherCousin" reads "Other Cousin"."""
    out = ""
    for i, ch in enumerate(name):
        if ch.isupper() and i and not name[i - 1].isupper():
            out += " "
        out += ch
    return out


def hero_sheet():
    animations = hero.hero_animations()
    columns = max(len(a[3]) for a in animations)
    sheet = hero.Canvas(columns * hero.FRAME, len(animations) * hero.FRAME)
    for row, (_, _, _, frames, _) in enumerate(animations):
        for col, frame in enumerate(frames):
            sheet.blit(frame, col * hero.FRAME, row * hero.FRAME)
    return sheet


def recoloured(sheet, paint):
    out = hero.Canvas(sheet.width, sheet.height)
    for y in range(sheet.height):
        for x in range(sheet.width):
            c = sheet.px[y][x]
            if c[3] and c != hero.OUTLINE:
                c = paint(c, x % hero.FRAME, y % hero.FRAME)
            out.px[y][x] = c
    return out


def shifted(index):
    """A skin's paint: the hero's colours turned round the colour wheel and lightened or
    darkened by an amount of its own, with a band across the top of the head for every
    third skin, so that no two skins look alike."""
    hue = (index * 0.137) % 1.0
    light = ((index * 7) % 5 - 2) * 0.06
    band = hero.hexc(((index * 0x3A5F17) & 0xFFFFFF) | 0x202020)

    def paint(c, fx, fy):
        if index % 3 == 1 and fy <= 3 and c[3]:
            return band
        h, lum, s = colorsys.rgb_to_hls(c[0] / 255, c[1] / 255, c[2] / 255)
        r, g, b = colorsys.hls_to_rgb((h + hue) % 1.0, min(1.0, max(0.0, lum + light)), s)
        return (round(r * 255), round(g * 255), round(b * 255), c[3])
    return paint


def grey(c, fx, fy):
    v = round(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2])
    return (v, v, v, c[3])


def placeholder(c, fx, fy):
    # A chequered grey figure: plainly a stand-in while a skin's own sheet is missing.
    return hero.hexc(0x9A9AA6 if (fx + fy) % 2 else 0x6E6E7A)


def cut(folder, name):
    """The sheet asset of a picture laid out like the hero's sheet: one named sprite per frame."""
    image = "/".join(["Sprites", "Skins", "Hero"] + ([folder] if folder else []) + [name + ".png"])
    sprites = []
    for row, (animation, _, _, frames, _) in enumerate(hero.hero_animations()):
        for col in range(len(frames)):
            sprites.append({"image": image, "rect": [col * hero.FRAME, row * hero.FRAME, hero.FRAME, hero.FRAME],
                            "pivot": [0.5, 0], "name": hero.hero_frame_name(animation, col)})
    hero.write_json(os.path.join(SKINS_ART, folder, name + ".json"), {"type": "SpriteSheetAsset", "sprites": sprites})


def main():
    sheet = hero_sheet()
    hero.save(SKINS_ART, "Model", recoloured(sheet, grey))
    cut("", "Model")
    for index, (name, _) in enumerate(SKINS):
        if name == "Normal":
            art = sheet
        elif name == "Placeholder":
            art = recoloured(sheet, placeholder)
        else:
            art = recoloured(sheet, shifted(index))
        hero.save(os.path.join(SKINS_ART, name), "Hero", art)
        cut(name, "Hero")
    os.makedirs(NAMES, exist_ok=True)
    for code, pick, title in (("en", lambda s: english(s[0]), "English"), ("es", lambda s: s[1], "Spanish")):
        lines = ["# %s names of the hero's built-in skins. One \"term = text\" line each." % title, ""]
        lines += ["ui/options/skin/viri/%s = %s" % (s[0].lower(), pick(s)) for s in SKINS]
        with open(os.path.join(NAMES, code + ".txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
