"""Where the content scripts read their sources and write what they make.

The scripts write into data/ of the source tree by default. With PIXELRUN_CONTENT_OUT set they
write into that folder instead, so that a check can make everything afresh and compare it with
data/ without touching it. Hand-made sources that the scripts read (the physics layers) always
come from data/; files one script makes and another reads come from the output folder.
"""
import os
import re

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.environ.get("PIXELRUN_CONTENT_OUT") or SOURCE


TREE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def enumeration(header, name):
    """The enumerators of an enumeration declared with PIXELRUN_ENUM (or one of its forms) in a
    header of the game (a path from the tree's root), as (name, value) pairs in the order they
    are declared: the game's one list, so that content never keeps a copy of its own."""
    with open(os.path.join(TREE, header), encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r"//[^\n]*|/\*.*?\*/", " ", text, flags=re.S)
    m = re.search(r"PIXELRUN_(?:NESTED_)?(?:FLAGS_)?ENUM\(\s*%s\s*,\s*[\w:]+\s*,(.*?)\)" % re.escape(name), text, re.S)
    if not m:
        raise ValueError("%s declares no enumeration %s" % (header, name))
    out, value = [], -1
    for item in (i.strip() for i in m.group(1).split(",")):
        key, _, given = item.partition("=")
        value = int(given.strip(), 0) if given.strip() else value + 1
        out.append((key.strip(), value))
    return out
