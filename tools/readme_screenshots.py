#!/usr/bin/env python3
"""Makes the README's screenshots again: docs/screenshots/<name>.png, each the picture of a route
played by the game's executable from a fresh data folder, at a frame chosen for what it shows.

    python3 tools/readme_screenshots.py [--build build/debug] [--only NAME ...]

A route (tests/routes/NNN.input) is cut at the shot's frame, so the run shows that moment of the
play; the gallery shot plays a route to its ending and then starts the game a second time on the
same data folder, as a player coming back does. The routes are deterministic, so the same
executable and content give the same pictures.
"""
import argparse
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROUTES = os.path.join(ROOT, "tests", "routes")
OUT = os.path.join(ROOT, "docs", "screenshots")

# (name, route, frame): the route played up to that frame.
SHOTS = [
    ("title", "022", 700),
    ("meadow", "022", 1700),
    ("workshop", "068", 3000),
    ("caves", "076", 4000),
    ("lever_hall", "068", 4200),
    ("sanctuary", "038", 5800),
    ("dark_arena", "068", 9000),
    ("ending", "022", 4200),
]
# The second start on a folder where a run has ended: the first screens are answered, so Return
# on the title's prompt and on the slot open the gallery.
GALLERY_ROUTE, GALLERY_AGAIN = "022", "100 down Return\n101 up Return\n160 down Return\n161 up Return\n"
GALLERY_FRAME = 400


def play(executable, script_text, frames, data, shot):
    with tempfile.NamedTemporaryFile("w", suffix=".input", delete=False) as f:
        f.write(script_text)
        script = f.name
    try:
        subprocess.run([executable, "--headless", "--data-dir", data, "--input", script, "--frames", str(frames),
                        "--screenshot", shot], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    finally:
        os.unlink(script)


def route(number):
    with open(os.path.join(ROUTES, number + ".input")) as f:
        return f.read()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "debug"))
    parser.add_argument("--only", nargs="*")
    args = parser.parse_args()
    executable = os.path.join(args.build, "pixelrun")
    if not os.access(executable, os.X_OK):
        sys.exit("no game executable at %s: build it first" % executable)
    os.makedirs(OUT, exist_ok=True)
    wanted = lambda name: not args.only or name in args.only  # noqa: E731
    for name, number, frame in SHOTS:
        if wanted(name):
            with tempfile.TemporaryDirectory() as data:
                play(executable, route(number), frame, data, os.path.join(OUT, name + ".png"))
            print("docs/screenshots/%s.png" % name)
    if wanted("gallery"):
        with tempfile.TemporaryDirectory() as data:
            play(executable, route(GALLERY_ROUTE), 3500, data, os.path.join(data, "ending.png"))
            play(executable, GALLERY_AGAIN, GALLERY_FRAME, data, os.path.join(OUT, "gallery.png"))
        print("docs/screenshots/gallery.png")


if __name__ == "__main__":
    main()
