#!/usr/bin/env python3
"""Writes the game's music and sound effects into data/Audio/ with our own synthesiser.

- Music/<Name>.wav: one tune per source in tools/music/ (audio_clips.SONGS names them). A tune
  with an intro plays it once; from then on the part from its loop point (audio_clips.LOOP_POINTS)
  to its end repeats, and the repeat is seamless.
- Effects/<Name>.wav: the sounds of tools/sounds.py.
- Rendered.txt: for each file, a digest of what it was made from (its source and the
  synthesiser) and of the file itself. Rendering takes a while, so a file whose sources
  have not changed and whose bytes in data/ are still the ones rendered is copied from data/
  instead of being rendered again; a changed source or a hand-edited file is rendered afresh.

Only the standard library is used; running the script again gives the same files.
"""
import hashlib
import os
import sys

import audio_clips
import content
import sounds
import synth

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(content.OUT, "Audio")
STAMPS = "Rendered.txt"
# Kept for the scripts that read the loop points from here.
LOOP_POINTS = audio_clips.LOOP_POINTS


def digest(*chunks):
    h = hashlib.sha256()
    for chunk in chunks:
        h.update(chunk if isinstance(chunk, bytes) else chunk.encode("utf-8"))
        h.update(b"\0")
    return h.hexdigest()


def read(path):
    with open(path, "rb") as f:
        return f.read()


def previous_stamps():
    """What Rendered.txt in data/ says: one line a file, its path and its two digests."""
    stamps = {}
    try:
        with open(os.path.join(content.SOURCE, "Audio", STAMPS), encoding="utf-8") as f:
            for line in f:
                words = line.split()
                if len(words) == 3:
                    stamps[words[0]] = {"source": words[1], "file": words[2]}
    except OSError:
        pass
    return stamps


def main():
    if sorted(sounds.SOUNDS) != sorted(audio_clips.EFFECT_NAMES):
        sys.exit("tools/sounds.py and audio_clips.EFFECT_NAMES name different sounds")
    # What a file is made from: the synthesiser and the file's own source.
    synthesiser = digest(read(os.path.join(HERE, "synth.py")))
    effects = digest(synthesiser, read(os.path.join(HERE, "sounds.py")))
    old = previous_stamps()
    stamps = {}

    def make(rel, source_digest, render, peak):
        target = os.path.join(ROOT, rel)
        kept = os.path.join(content.SOURCE, "Audio", rel)
        entry = old.get(rel, {})
        if entry.get("source") == source_digest and os.path.isfile(kept):
            data = read(kept)
            if digest(data) == entry.get("file"):
                if os.path.abspath(kept) != os.path.abspath(target):
                    os.makedirs(os.path.dirname(target), exist_ok=True)
                    with open(target, "wb") as f:
                        f.write(data)
                stamps[rel] = entry
                return
        synth.write_wav(target, render(), peak)
        stamps[rel] = {"source": source_digest, "file": digest(read(target))}

    for name in audio_clips.SONGS:
        with open(os.path.join(audio_clips.MUSIC_SOURCES, audio_clips.SONGS[name]), encoding="utf-8") as f:
            text = f.read()

        def render(name=name):
            samples, loop_at = synth.render_song(audio_clips.load_song(name))
            if abs(loop_at - LOOP_POINTS[name]) > 1e-4:
                sys.exit("%s: loop point %.4f, the table says %.4f" % (name, loop_at, LOOP_POINTS[name]))
            return samples
        make("Music/%s.wav" % name, digest(synthesiser, text), render, 0.8)
    for name, sound in sounds.SOUNDS.items():
        make("Effects/%s.wav" % name, digest(effects, name), sound, 0.9)
    with open(os.path.join(ROOT, STAMPS), "w", encoding="utf-8") as f:
        for rel in sorted(stamps):
            f.write("%s %s %s\n" % (rel, stamps[rel]["source"], stamps[rel]["file"]))


if __name__ == "__main__":
    main()
