#!/usr/bin/env python3
"""Makes every generated file of data/ by running the content scripts in order.

    tools/make_content.py            writes into data/
    tools/make_content.py --check    makes everything in a temporary folder and compares it with
                                     data/: any file that differs or is missing there is listed and
                                     the exit status is 1, so a hand edit of a generated file is
                                     found before the next run of its script loses it.

A new content script goes into SCRIPTS, after the scripts whose output it reads.
"""
import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import content  # noqa: E402

SCRIPTS = [
    "draw_test_level_art.py",   # first: the gameplay level builds its hero from the test level's
    "draw_gameplay_level.py",
    "bake_minimap.py",          # after the level: the map is baked from its scene
    "draw_hero_skins.py",       # after the test level: the skins repaint the hero's sheet
    "draw_enemy_art.py",
    "draw_ending_screens.py",
    "draw_kit_hud.py",
    "draw_narration_art.py",
    "draw_saving_indicator_art.py",
    "draw_whistle_screen.py",
    "draw_options_menu.py",
    "draw_skin_art.py",
    "draw_proto_scenes.py",
    "draw_front_end.py",
    "make_luts.py",
    "make_music.py",
    "copy_font.py",
]


def run_all(out):
    env = dict(os.environ, PIXELRUN_CONTENT_OUT=out)
    for script in SCRIPTS:
        result = subprocess.run([sys.executable, os.path.join(HERE, script)], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if result.returncode != 0:
            sys.stderr.write("%s failed:\n%s" % (script, result.stderr))
            return False
    return True


def differences(made, data):
    """The generated files (relative paths) that data/ lacks or holds with other bytes."""
    found = []
    for folder, _, files in os.walk(made):
        for name in files:
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, made)
            theirs = os.path.join(data, rel)
            if not os.path.isfile(theirs):
                found.append((rel, "not in data/"))
            elif not filecmp.cmp(path, theirs, shallow=False):
                found.append((rel, "differs"))
    return sorted(found)


def main(argv):
    if "--check" not in argv:
        return 0 if run_all(content.SOURCE) else 1
    with tempfile.TemporaryDirectory(prefix="pixelrun-content-") as out:
        if not run_all(out):
            return 1
        found = differences(out, content.SOURCE)
        count = sum(len(files) for _, _, files in os.walk(out))
    for rel, what in found:
        print("data/%s: %s from what tools/ make" % (rel, what))
    if found:
        print("%d of %d generated files differ: change the script and run tools/make_content.py" %
              (len(found), count))
        return 1
    print("%d generated files match data/" % count)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
