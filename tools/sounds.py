"""The game's sound effects, each made from the synthesiser's waves (tools/synth.py).

A sound is a function returning its samples; SOUNDS maps the clip name to it. Change a sound here
and run tools/make_music.py (or tools/make_content.py) to write it again.
"""
import synth
from synth import RATE, Voice, hz, noise, sweep


def at(*parts):
    """Sounds laid out in time: (start seconds, samples) pairs mixed into one."""
    n = max(int(start * RATE) + len(s) for start, s in parts)
    out = [0.0] * n
    for start, s in parts:
        synth.add(out, int(start * RATE), s)
    return out


def notes(names, step, kind="pulse", duty=0.25, vol=0.4, r=0.05, hold=None):
    """An arpeggio: one note every `step` seconds."""
    v = Voice("fx", kind, duty=duty, vol=vol, a=0.002, d=0.05, s=0.7, r=r)
    return at(*((i * step, synth.note_samples(v, hz(n), hold or step)) for i, n in enumerate(names)))


def footstep():
    return noise(0.09, 0.6, 0.02, 1, 0.6)


def super_footstep():
    return at((0, sweep(110, 45, 0.3, 0.9, 0.12, curve=0.05)), (0, noise(0.14, 0.45, 0.04, 2, 0.75)))


def swim():
    return at((0, noise(0.3, 0.5, 0.09, 3, 0.9)), (0.02, sweep(300, 700, 0.15, 0.15, 0.05, curve=0.1)))


def jump():
    return sweep(260, 820, 0.16, 0.4, 0.08, "square", curve=0.06)


def land():
    return at((0, noise(0.08, 0.55, 0.02, 4, 0.7)), (0, sweep(140, 60, 0.08, 0.4, 0.03)))


def heavy_landing():
    return at((0, sweep(120, 35, 0.45, 1.0, 0.15, curve=0.06)), (0, noise(0.35, 0.6, 0.1, 5, 0.8)))


def sword_swing():
    return at((0, noise(0.16, 0.6, 0.05, 6, 0.3, True, attack=0.03)), (0, sweep(900, 1600, 0.1, 0.08, 0.04, curve=0.05)))


def hit():
    return at((0, noise(0.1, 0.7, 0.025, 7, 0.2)), (0, sweep(600, 150, 0.1, 0.5, 0.04, "square", curve=0.02)))


def hurt():
    return at((0, sweep(700, 180, 0.3, 0.45, 0.12, "square", curve=0.08)), (0.05, sweep(500, 120, 0.25, 0.3, 0.1, "saw", curve=0.08)))


def heal():
    return notes(["C5", "E5", "G5", "C6", "E6"], 0.05, "sine", vol=0.5, r=0.15)


def death():
    return notes(["B4", "F4", "D4", "B3", "G#3"], 0.16, "pulse", duty=0.5, vol=0.35, r=0.2)


def item_pickup():
    return notes(["G5", "B5", "D6", "G6"], 0.06, "pulse", duty=0.25, vol=0.35, r=0.12)


def rupee_pickup():
    return notes(["E6", "B6"], 0.07, "pulse", duty=0.5, vol=0.3, r=0.15)


def item_use():
    return at((0, sweep(400, 900, 0.12, 0.3, 0.06, "triangle", curve=0.05)), (0.04, noise(0.1, 0.25, 0.03, 8, 0.4)))


def chest_open():
    return at((0, sweep(90, 60, 0.15, 0.4, 0.06, "square")),
              (0.15, notes(["C5", "E5", "G5", "C6", "G5", "C6"], 0.08, "pulse", vol=0.3, r=0.2)))


def chest_force():
    return at((0, noise(0.12, 0.5, 0.04, 9, 0.5)), (0.1, noise(0.12, 0.45, 0.04, 10, 0.6)), (0, sweep(220, 200, 0.25, 0.2, 0.1, "saw")))


def cannon_shot():
    return at((0, sweep(180, 30, 0.6, 1.0, 0.2, curve=0.05)), (0, noise(0.6, 0.8, 0.15, 20, 0.6)))


def cannon_flight():
    return sweep(1800, 500, 1.2, 0.25, 0.9, "sine", curve=0.8)


def explosion():
    return at((0, noise(1.0, 0.9, 0.3, 21, 0.85)), (0, sweep(90, 25, 0.8, 0.8, 0.3, curve=0.1)), (0, noise(0.2, 0.5, 0.05, 22, 0.2)))


def bomb_fuse():
    return noise(0.5, 0.25, 0.6, 23, 0.0, True)


def door_open():
    return at((0, sweep(110, 150, 0.5, 0.35, 0.35, "saw", curve=0.3)), (0, noise(0.5, 0.2, 0.3, 24, 0.8)))


def door_close():
    return at((0, sweep(150, 90, 0.3, 0.4, 0.2, "saw", curve=0.2)), (0.25, noise(0.15, 0.6, 0.04, 25, 0.7)),
              (0.25, sweep(100, 50, 0.15, 0.5, 0.05)))


def big_door_open():
    return at((0, sweep(55, 70, 1.6, 0.5, 1.0, "saw", curve=1.0)), (0, noise(1.6, 0.35, 1.0, 26, 0.9)))


def big_door_close():
    return at((0, sweep(70, 50, 0.8, 0.5, 0.5, "saw", curve=0.5)), (0.7, sweep(90, 30, 0.5, 0.9, 0.15)), (0.7, noise(0.4, 0.6, 0.1, 27, 0.8)))


def lever():
    return at((0, sweep(1200, 800, 0.03, 0.4, 0.01, "square")), (0.06, sweep(700, 500, 0.06, 0.4, 0.02, "square")), (0.06, noise(0.05, 0.3, 0.01, 28, 0.3)))


def portal():
    v = Voice("fx", "sine", vol=0.3, a=0.01, d=0.1, s=0.7, r=0.2, vib=(9, 0.05, 0.0))
    return at((0, sweep(200, 1400, 0.8, 0.35, 0.5, "triangle", curve=0.4)),
              *((i * 0.07, synth.note_samples(v, hz(n), 0.12)) for i, n in enumerate(["C5", "G5", "D6", "A6", "E7"])))


def trap_door():
    return at((0, sweep(400, 80, 0.2, 0.4, 0.1, "square", curve=0.05)), (0.15, noise(0.2, 0.5, 0.05, 29, 0.7)))


def platform_on():
    return notes(["C4", "G4", "C5"], 0.06, "square", vol=0.3, r=0.1)


def break_():
    return at((0, noise(0.35, 0.8, 0.1, 30, 0.5)), (0.03, noise(0.2, 0.5, 0.05, 31, 0.2)), (0, sweep(300, 80, 0.2, 0.4, 0.06, "square")))


def bridge_break():
    return at((0, noise(0.6, 0.7, 0.2, 32, 0.6)), (0.1, sweep(200, 60, 0.5, 0.5, 0.2, "saw", curve=0.2)), (0.25, noise(0.3, 0.5, 0.08, 33, 0.4)))


def collapse():
    return at((0, noise(1.5, 0.8, 0.6, 34, 0.85)), (0, sweep(60, 30, 1.4, 0.7, 0.6, curve=0.5)), (0.4, noise(0.3, 0.5, 0.1, 35, 0.5)))


def earthquake():
    return at((0, noise(2.0, 0.8, 1.2, 36, 0.93, attack=0.3)), (0, sweep(45, 35, 2.0, 0.5, 1.2, curve=1.0)))


def rumble():
    return noise(0.8, 0.6, 0.5, 37, 0.9, attack=0.1)


def raise_():
    return at((0, sweep(60, 120, 1.8, 0.5, 1.5, "saw", curve=1.5)), (0, noise(1.8, 0.3, 1.2, 38, 0.9)))


def pedestal():
    return notes(["E5", "G#5", "B5", "E6"], 0.09, "sine", vol=0.45, r=0.4, hold=0.2)


def gem_part():
    return notes(["A5", "E6", "A6", "C#7"], 0.07, "triangle", vol=0.45, r=0.3)


def whistle():
    v = Voice("fx", "sine", vol=0.4, a=0.02, d=0.05, s=0.9, r=0.08, vib=(7, 0.01, 0.05))
    return at(*((t, synth.note_samples(v, hz(n), d)) for t, n, d in [(0, "A5", 0.18), (0.2, "D6", 0.18), (0.4, "F#6", 0.35)]))


def hug_good():
    return notes(["C5", "E5", "G5"], 0.1, "triangle", vol=0.5, r=0.3, hold=0.15)


def hug_bad():
    return notes(["E4", "C4"], 0.15, "square", vol=0.3, r=0.1)


def chat():
    return sweep(620, 540, 0.05, 0.3, 0.03, "square", curve=0.02)


def scream():
    v = Voice("fx", "saw", vol=0.3, a=0.02, d=0.05, s=0.9, r=0.1, vib=(11, 0.04, 0.0))
    return at((0, synth.note_samples(v, 900, 0.5)), (0, sweep(1300, 700, 0.6, 0.15, 0.4, "square", curve=0.3)))


def stab():
    return at((0, noise(0.06, 0.6, 0.02, 40, 0.1, True)), (0.01, sweep(300, 120, 0.1, 0.5, 0.04)))


def dying():
    return sweep(500, 90, 0.7, 0.35, 0.4, "triangle", curve=0.25)


def fairy_killed():
    return at((0, notes(["A6", "E6", "C6", "A5"], 0.05, "sine", vol=0.35, r=0.1)), (0, noise(0.1, 0.3, 0.03, 41, 0.2, True)))


def bed():
    v = Voice("fx", "sine", vol=0.35, a=0.05, d=0.1, s=0.8, r=0.3)
    return at(*((i * 0.3, synth.note_samples(v, hz(n), 0.25)) for i, n in enumerate(["G4", "E4", "C4"])))


def spring():
    return sweep(200, 900, 0.25, 0.4, 0.15, "triangle", curve=0.1)


def menu_move():
    return sweep(1200, 1150, 0.04, 0.3, 0.02, "square")


def menu_submit():
    return notes(["E5", "B5"], 0.05, "pulse", vol=0.35, r=0.08)


def menu_cancel():
    return notes(["B4", "E4"], 0.05, "pulse", vol=0.35, r=0.08)


def start_pressed():
    return notes(["C5", "G5", "C6", "E6", "G6", "C7"], 0.05, "pulse", vol=0.3, r=0.3)


def note():
    v = Voice("fx", "triangle", vol=0.5, a=0.002, d=0.2, s=0.3, r=0.3)
    return synth.note_samples(v, hz("C5"), 0.25)


def ending_stinger():
    lead = Voice("fx", "pulse", duty=0.25, vol=0.3, a=0.004, d=0.1, s=0.7, r=0.4, vib=(5, 0.008, 0.3))
    bass = Voice("fx", "triangle", vol=0.5, a=0.004, d=0.1, s=0.8, r=0.4)
    parts = [(i * 0.12, synth.note_samples(lead, hz(n), 0.11)) for i, n in enumerate(["G4", "C5", "E5", "G5"])]
    parts += [(0.48, synth.note_samples(lead, hz(n), 0.9)) for n in ["C6"]]
    parts += [(0.48, synth.note_samples(bass, hz(n), 0.9)) for n in ["C3", "G3"]]
    parts += [(0, synth.drum("k")), (0.48, synth.drum("k")), (0.48, synth.drum("c"))]
    return at(*parts)


def boss_landing():
    return at((0, sweep(90, 25, 0.7, 1.0, 0.25, curve=0.08)), (0, noise(0.5, 0.7, 0.15, 50, 0.85)))


def boss_scale():
    return sweep(80, 400, 1.0, 0.4, 0.8, "saw", curve=0.6)


def boss_darkstone():
    v = Voice("fx", "square", vol=0.25, a=0.01, d=0.2, s=0.6, r=0.4, vib=(6, 0.02, 0.0))
    return at((0, synth.note_samples(v, hz("D4"), 0.6)), (0, synth.note_samples(v, hz("G#4"), 0.6)),
              (0, noise(0.8, 0.2, 0.5, 51, 0.95)))


def boss_damage():
    return at((0, sweep(400, 90, 0.35, 0.5, 0.15, "saw", curve=0.06)), (0, noise(0.2, 0.5, 0.05, 52, 0.3)))


def boss_crash():
    return at((0, explosion()), (0.1, sweep(70, 25, 1.0, 0.7, 0.5, curve=0.3)))


def boss_attack():
    return at((0, noise(0.3, 0.5, 0.1, 53, 0.2, True, attack=0.05)), (0, sweep(200, 900, 0.3, 0.3, 0.15, "saw", curve=0.1)))


def dark_lord_step():
    return at((0, sweep(70, 35, 0.35, 0.9, 0.12, curve=0.05)), (0, noise(0.15, 0.4, 0.05, 54, 0.85)))


SOUNDS = {
    "Footstep": footstep, "SuperFootstep": super_footstep, "Swim": swim,
    "Jump": jump, "Land": land, "HeavyLanding": heavy_landing, "SwordSwing": sword_swing, "Hit": hit,
    "Hurt": hurt, "Heal": heal, "Death": death,
    "ItemPickup": item_pickup, "RupeePickup": rupee_pickup, "ItemUse": item_use, "ChestOpen": chest_open,
    "ChestForce": chest_force,
    "CannonShot": cannon_shot, "CannonFlight": cannon_flight, "Explosion": explosion, "BombFuse": bomb_fuse,
    "DoorOpen": door_open, "DoorClose": door_close, "BigDoorOpen": big_door_open, "BigDoorClose": big_door_close,
    "Lever": lever, "Portal": portal, "TrapDoor": trap_door, "PlatformOn": platform_on,
    "Break": break_, "BridgeBreak": bridge_break, "Collapse": collapse, "Earthquake": earthquake,
    "Rumble": rumble, "Raise": raise_, "Pedestal": pedestal, "GemPart": gem_part, "Whistle": whistle,
    "HugGood": hug_good, "HugBad": hug_bad, "Chat": chat, "Scream": scream, "Stab": stab, "Dying": dying,
    "FairyKilled": fairy_killed, "Bed": bed, "Spring": spring,
    "MenuMove": menu_move, "MenuSubmit": menu_submit, "MenuCancel": menu_cancel, "StartPressed": start_pressed,
    "Note": note, "EndingStinger": ending_stinger,
    "BossLanding": boss_landing, "BossScale": boss_scale, "BossDarkstone": boss_darkstone,
    "BossDamage": boss_damage, "BossCrash": boss_crash, "BossAttack": boss_attack, "DarkLordStep": dark_lord_step,
}
