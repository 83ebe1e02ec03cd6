#!/usr/bin/env python3
"""Copies the game's font into data/Fonts/: GNU Unifont from Debian's fonts-unifont package
(tools/setup.sh installs it), with its copyright and licence beside it.

The game reads its font from its content folder only, so an installed or moved game draws the same
texts as the build tree. Unifont is free software under the GNU GPL, version 2 or later, which
allows shipping it with the game as long as the licence goes with it and its source stays
available (the Debian source package "unifont" and https://unifoundry.com/unifont/).
"""
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import content  # noqa: E402

PACKAGE = "/usr/share/fonts/opentype/unifont"
FACES = ["unifont.otf", "unifont_upper.otf"]  # the second covers the planes above the first
COPYRIGHT = "/usr/share/doc/fonts-unifont/copyright"
GPL = "/usr/share/common-licenses/GPL-2"


def main():
    missing = [p for p in [os.path.join(PACKAGE, f) for f in FACES] + [COPYRIGHT, GPL] if not os.path.isfile(p)]
    if missing:
        sys.stderr.write("copy_font.py: %s missing: install fonts-unifont (tools/setup.sh)\n" % ", ".join(missing))
        return 1
    out = os.path.join(content.OUT, "Fonts")
    os.makedirs(out, exist_ok=True)
    for face in FACES:
        shutil.copyfile(os.path.join(PACKAGE, face), os.path.join(out, face))
    with open(COPYRIGHT) as f:
        copyright_text = f.read()
    with open(GPL) as f:
        gpl = f.read()
    with open(os.path.join(out, "LICENSE.txt"), "w") as f:
        f.write("The font of this folder is GNU Unifont, as packaged by Debian (fonts-unifont).\n"
                "Its source: the Debian source package \"unifont\", or https://unifoundry.com/unifont/\n\n")
        f.write(copyright_text)
        f.write("\n\n" + gpl)
    return 0


if __name__ == "__main__":
    sys.exit(main())
