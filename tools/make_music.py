#!/usr/bin/env python3
"""Writes the placeholder music and sounds of the game into data/Audio/.

Every sound is made here from simple waves (no recordings), so running the script again gives
the same files. Only the standard library is used. The music tracks have an intro that plays
once and a loop that repeats from its loop point to the end of the file; every note starts and
ends at silence, so the repeat is seamless. LOOP_POINTS holds the loop points (seconds), which
the level layouts (draw_test_level_art.py) import.

- Music/Meadow.wav: a bright tune in C major for open ground (intro 2 s, loop 8 s).
- Music/Cave.wav: a slow, low tune in A minor with drips, for covered ground (intro 1.5 s,
  loop 6 s).
- Effects/Footstep.wav, Effects/SuperFootstep.wav, Effects/Swim.wav: the hero's steps (normal
  and in its super form) and swimming strokes.
"""
import math
import os
import random
import struct
import wave
import content  # noqa: E402

RATE = 16000
ROOT = os.path.join(content.OUT, "Audio")
BEAT = 0.5  # seconds (120 beats a minute)
MEADOW_INTRO, MEADOW_LOOP = 4 * BEAT, 16 * BEAT
CAVE_INTRO, CAVE_LOOP = 3 * BEAT, 12 * BEAT
LOOP_POINTS = {"Meadow": MEADOW_INTRO, "Cave": CAVE_INTRO}

NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def hz(name):
    """The frequency of a note such as "A4", "C#5" or "Eb3"."""
    letter, rest = name[0], name[1:]
    semis = NOTES[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12)


def wave_value(kind, phase):
    p = phase % 1.0
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "pulse":
        return 1.0 if p < 0.25 else -1.0
    if kind == "triangle":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    return math.sin(2 * math.pi * p)


def add_note(buf, start, length, freq, kind, volume, attack=0.01, release=0.06):
    """Adds a note at `start` seconds for `length` seconds; it fades in and out so that it begins
    and ends at silence (no clicks, and the loop seams stay clean)."""
    first = int(round(start * RATE))
    count = int(round(length * RATE))
    for i in range(count):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= min(1.0, (length - t) / release) if release > 0 else 1.0
        buf[first + i] += volume * env * wave_value(kind, freq * t)


def add_noise(buf, start, length, volume, seed, decay, lowpass=0.0):
    """A burst of noise fading out with time constant `decay`; `lowpass` (0..1) smooths it."""
    rng = random.Random(seed)
    first = int(round(start * RATE))
    count = int(round(length * RATE))
    smooth = 0.0
    for i in range(count):
        t = i / RATE
        value = rng.uniform(-1, 1)
        smooth = smooth * lowpass + value * (1 - lowpass)
        fade = min(1.0, (length - t) / 0.01)
        buf[first + i] += volume * math.exp(-t / decay) * fade * smooth


def add_line(buf, start, notes, kind, volume, gap=0.02):
    """Notes one after another: (note or None for a rest, length in beats)."""
    at = start
    for name, beats in notes:
        if name:
            add_note(buf, at, beats * BEAT - gap, hz(name), kind, volume)
        at += beats * BEAT
    return at


def write(path, buf):
    peak = max(1e-9, max(abs(v) for v in buf))
    scale = 0.8 / peak if peak > 0.8 else 1.0
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v * scale)) * 32767)) for v in buf)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(frames)


def meadow():
    intro, loop = MEADOW_INTRO, MEADOW_LOOP
    buf = [0.0] * int(round((intro + loop) * RATE))
    # Intro: a rising arpeggio that lands on the loop's first chord.
    add_line(buf, 0, [("C4", 1), ("E4", 1), ("G4", 1), ("C5", 1)], "pulse", 0.22)
    add_line(buf, 0, [("C3", 4)], "triangle", 0.3)
    melody = [("E5", 1), ("G5", 1), ("A5", 1), ("G5", 1), ("E5", 2), ("C5", 2),
              ("D5", 1), ("E5", 1), ("F5", 1), ("D5", 1), ("C5", 4)]
    add_line(buf, intro, melody, "pulse", 0.18)
    bass = ["C3", "C3", "F2", "F2", "G2", "G2", "C3", "G2"]
    for i, name in enumerate(bass):
        add_note(buf, intro + i * 2 * BEAT, BEAT * 1.9, hz(name), "triangle", 0.32)
        add_note(buf, intro + (i * 2 + 1) * BEAT, BEAT * 0.9, hz(name) * 2, "triangle", 0.2)
    return buf, intro


def cave():
    intro, loop = CAVE_INTRO, CAVE_LOOP
    buf = [0.0] * int(round((intro + loop) * RATE))
    add_line(buf, 0, [("A2", 3)], "triangle", 0.35)
    add_line(buf, 0, [("E4", 1), ("C4", 1), ("B3", 1)], "sine", 0.25)
    tune = [("A3", 2), ("C4", 1), ("E4", 3), ("D4", 2), ("B3", 1), ("G#3", 3)]
    add_line(buf, intro, tune, "sine", 0.28, gap=0.05)
    for i, name in enumerate(["A2", "A2", "F2", "E2"]):
        add_note(buf, intro + i * 3 * BEAT, 3 * BEAT - 0.05, hz(name), "triangle", 0.33, release=0.2)
    for i, at in enumerate([0.7, 2.3, 3.9, 5.1]):
        add_note(buf, intro + at, 0.12, 1600 - 150 * i, "sine", 0.12, attack=0.002, release=0.1)
    return buf, intro


def footstep():
    buf = [0.0] * int(0.09 * RATE)
    add_noise(buf, 0, 0.09, 0.6, 1, 0.02, lowpass=0.6)
    return buf


def super_footstep():
    buf = [0.0] * int(0.25 * RATE)
    add_note(buf, 0, 0.25, 70, "sine", 0.8, attack=0.002, release=0.2)
    add_noise(buf, 0, 0.12, 0.4, 2, 0.03, lowpass=0.8)
    return buf


def swim():
    buf = [0.0] * int(0.3 * RATE)
    add_noise(buf, 0, 0.3, 0.5, 3, 0.09, lowpass=0.9)
    return buf


def main():
    for name, make in (("Meadow", meadow), ("Cave", cave)):
        buf, loop_at = make()
        assert loop_at == LOOP_POINTS[name]
        write(os.path.join(ROOT, "Music", name + ".wav"), buf)
    write(os.path.join(ROOT, "Effects", "Footstep.wav"), footstep())
    write(os.path.join(ROOT, "Effects", "SuperFootstep.wav"), super_footstep())
    write(os.path.join(ROOT, "Effects", "Swim.wav"), swim())


if __name__ == "__main__":
    main()
