"""Where the content scripts read their sources and write what they make.

The scripts write into data/ of the source tree by default. With PIXELRUN_CONTENT_OUT set they
write into that folder instead, so that a check can make everything afresh and compare it with
data/ without touching it. Hand-made sources that the scripts read (the physics layers) always
come from data/; files one script makes and another reads come from the output folder.
"""
import os

SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
OUT = os.environ.get("PIXELRUN_CONTENT_OUT") or SOURCE
