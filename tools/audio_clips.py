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
    "CaveHD": "cave_hd.txt",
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

# The sound each component plays through an audio source field of its own: a field naming a
# source (by id) gets a source of its own holding the clip, in a child "Sounds" object.
SOURCE_FIELDS = {
    "Door": {"openSound": "DoorOpen", "closeSound": "DoorClose"},
    "TreasureChest": {"openSound": "ChestOpen", "forceSound": "ChestForce"},
    "NPC": {"stabSound": "Stab", "dyingSound": "Dying"},
    "Fairy": {"onKilledFairySound": "FairyKilled"},
    "FakePrincess": {"screamSource": "Scream", "noScreamSource": "HugGood", "killedSound": "Dying"},
    "Damage_DarkestMinionState": {"sound": "BossDamage"},
    "DarkestMinionAnimations": {"scaleSound": "BossScale", "showDarkstoneSound": "BossDarkstone",
                                "damageSound": "BossDamage", "crashSound": "BossCrash"},
    "Earthquake_Attack_DarkestMinionState": {"landingSound": "BossLanding"},
    "Jump_Attack_DarkestMinionState": {"landingSound": "BossLanding"},
    "CharacterItem": {"soundOnUse": "ItemUse"},
    "CharacterItem_MrHugs": {"failedHugSound": "HugBad", "validHugSound": "HugGood"},
    "DisplayChat": {"audioSource": "Chat"},
    "Switch": {"audioSource": "Lever"},
    "BreakableBlock": {"audioSource": "Break"},
    "Cannon": {"shootSoundSource": "CannonShot", "fiuuuSoundSource": "CannonFlight"},
    "NarrativeInteractionOptionElementController": {"clickSound": "MenuSubmit", "selectSound": "MenuMove"},
    "BigDoorSwitch": {"doorOpening": "BigDoorOpen", "doorClosing": "BigDoorClose"},
    "TrollPlatform": {"sound": "Scream"},
    "UltimateDoor": {"raisingAudioSource": "Raise"},
    "ChickenPickerDirector": {"explossion": "Explosion"},
    "SuperViriTransformationTrigger": {"earthquakeSound": "Earthquake", "miniearthquakeSound": "Rumble",
                                       "upAltarSound": "Raise", "showPartsSound": "GemPart",
                                       "fusionPartsSound": "Explosion", "itemPickedSound": "ItemPickup"},
}
# Components that play the audio source on their own object: (clip, extra source fields).
OWN_SOURCE = {
    "Portal": ("Portal", {}),
    "TrapDoor": ("TrapDoor", {}),
    "Bed": ("Bed", {}),
    "BridgeBreaker": ("BridgeBreak", {}),
    "BreakableBridge": ("BridgeBreak", {}),
    "ArenaWeightTrigger": ("Collapse", {}),
    "Bomb": ("Explosion", {}),
    "TetraGemPart": ("GemPart", {}),
    "CharacterItem_WhistleOfTime": ("Whistle", {}),
    "PitchTester": ("Note", {}),
    "PedestalManager": ("Pedestal", {}),
    "Platform": ("PlatformOn", {}),
    "Brem.Platform": ("Raise", {}),
    # A cage that falls hits the ground.
    "HeroJail": ("HeavyLanding", {}),
    "Braker": ("Break", {}),
    "DarkLordSteps": ("DarkLordStep", {}),
    # The final journey's tune is music: the music volume sets it.
    "CameraEndingPath": ("Ending", {"outputGroup": "Music"}),
}

# Clip fields of components (the component plays the clip itself).
CLIP_FIELDS = {
    "DarkLordSteps": {"darkLordStepSound": "DarkLordStep"},
    "BreakableBridge": {"breakSound": "BridgeBreak"},
    "TitleDirector": {"startPressedSound": "StartPressed"},
    "SuperViriTransformationTrigger": {"music": "Boss"},
    "ButtonContentPusher": {"downSound": "MenuMove", "upSound": "MenuMove", "highlightSound": "MenuMove",
                            "selectSound": "MenuSubmit"},
}


def _records(value):
    """The typed records in a component's data, the component first."""
    if isinstance(value, dict):
        if "type" in value:
            yield value
        for v in value.values():
            yield from _records(v)
    elif isinstance(value, list):
        for v in value:
            yield from _records(v)


def _clip(name):
    return MUSIC[name] if name in MUSIC else EFFECTS[name]


def _walk_objects(objects):
    for o in objects:
        yield o
        yield from _walk_objects(o.get("children", []))


def give_sounds(objects, first_id, last_id):
    """Gives every component of SOURCE_FIELDS and OWN_SOURCE among `objects` (a scene's or a
    template's objects, walked with their children) the sounds it lacks: a source that already
    holds a clip and a field already naming a source with one are left as they are. New sources
    take ids from first_id on; ValueError when they would pass last_id."""
    everything = list(_walk_objects(objects))
    by_id = {}
    used = set()
    for o in everything:
        if "id" in o:
            used.add(o["id"])
        for c in o.get("components", []):
            for r in _records(c):
                if isinstance(r.get("id"), int):
                    used.add(r["id"])
                    by_id.setdefault(r["id"], r)
    next_id = [first_id]

    def new_id():
        while next_id[0] in used:
            next_id[0] += 1
        if next_id[0] > last_id:
            raise ValueError("no free id for a sound between %d and %d" % (first_id, last_id))
        used.add(next_id[0])
        return next_id[0]

    for o in everything:
        for c in [r for component in list(o.get("components", [])) for r in _records(component)]:
            kind = c.get("type")
            for field, clip in CLIP_FIELDS.get(kind, {}).items():
                c.setdefault(field, _clip(clip))
            if kind in OWN_SOURCE:
                clip, extra = OWN_SOURCE[kind]
                source = next((s for s in o["components"] if s.get("type") == "AudioSource"), None)
                if source is None:
                    source = {"type": "AudioSource", "playOnAwake": False}
                    o["components"].append(source)
                if "clip" not in source:
                    source["clip"] = _clip(clip)
                    source.update(extra)
            for field, clip in SOURCE_FIELDS.get(kind, {}).items():
                named = c.get(field)
                if isinstance(named, int) and named in by_id:
                    if by_id[named].get("type") == "AudioSource":
                        by_id[named].setdefault("clip", _clip(clip))
                    continue
                if isinstance(named, str):
                    # A source named by its object's path: the component's own object holds it.
                    own = next((s for s in o["components"] if s.get("type") == "AudioSource"), None)
                    if own is not None:
                        own.setdefault("clip", _clip(clip))
                    continue
                if named is not None:
                    continue
                ident = new_id()
                source = {"type": "AudioSource", "id": ident, "clip": _clip(clip), "playOnAwake": False}
                by_id[ident] = source
                c[field] = ident
                sounds = next((k for k in o.setdefault("children", []) if k.get("name") == "Sounds"), None)
                if sounds is None:
                    sounds = {"name": "Sounds", "components": []}
                    o["children"].append(sounds)
                sounds.setdefault("components", []).append(source)
    return objects


def music_object(tune, volume=0.6):
    """A scene's music: a director whose source plays `tune` from the scene's start, over and over,
    through the mixer's music group. A scene whose music changes (ambience areas, cinematic steps)
    switches it through the same director."""
    return {"name": "Music", "components": [
        {"type": "AudioSource", "clip": MUSIC[tune], "loop": True, "playOnAwake": True, "volume": volume,
         "outputGroup": "Music"},
        {"type": "AudioLowPassFilter"},
        {"type": "MusicDirector"},
    ]}


def stinger_object(effect="EndingStinger", volume=0.8):
    """A sound played once as the scene starts."""
    return {"name": effect, "components": [
        {"type": "AudioSource", "clip": EFFECTS[effect], "playOnAwake": True, "volume": volume}]}
