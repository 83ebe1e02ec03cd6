"""A small synthesiser for the game's music and sounds (standard library only).

Voices are simple waves (pulse of any duty, square, triangle, saw, sine, noise) shaped by an
attack-decay-sustain-release envelope, with an optional vibrato, a one-pole low-pass and a send
to a shared echo. A drum kit (kick, snare, hats, crash, toms, rim) is made of swept sines and
noise. Everything is deterministic: rendering the same source twice gives the same bytes.

Songs are text files (tools/music/*.txt) read by `parse_song` and rendered by `render_song`:

    # a comment
    tempo 120                  beats a minute
    bar 4                      beats a bar
    echo 0.75 0.3              echo delay in beats and feedback (each repeat is that much quieter)
    voice lead pulse duty=0.25 vol=0.2 a=0.005 d=0.1 s=0.6 r=0.05 vib=5,0.006,0.12 echo=0.3
    drums vol=0.5              the kit's volume
    section A                  a section: track lines until the next section
      chords  C | Am | F G | C
      lead    E5 - G5 - | A5 . G5 E5 | F5 - E5 D5 | C5 - - .
      bass    @pump 2
      drums   k.h.s.h.k.h.s.hh
    intro A                    the sections played once
    loop A B A                 the sections repeated from the loop point

Track lines: `|` separates bars; a bar's tokens share it evenly (4 tokens are quarter notes in a
bar of 4 beats, 8 are eighths, 3 a triplet). A note token is a name such as C5, F#4 or Bb3, `-`
holds the note before, `.` is a rest. A track with fewer bars than its section repeats. A voice
track may instead name a style played over the section's chords, `@style octave`: root, pump,
octave, root5, walk, up, updown, arp8, pad, stab. Chords are a root and a quality (C, Cm, C7, Cm7,
Cmaj7, Cdim, Caug, Csus2, Csus4, C5). Drum bars are strings of one letter a step (k kick, s snare,
h hat, o open hat, c crash, t/m/l toms, r rim, `.` rest) or space-separated tokens that may join
letters ("kh").

The loop is seamless: what rings past the end of the song (releases, echoes) is folded back onto
the loop point, so the end flows into the repeat.
"""
import math
import operator
import os
import random
import re
import struct
import wave
from array import array

RATE = 16000
TWO_PI = 2 * math.pi

_SEMIS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def semitone(name):
    """Semitones from A4 of a note such as "A4", "C#5" or "Eb3"."""
    letter, rest = name[0].upper(), name[1:]
    if letter not in _SEMIS:
        raise ValueError("not a note: %r" % name)
    semis = _SEMIS[letter]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return semis + 12 * (int(rest) - 4)


def hz(name):
    return 440.0 * 2 ** (semitone(name) / 12)


def st_hz(semis):
    return 440.0 * 2 ** (semis / 12)


# --- voices ----------------------------------------------------------------------------------------

class Voice:
    """An instrument: a wave and how a note of it is shaped."""

    def __init__(self, name, wave_kind="square", duty=0.5, vol=0.2, a=0.005, d=0.08, s=0.7, r=0.05,
                 vib=None, echo=0.0, lp=0.0, gate=0.92, oct=0, detune=0.0, seed=1):
        self.name = name
        self.wave = wave_kind
        self.duty = duty
        self.vol = vol
        self.a, self.d, self.s, self.r = a, d, s, r
        self.vib = vib  # (rate Hz, depth as a share of the pitch, delay s)
        self.echo = echo
        self.lp = lp
        self.gate = gate
        self.oct = oct
        self.detune = detune
        self.seed = seed


def oscillator(kind, freq, n, duty=0.5, vib=None, seed=1):
    """n samples of a wave at `freq` (-1..1)."""
    inc = freq / RATE
    if vib and vib[1] > 0:
        rate, depth, delay = vib
        k = depth * freq / (TWO_PI * rate)
        w = TWO_PI * rate / RATE
        d0 = int(delay * RATE)
        # The vibrato bends the phase by up to depth * freq / (2 pi rate) cycles.
        phases = [i * inc if i < d0 else i * inc + k * math.sin(w * (i - d0)) for i in range(n)]
    else:
        phases = [i * inc for i in range(n)]
    if kind in ("pulse", "square"):
        if kind == "square":
            duty = 0.5
        return [1.0 if p % 1.0 < duty else -1.0 for p in phases]
    if kind == "triangle":
        # Sixteen steps a cycle, the grainy triangle of an old sound chip.
        return [math.floor((4 * (p % 1.0) - 1 if p % 1.0 < 0.5 else 3 - 4 * (p % 1.0)) * 7.5 + 0.5) / 7.5
                for p in phases]
    if kind == "saw":
        return [2 * (p % 1.0) - 1 for p in phases]
    if kind == "sine":
        return [math.sin(TWO_PI * p) for p in phases]
    if kind == "noise":
        rng = random.Random(seed)
        # Noise held for a period set by the pitch: low notes rumble, high ones hiss.
        hold = max(1, int(RATE / max(freq, 1.0) / 4))
        out = []
        v = 0.0
        for i in range(n):
            if i % hold == 0:
                v = rng.uniform(-1, 1)
            out.append(v)
        return out
    raise ValueError("unknown wave %r" % kind)


def envelope(n, hold, a, d, s, r):
    """Gain per sample: attack to 1, decay to s while held (hold samples), then release to 0."""
    na = max(1, int(a * RATE))
    nd = max(1, int(d * RATE))
    nr = max(1, int(r * RATE))
    env = [i / na for i in range(min(na, hold))]
    if len(env) < hold:
        env += [1 - (1 - s) * i / nd for i in range(min(nd, hold - len(env)))]
    if len(env) < hold:
        env += [s] * (hold - len(env))
    last = env[-1] if env else 0.0
    env += [last * (1 - i / nr) for i in range(nr)]
    return env[:n] + [0.0] * max(0, n - len(env))


def lowpass(samples, amount):
    """A one-pole low-pass: amount 0 leaves the sound, near 1 dulls it."""
    if amount <= 0:
        return samples
    out = []
    y = 0.0
    k = 1 - amount
    for x in samples:
        y += k * (x - y)
        out.append(y)
    return out


def note_samples(voice, freq, hold_seconds):
    """One note of a voice: held for hold_seconds, then its release."""
    hold = max(1, int(hold_seconds * RATE))
    n = hold + max(1, int(voice.r * RATE))
    env = envelope(n, hold, voice.a, voice.d, voice.s, voice.r)
    wav = oscillator(voice.wave, freq, n, voice.duty, voice.vib, voice.seed)
    if voice.detune:
        other = oscillator(voice.wave, freq * (1 + voice.detune), n, voice.duty, None, voice.seed + 1)
        wav = [(x + y) * 0.5 for x, y in zip(wav, other)]
    wav = lowpass(wav, voice.lp)
    v = voice.vol
    return [x * e * v for x, e in zip(wav, env)]


# --- drums -----------------------------------------------------------------------------------------

def sweep(f0, f1, seconds, vol, decay, kind="sine", curve=0.04):
    """A tone falling (or rising) from f0 to f1, fading with time constant `decay`."""
    n = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = f1 + (f0 - f1) * math.exp(-t / curve)
        phase += f / RATE
        p = phase % 1.0
        if kind == "sine":
            w = math.sin(TWO_PI * p)
        elif kind == "square":
            w = 1.0 if p < 0.5 else -1.0
        elif kind == "triangle":
            w = 4 * p - 1 if p < 0.5 else 3 - 4 * p
        else:
            w = 2 * p - 1
        out.append(vol * w * math.exp(-t / decay) * min(1.0, (n - i) / 40))
    return out


def noise(seconds, vol, decay, seed, color=0.0, highpass=False, attack=0.0):
    """A burst of noise: `color` 0..1 dulls it, `highpass` keeps only its hiss."""
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out = []
    y = 0.0
    prev = 0.0
    na = max(1, int(attack * RATE))
    for i in range(n):
        t = i / RATE
        x = rng.uniform(-1, 1)
        y += (1 - color) * (x - y)
        v = y - prev if highpass else y
        prev = y
        env = math.exp(-t / decay) * min(1.0, (n - i) / 40) * min(1.0, (i + 1) / na)
        out.append(vol * v * env)
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    out = [0.0] * n
    for p in parts:
        add(out, 0, p)
    return out


def add(buf, start, samples, gain=1.0):
    """Adds samples into buf from index start (what falls past its end is dropped)."""
    if start >= len(buf) or not samples:
        return
    end = min(len(buf), start + len(samples))
    part = samples[:end - start]
    if gain != 1.0:
        part = [x * gain for x in part]
    buf[start:end] = map(operator.add, buf[start:end], part)


_KIT = {}


def drum(letter):
    if letter not in _KIT:
        _KIT[letter] = {
            "k": lambda: mix(sweep(160, 45, 0.22, 0.9, 0.09, curve=0.03), noise(0.01, 0.25, 0.004, 11)),
            "s": lambda: mix(sweep(240, 170, 0.12, 0.35, 0.05, "triangle"), noise(0.18, 0.55, 0.05, 12, 0.2)),
            "h": lambda: noise(0.04, 0.35, 0.012, 13, 0.0, True),
            "o": lambda: noise(0.22, 0.3, 0.08, 14, 0.0, True),
            "c": lambda: noise(0.9, 0.35, 0.3, 15, 0.1, True),
            "t": lambda: sweep(260, 150, 0.2, 0.6, 0.08, curve=0.05),
            "m": lambda: sweep(190, 110, 0.22, 0.6, 0.09, curve=0.05),
            "l": lambda: sweep(130, 75, 0.26, 0.7, 0.1, curve=0.05),
            "r": lambda: mix(sweep(900, 700, 0.03, 0.35, 0.01, "square"), noise(0.02, 0.2, 0.005, 16, 0.0, True)),
        }[letter]()
    return _KIT[letter]


# --- chords and styles -----------------------------------------------------------------------------

_QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
              "dim": (0, 3, 6), "aug": (0, 4, 8), "sus2": (0, 2, 7), "sus4": (0, 5, 7), "5": (0, 7),
              "m6": (0, 3, 7, 9), "6": (0, 4, 7, 9), "add9": (0, 4, 7, 14)}


def chord(name):
    """(root semitone class from C, intervals) of a chord name."""
    letter, rest = name[0], name[1:]
    root = _SEMIS[letter] + 9
    if rest[:1] in ("#", "b"):
        root += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    if rest not in _QUALITIES:
        raise ValueError("unknown chord %r" % name)
    return root % 12, _QUALITIES[rest]


def chord_tone(ch, index, octave):
    """Semitones from A4 of the index-th tone of a chord (index past its tones goes an octave up)."""
    root, ivs = ch
    o, k = divmod(index, len(ivs))
    return root + ivs[k] + 12 * (octave + o) - 57


def style_notes(style, ch, start, length, octave, beat):
    """(start s, length s, [semitones]) notes of a style over one chord."""
    out = []

    def steps(step, picks):
        count = max(1, int(round(length / step)))
        for i in range(count):
            pick = picks(i)
            if pick is not None:
                out.append((start + i * step, step, pick))

    root = chord_tone(ch, 0, octave)
    fifth = root + 7
    n = len(ch[1])
    if style == "root":
        out.append((start, length, [root]))
    elif style == "pump":
        steps(beat / 2, lambda i: [root])
    elif style == "octave":
        steps(beat / 2, lambda i: [root + 12 * (i % 2)])
    elif style == "root5":
        steps(beat, lambda i: [root if i % 2 == 0 else fifth - 12 if fifth - 12 > root - 12 else fifth])
    elif style == "walk":
        seq = [0, 1, 2, 1]
        steps(beat, lambda i: [chord_tone(ch, seq[i % 4], octave)])
    elif style == "up":
        steps(beat / 4, lambda i: [chord_tone(ch, i % (n + 1), octave)])
    elif style == "updown":
        seq = list(range(n + 1)) + list(range(n - 1, 0, -1))
        steps(beat / 4, lambda i: [chord_tone(ch, seq[i % len(seq)], octave)])
    elif style == "arp8":
        steps(beat / 2, lambda i: [chord_tone(ch, i % (n + 1), octave)])
    elif style == "pad":
        out.append((start, length, [chord_tone(ch, i, octave) for i in range(min(n, 3))]))
    elif style == "stab":
        steps(beat / 2, lambda i: [chord_tone(ch, k, octave) for k in range(min(n, 3))] if i % 2 else None)
    else:
        raise ValueError("unknown style %r" % style)
    return out


# --- songs -----------------------------------------------------------------------------------------

class Song:
    def __init__(self, name):
        self.name = name
        self.tempo = 120.0
        self.beats = 4
        self.echo_delay = 0.75
        self.echo_feedback = 0.3
        self.voices = {}
        self.drum_vol = 0.5
        self.sections = {}
        self.intro = []
        self.loop = []

    @property
    def beat(self):
        return 60.0 / self.tempo

    @property
    def bar_seconds(self):
        return self.beat * self.beats


def _options(words):
    out = {}
    for word in words:
        key, _, value = word.partition("=")
        if key == "vib":
            out["vib"] = tuple(float(v) for v in value.split(","))
        elif key == "wave":
            out["wave_kind"] = value
        else:
            out[key] = int(value) if key in ("oct", "seed") else float(value)
    return out


def parse_song(text, name="song"):
    song = Song(name)
    current = None
    for number, raw in enumerate(text.splitlines(), 1):
        # A comment starts with "#" at the start of a line or after a space (F#5 is a note).
        line = re.split(r"(?:^|\s)#", raw, maxsplit=1)[0].strip()
        if not line:
            continue
        words = line.split()
        head = words[0]
        try:
            if head == "tempo":
                song.tempo = float(words[1])
            elif head == "bar":
                song.beats = int(words[1])
            elif head == "echo":
                song.echo_delay, song.echo_feedback = float(words[1]), float(words[2])
            elif head == "voice":
                song.voices[words[1]] = Voice(words[1], words[2], **_options(words[3:]))
            elif head == "drums" and current is None:
                song.drum_vol = _options(words[1:]).get("vol", song.drum_vol)
            elif head == "section":
                current = {}
                song.sections[words[1]] = current
            elif head in ("intro", "loop"):
                for s in words[1:]:
                    if s not in song.sections:
                        raise ValueError("no section %r" % s)
                setattr(song, head, words[1:])
                current = None
            elif current is not None:
                body = line[len(head):].strip()
                bars = [b.strip() for b in body.split("|")]
                current.setdefault(head, []).extend(bars)
            else:
                raise ValueError("unknown line")
        except (ValueError, IndexError, TypeError) as e:
            raise ValueError("%s:%d: %s (%s)" % (name, number, e, raw.strip())) from None
    if not song.loop:
        raise ValueError("%s: the song has no loop" % name)
    for section in song.sections.values():
        for track in section:
            if track not in ("chords", "drums") and track not in song.voices:
                raise ValueError("%s: no voice %r" % (name, track))
    return song


def _section_bars(section):
    return max(len(bars) for bars in section.values())


def _bar_tokens(bar):
    return bar.split()


def _note_events(bars, count, bar_s):
    """(start, length, [semitones]) of a written track over `count` bars (shorter tracks repeat)."""
    events = []
    current = None
    for b in range(count):
        tokens = _bar_tokens(bars[b % len(bars)])
        if not tokens:
            continue
        step = bar_s / len(tokens)
        for i, token in enumerate(tokens):
            at = b * bar_s + i * step
            if token == "-":
                if current is not None:
                    current[1] += step
                continue
            if current is not None:
                events.append(tuple(current))
                current = None
            if token == ".":
                continue
            current = [at, step, [semitone(n) for n in token.split("+")]]
    if current is not None:
        events.append(tuple(current))
    return events


def _chords(bars, count, bar_s):
    """(start, length, chord) spans over the section."""
    spans = []
    for b in range(count):
        tokens = _bar_tokens(bars[b % len(bars)])
        step = bar_s / len(tokens)
        for i, token in enumerate(tokens):
            if token in ("-", ".") and spans:
                spans[-1][1] += step
            else:
                spans.append([b * bar_s + i * step, step, chord(token)])
    return spans


def render_song(song):
    """The song's samples and its loop point in seconds."""
    bar_s = song.bar_seconds
    order = song.intro + song.loop
    intro_s = sum(_section_bars(song.sections[s]) for s in song.intro) * bar_s
    total_s = sum(_section_bars(song.sections[s]) for s in order) * bar_s
    total = int(round(total_s * RATE))
    tail = int(3 * RATE)
    dry = [0.0] * (total + tail)
    send = [0.0] * (total + tail)
    cache = {}
    kit = {}
    at = 0.0
    for name in order:
        section = song.sections[name]
        count = _section_bars(section)
        spans = _chords(section["chords"], count, bar_s) if "chords" in section else []
        for track, bars in section.items():
            if track == "chords":
                continue
            if track == "drums":
                for b in range(count):
                    bar = bars[b % len(bars)]
                    tokens = bar.split() if " " in bar else list(bar)
                    step = bar_s / len(tokens)
                    for i, token in enumerate(tokens):
                        for letter in token:
                            if letter != ".":
                                if letter not in kit:
                                    kit[letter] = [x * song.drum_vol for x in drum(letter)]
                                add(dry, int(round((at + b * bar_s + i * step) * RATE)), kit[letter])
                continue
            voice = song.voices[track]
            if bars[0].startswith("@"):
                words = bars[0][1:].split()
                octave = int(words[1]) if len(words) > 1 else 3
                events = []
                for start, length, ch in spans:
                    events += style_notes(words[0], ch, start, length, octave, song.beat)
            else:
                events = _note_events(bars, count, bar_s)
            for start, length, notes in events:
                hold = length * voice.gate if length * voice.gate > length - 0.06 else length - 0.03
                hold = max(0.02, hold)
                for semis in notes:
                    key = (track, semis, int(hold * RATE))
                    if key not in cache:
                        made = note_samples(voice, st_hz(semis + 12 * voice.oct), hold)
                        cache[key] = (made, [x * voice.echo for x in made] if voice.echo else None)
                    made, echoed = cache[key]
                    first = int(round((at + start) * RATE))
                    add(dry, first, made)
                    if echoed:
                        add(send, first, echoed)
        at += count * bar_s
    # The echo: repeats of the send, each one quieter.
    delay = int(round(song.echo_delay * song.beat * RATE))
    gain = 1.0
    for _ in range(4):
        gain *= song.echo_feedback
        if gain < 0.02 or delay <= 0:
            break
        add(dry, delay, send[:len(dry) - delay], gain)
        delay += int(round(song.echo_delay * song.beat * RATE))
    # What rings past the end goes back onto the loop point.
    loop_at = int(round(intro_s * RATE))
    add(dry, loop_at, dry[total:])
    return dry[:total], intro_s


def write_wav(path, samples, peak=0.8):
    """16-bit mono WAV; the loudest sample is brought to `peak`."""
    top = max(1e-9, max(abs(v) for v in samples))
    k = peak / top * 32767
    data = array("h", [int(round(v * k)) for v in samples])
    if data.itemsize != 2:
        raise RuntimeError("16-bit samples expected")
    if struct.pack("=h", 1) != struct.pack("<h", 1):
        data.byteswap()
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(data.tobytes())
