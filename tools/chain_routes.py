#!/usr/bin/env python3
"""Writes the routes that take several runs: one input script that plays run after run from a
fresh data folder, each run one of the single routes of tests/routes/.

Some endings only open to a slot that holds others already (the ultimate door rises a step for
every ending the slot holds). Their route is a chain: the first single route whole, and after
each ending the next route's run. After an ending the player leaves the ending scene with a key;
the gallery shows the new ending fall into place and starts the next run by itself, and the next
run's opening text is paged through with Return (a route written from the first screen does the
same for the first run's text) until the hero gets up. So each later run of a chain is: Return
every 20 frames from the end of the previous route, until the frame on which that run hands the
hero over, and from that frame on the route's own keys, moved by as many frames as its own run
handed him over later or earlier.

The frame on which a run hands the hero over comes from the game itself: `pixelrun --headless
--log-runs` prints it. A run's wait depends on the endings before it (the opening text is
the previous ending's, the loading screen grows with the slot), not on the keys of the routes, so
the waits of each chain are kept in tools/route_chains.json beside the list of its routes and
the script is made from them and the single routes without playing anything:

    python3 tools/chain_routes.py            # makes the chains, plays each and fixes its waits
    python3 tools/chain_routes.py --check    # exit 1 when a chain is not what the routes make
    python3 tools/chain_routes.py --write    # makes the chains from the kept waits, plays nothing
    python3 tools/chain_routes.py 088        # only that chain

Playing (the default) needs the game built (build/debug/pixelrun, or --game PATH): each chain is
played headless from a fresh data folder, and it passes when the ending scene shows every ending
of the chain in its order and each run hands the hero over on the frame the script expects. A
wait not measured yet (a new chain, another order) is played long, with Return pressed all
along, so that its run gets up on its own frame and the play tells it; a wait that changed is
taken from the play too, and the chain is played again with the new waits. A run that takes the
wrong ending stops the tool with a message: choose another order or other routes in
tools/route_chains.json.

A chain marked "unfinished" in tools/route_chains.json (a note on why) has not played green yet:
it has no route file, --check and --write leave it out, and playing it tries again.

A chain's last run may be a route that cannot stand alone (its ending needs the others): it is
written like a single route and kept in tests/route_legs/.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROUTES = os.path.join(ROOT, "tests", "routes")
LEGS = os.path.join(ROOT, "tests", "route_legs")
CHAINS = os.path.join(ROOT, "tools", "route_chains.json")
GAME = os.path.join(ROOT, "build", "debug", "pixelrun")

# Between two runs: Return pressed for a frame every this many frames, as the single routes page
# through the first run's opening text.
RETURN_EVERY = 20
# The wait after a route's end played while it is not known yet (the ending scene, the gallery,
# the loading screen and the opening text): longer than any of them.
LONG_WAIT = 3000
# The front end's keys of a route from the first screen come before this frame.
FRONT_END = 992


class ChainError(Exception):
    pass


def read_route(number):
    """(comment lines at the top, events) of a route: a single route, or a chain's last leg."""
    for folder in (ROUTES, LEGS):
        path = os.path.join(folder, "%s.input" % number)
        if os.path.exists(path) and not (folder == ROUTES and is_chain_file(path)):
            return parse(open(path, encoding="utf-8").read(), path)
    raise ChainError("no single route %s in tests/routes/ or tests/route_legs/" % number)


def is_chain_file(path):
    with open(path, encoding="utf-8") as f:
        return f.readline().startswith(CHAIN_MARK)


def parse(text, name):
    header, events = [], []
    for number, line in enumerate(text.splitlines(), start=1):
        stripped = line.strip()
        if not stripped or stripped.startswith("#"):
            if not events:
                header.append(line)
            continue
        parts = stripped.split()
        if len(parts) < 3 or not parts[0].isdigit() or parts[1] not in ("down", "up"):
            raise ChainError("%s:%d: not an input line: %r" % (name, number, line))
        events.append((int(parts[0]), parts[1], " ".join(parts[2:])))
    if not events:
        raise ChainError("%s: no input" % name)
    for (a, _, _), (b, _, _) in zip(events, events[1:]):
        if b < a:
            raise ChainError("%s: frames go back (%d after %d)" % (name, b, a))
    return header, events


def opening_comment(header):
    """The route's first comment paragraph (how it goes), without the '# ' marks."""
    lines = []
    for line in header:
        text = line.strip()
        if not text.startswith("#"):
            break
        text = text[1:].strip()
        if not text and lines:
            break
        if text.startswith("Return now and then") or text.startswith("From the first screen"):
            break
        lines.append(text)
    return " ".join(lines)


def run_part(events, handed_over):
    """The events of a route from the frame its run hands the hero over, with a key held down
    across that frame pressed on it. Only Return may come before it (the opening text)."""
    held = {}
    for frame, kind, name in events:
        if frame >= handed_over:
            break
        if kind == "down":
            held[name] = frame
        else:
            held.pop(name, None)
    part = [(handed_over, "down", name) for name in sorted(held)]
    part += [e for e in events if e[0] >= handed_over]
    return part


def compose(routes, own_handover, waits, starts=None):
    """The chain's script: its events, for each run the frame its hero is expected to get up on,
    and the frame each run's route ends on. A run's keys begin `starts` frames after the previous
    route's end (Return pressed on until then), by default as it gets up."""
    starts = starts or [None] * len(waits)
    events = list(routes[0][1])
    expected = [own_handover[0]]
    ends = [events[-1][0]]
    for i in range(1, len(routes)):
        end = events[-1][0]
        begin = end + (starts[i - 1] or waits[i - 1])
        frame = end + RETURN_EVERY
        while frame + 1 < begin:
            events += [(frame, "down", "Return"), (frame + 1, "up", "Return")]
            frame += RETURN_EVERY
        shift = begin - own_handover[i]
        events += [(f + shift, kind, name) for f, kind, name in run_part(routes[i][1], own_handover[i])]
        expected.append(end + waits[i - 1])
        ends.append(events[-1][0])
    return events, expected, ends


CHAIN_MARK = "# A chain of runs"


def render(chain, routes, events, expected):
    numbers = chain["routes"]
    paragraphs = ["%s from a fresh data folder, made by tools/chain_routes.py from the single routes "
                  "%s: %s" % (CHAIN_MARK, ", ".join(numbers[:-1]) + " and " + numbers[-1], chain["how"])]
    for number, (header, _), start in zip(numbers, routes, expected):
        paragraphs.append("Run from frame %d: %s %s" % (start, number, opening_comment(header)))
    return "\n".join(wrapped(paragraphs) + ["%d %s %s" % e for e in events]) + "\n"


def wrapped(paragraphs, width=100):
    """Comment lines of at most `width` characters (a longer word keeps its own line)."""
    out = []
    for text in paragraphs:
        text = text[2:] if text.startswith("# ") else text
        current = "#"
        for word in text.split():
            if len(current) + 1 + len(word) > width and current != "#":
                out.append(current)
                current = "#"
            current += " " + word
        out.append(current)
    return out


def load_chains():
    with open(CHAINS, encoding="utf-8") as f:
        return json.load(f)


def save_chains(chains):
    with open(CHAINS, "w", encoding="utf-8") as f:
        json.dump(chains, f, indent=2)
        f.write("\n")


class Game:
    def __init__(self, path):
        self.path = path
        if not os.access(path, os.X_OK):
            raise ChainError("no game at %s (build it, or give --game PATH)" % path)
        self.handover_cache = {}

    def play(self, events, frames=None):
        """Plays the events headless from a fresh data folder: (hand-over frames, shown endings)."""
        with tempfile.TemporaryDirectory(prefix="chain-") as folder:
            script = os.path.join(folder, "play.input")
            with open(script, "w", encoding="utf-8") as f:
                f.write("# A play of tools/chain_routes.py.\n")
                f.writelines("%d %s %s\n" % e for e in events)
            data = os.path.join(folder, "data")
            command = [self.path, "--headless", "--log-runs", "--input", script, "--data-dir", data]
            if frames:
                command += ["--frames", str(frames)]
            env = dict(os.environ, XDG_DATA_HOME=os.path.join(folder, "xdg"))
            env.setdefault("PIXELRUN_CONTENT_DIR", os.path.join(ROOT, "data"))
            done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env,
                                  cwd=folder)
            if done.returncode != 0:
                raise ChainError("the game failed (exit %d): %s" % (done.returncode, done.stderr[-2000:]))
            handovers = [int(m.group(1)) for m in re.finditer(r"^frame (\d+): the hero gets up$", done.stdout, re.M)]
            log = open(os.path.join(data, "GameLog.log"), encoding="utf-8", errors="replace").read()
            shown = [int(n) for n in re.findall(r"The ending scene shows ending (\d+)/", log)]
            return handovers, shown

    def own_handover(self, number, events):
        """The frame on which a single route's run hands the hero over: by its first key other
        than Return at the latest (any key gets him up once the opening text is written)."""
        if number not in self.handover_cache:
            first_move = next((f for f, kind, name in events if name != "Return" and f > FRONT_END), events[-1][0])
            handovers, _ = self.play(events, frames=first_move + 2)
            if not handovers:
                raise ChainError("route %s: the hero never got up" % number)
            self.handover_cache[number] = handovers[0]
        return self.handover_cache[number]


def build(number, chain, game, out):
    numbers = chain["routes"]
    routes = [read_route(n) for n in numbers]
    waits = list(chain.get("waits", []))
    starts = (list(chain.get("starts", [])) + [None] * len(numbers))[:len(numbers) - 1]
    if game is None:
        if len(waits) != len(numbers) - 1 or None in waits or len(chain.get("handovers", [])) != len(numbers):
            raise ChainError("chain %s: its waits are not all measured; play it (python3 tools/chain_routes.py %s)"
                             % (number, number))
        events, expected, _ = compose(routes, chain["handovers"], waits, starts)
        return render(chain, routes, events, expected)

    own = [game.own_handover(n, r[1]) for n, r in zip(numbers, routes)]
    chain["handovers"] = own
    waits = (waits + [None] * len(numbers))[:len(numbers) - 1]
    endings = [int(n) for n in numbers]
    # The runs that took their ending when their keys began late.
    late_ok = set()
    while True:
        # A wait not known yet is played long, Return pressed all along: the run gets up on its
        # own frame, which the play tells, and starts its keys late.
        played_waits = [LONG_WAIT if w is None else w for w in waits]
        played_starts = [LONG_WAIT if w is None else s for w, s in zip(waits, starts)]
        events, expected, ends = compose(routes, own, played_waits, played_starts)
        out("chain %s: playing %d runs, %d frames" % (number, len(numbers), events[-1][0]))
        handovers, shown = game.play(events)
        if None not in waits and handovers == expected and shown == endings:
            chain["waits"], chain["starts"] = waits, starts
            chain.pop("unfinished", None)
            return render(chain, routes, events, expected)
        changed = False
        for i in range(1, len(numbers)):
            # Only a run after the right endings tells its wait.
            if i >= len(handovers) or shown[:i] != endings[:i]:
                if i - 1 < len(handovers) and shown[:i - 1] == endings[:i - 1] and i - 1 >= 1:
                    # Run i (counting from 1) got up and missed its ending: some pieces of the
                    # level go by the game's clock, and a run that took its ending with its keys
                    # late takes them late again.
                    run = i - 1
                    if run in late_ok and not starts[run - 1]:
                        out("chain %s: run %d (%s) missed its ending on time; its keys begin late as they "
                            "did when it took it" % (number, run + 1, numbers[run]))
                        starts[run - 1] = LONG_WAIT
                        changed = True
                break
            gap = handovers[i] - ends[i - 1]
            if played_starts[i - 1] and played_starts[i - 1] > gap and shown[i:i + 1] == endings[i:i + 1]:
                late_ok.add(i)
            if waits[i - 1] is None and gap >= LONG_WAIT - RETURN_EVERY:
                raise ChainError("chain %s: run %d (%s) did not get up within %d frames"
                                 % (number, i + 1, numbers[i], LONG_WAIT))
            if waits[i - 1] != gap:
                out("chain %s: run %d (%s) gets up %d frames after the previous route ends (was %s)"
                    % (number, i + 1, numbers[i], gap, waits[i - 1]))
                waits[i - 1] = gap
                changed = True
        chain["waits"], chain["starts"] = waits, starts
        if not changed:
            raise ChainError("chain %s: the endings shown were %s, not %s (choose another order or other "
                             "routes in tools/route_chains.json)" % (number, shown, endings))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("chains", nargs="*", help="the chains to make (their numbers; all when none)")
    what = parser.add_mutually_exclusive_group()
    what.add_argument("--check", action="store_true", help="only say whether the chains are up to date")
    what.add_argument("--write", action="store_true", help="make the chains from the kept waits, play nothing")
    parser.add_argument("--game", default=GAME, help="the game to play the chains in")
    args = parser.parse_args(argv)

    chains = load_chains()
    names = args.chains or sorted(chains)
    stale = []
    try:
        game = None if args.check or args.write else Game(args.game)
        for number in names:
            if number not in chains:
                raise ChainError("no chain %s in tools/route_chains.json" % number)
            if chains[number].get("unfinished") and game is None:
                # Not played green yet: there is no route file to keep up to date.
                print("chain %s is unfinished (%s); play it to finish it" % (number, chains[number]["unfinished"]))
                continue
            text = build(number, chains[number], game, print)
            path = os.path.join(ROUTES, "%s.input" % number)
            current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if args.check:
                if current != text:
                    stale.append(number)
                continue
            if current != text:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                print("wrote tests/routes/%s.input" % number)
            if game is not None:
                save_chains(chains)
    except ChainError as e:
        if not (args.check or args.write):
            save_chains(chains)
        print("chain_routes: %s" % e, file=sys.stderr)
        return 1
    if stale:
        print("not what the single routes make (run python3 tools/chain_routes.py): %s"
              % ", ".join("tests/routes/%s.input" % n for n in stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
