#!/usr/bin/env python3
"""Turns a route written from the start of a run into one played from the first screen.

A route (tests/routes/NNN.input) is an input script whose lines are "FRAME down KEY" or
"FRAME up KEY", counted from the game's start, and comment lines starting with "#". Routes
written while the game started its run at once on slot 0 count their frames from that start.
This tool puts in front of such a route the input a player gives the front end on a fresh data
folder (English on the language panel, jump scares allowed, the saving notice, the press-start
prompt and slot 1, which is save slot 0), and moves every later line by the number of frames
that prelude adds before the run's scene starts, so the run gets the same input on the same
frames as before. Comments stay where they were; the route's opening comment stays first.

    python3 tools/route_from_first_screen.py tests/routes/017.input [more routes...]

rewrites the files in place; --check only says which files are not converted yet (exit 1 if
any). A route that already starts with the prelude is left as it is.
"""
import argparse
import sys

# The input of the front end, frame by frame from the game's start, as a player gives it on a
# fresh data folder: Return on "English", Down twice to OK and Return; Return on the first
# option of the jump-scare question once it is written; the saving notice passes by itself;
# Return on the title's prompt, and Return on the first slot.
PRELUDE = [
    (60, "down", "Return"), (61, "up", "Return"),
    (70, "down", "Down"), (71, "up", "Down"),
    (80, "down", "Down"), (81, "up", "Down"),
    (90, "down", "Return"), (91, "up", "Return"),
    (400, "down", "Return"), (401, "up", "Return"),
    (723, "down", "Return"), (724, "up", "Return"),
    (783, "down", "Return"), (784, "up", "Return"),
]

# The run's scene starts on frame 992 after the prelude, where a route written from the run's
# start had it on frame 3. The title's keys come three frames later than they could: some pieces
# of the level move by the game's clock rather than the level's, and with this alignment every
# route plays as it was written (found by playing them; a route that goes astray after the
# conversion is worth playing again with the keys a frame or two later).
SHIFT = 992 - 3

MARKER = "# From the first screen: English, jump scares allowed, the notice, the title, slot 1."


class RouteError(Exception):
    pass


def convert(text, name="route"):
    """The route from the first screen; `text` unchanged when it has the prelude already."""
    lines = text.splitlines()
    if MARKER in lines:
        return text
    header = []
    at = 0
    # The opening comment (and blank lines around it) stays on top.
    while at < len(lines) and (not lines[at].strip() or lines[at].lstrip().startswith("#")):
        header.append(lines[at])
        at += 1
    if not any(line.strip() for line in header):
        raise RouteError("%s: a route starts with a comment on how it goes" % name)
    body = []
    first_frame = None
    for number, line in enumerate(lines[at:], start=at + 1):
        stripped = line.strip()
        if not stripped or stripped.startswith("#"):
            body.append(line)
            continue
        parts = stripped.split()
        if len(parts) != 3 or parts[1] not in ("down", "up") or not parts[0].isdigit():
            raise RouteError("%s:%d: not a route line: %r" % (name, number, line))
        frame = int(parts[0])
        if first_frame is None:
            first_frame = frame
        body.append("%d %s %s" % (frame + SHIFT, parts[1], parts[2]))
    if first_frame is None:
        raise RouteError("%s: the route has no input" % name)
    if first_frame + SHIFT <= PRELUDE[-1][0]:
        raise RouteError("%s: the route's first input (frame %d) would fall inside the front end"
                         % (name, first_frame))
    prelude = [MARKER] + ["%d %s %s" % entry for entry in PRELUDE]
    return "\n".join(header + prelude + body) + "\n"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("routes", nargs="+")
    parser.add_argument("--check", action="store_true", help="only report routes not converted yet")
    args = parser.parse_args(argv)
    pending = []
    for path in args.routes:
        with open(path, encoding="utf-8") as f:
            text = f.read()
        try:
            converted = convert(text, path)
        except RouteError as e:
            sys.stderr.write("%s\n" % e)
            return 2
        if converted == text:
            continue
        pending.append(path)
        if not args.check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(converted)
    if args.check and pending:
        sys.stderr.write("not from the first screen yet: %s\n" % " ".join(pending))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
