"""The game's music and sound clips by name, for the scripts that build scenes and templates.

Every clip here is rendered by tools/make_music.py; a field holding a clip takes its path, e.g.
{"type": "AmbientArea", "music": MUSIC["Castle"], "musicLoopPoint": LOOP_POINTS["Castle"]} or
{"type": "AudioSource", "clip": EFFECTS["DoorOpen"], "playOnAwake": False}.

- MUSIC: one tune per region of the run's level, the front end, the gallery, the ending scene and
  the prototype's scenes (sources in tools/music/, one text file each).
- LOOP_POINTS: where each tune's repeat starts (seconds; 0 when the whole tune repeats).
- EFFECTS: one sound per action (made in tools/sounds.py).
"""
import os

import synth

HERE = os.path.dirname(os.path.abspath(__file__))
MUSIC_SOURCES = os.path.join(HERE, "music")

# Clip name -> source file in tools/music/.
SONGS = {
    "Meadow": "meadow.txt",
    "Pool": "pool.txt",
    "Field": "field.txt",
    "Yard": "yard.txt",
    "Workshop": "workshop.txt",
    "Cave": "cave.txt",
    "Springs": "springs.txt",
    "LeverHall": "lever_hall.txt",
    "Sanctuary": "sanctuary.txt",
    "DarkArena": "dark_arena.txt",
    "Boss": "boss.txt",
    "Castle": "castle.txt",
    "Outdoors": "outdoors.txt",
    "Fortress": "fortress.txt",
    "DevStage": "dev_stage.txt",
    "Title": "title.txt",
    "Gallery": "gallery.txt",
    "Ending": "ending.txt",
    "Prototype": "prototype.txt",
}


def load_song(name):
    with open(os.path.join(MUSIC_SOURCES, SONGS[name]), encoding="utf-8") as f:
        return synth.parse_song(f.read(), SONGS[name])


def _loop_point(name):
    song = load_song(name)
    bars = sum(max(len(b) for b in song.sections[s].values()) for s in song.intro)
    return round(bars * song.bar_seconds, 6)


MUSIC = {name: "Audio/Music/" + name for name in SONGS}
LOOP_POINTS = {name: _loop_point(name) for name in SONGS}

# Effect name -> what it is for (the sound itself is made in tools/sounds.py).
EFFECT_NAMES = [
    "Footstep", "SuperFootstep", "Swim",
    "Jump", "Land", "HeavyLanding", "SwordSwing", "Hit", "Hurt", "Heal", "Death",
    "ItemPickup", "RupeePickup", "ItemUse", "ChestOpen", "ChestForce",
    "CannonShot", "CannonFlight", "Explosion", "BombFuse",
    "DoorOpen", "DoorClose", "BigDoorOpen", "BigDoorClose", "Lever", "Portal", "TrapDoor", "PlatformOn",
    "Break", "BridgeBreak", "Collapse", "Earthquake", "Rumble", "Raise", "Pedestal", "GemPart", "Whistle",
    "HugGood", "HugBad", "Chat", "Scream", "Stab", "Dying", "FairyKilled", "Bed", "Spring",
    "MenuMove", "MenuSubmit", "MenuCancel", "StartPressed", "Note", "EndingStinger",
    "BossLanding", "BossScale", "BossDarkstone", "BossDamage", "BossCrash", "BossAttack", "DarkLordStep",
]
EFFECTS = {name: "Audio/Effects/" + name for name in EFFECT_NAMES}
