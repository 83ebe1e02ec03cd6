#!/usr/bin/env python3
"""Draws the placeholder art of the enemies and writes their object templates.

Everything is made here in code (no source images), so running the script again gives the same
files. It uses the drawing helpers of draw_test_level_art.py and writes:

- data/Sprites/Enemies/<Kind>.png: one sheet per kind, one row per animation;
- data/Enemies/<Kind>/Animations/*.json and data/Enemies/<Kind>/<Kind>Animator.json: the clips cut
  from that sheet and the animator states that play them, one per animation state the kind shows;
- data/Enemies/<Kind>.json: the kind's object template (its colliders sized to its art), and
  data/Enemies/Spit.json, the shooter's projectile.

The kinds: a walker that patrols, a bat that flies up and down, a spitter that shoots what it
sees, and a brute scripted as a sequence that charges at the hero it finds.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import draw_test_level_art as art  # noqa: E402
from draw_test_level_art import Canvas, hexc, in_ellipse, save, write_json, OUTLINE  # noqa: E402

ROOT = art.ROOT
SPRITES = os.path.join(ROOT, "Sprites", "Enemies")
ENEMIES = os.path.join(ROOT, "Enemies")

SHELL = hexc(0x8E44AD)
SHELL_DARK = hexc(0x5E2B73)
SHELL_LIGHT = hexc(0xB57BD0)
LEG = hexc(0x2E1A3A)
EYE_WHITE = hexc(0xFFFFFF)
EYE = hexc(0x1A1A2E)
BAT = hexc(0x4A4A6A)
BAT_DARK = hexc(0x2E2E46)
BAT_WING = hexc(0x6E5A8A)
FANG = hexc(0xF0F0F0)
PLANT = hexc(0x3C9A4A)
PLANT_DARK = hexc(0x23662E)
PLANT_LIGHT = hexc(0x6CC46A)
MOUTH = hexc(0xC0392B)
POT = hexc(0xA0522D)
POT_DARK = hexc(0x6B3419)
SPIT = hexc(0xB6F04A)
SPIT_DARK = hexc(0x6E9E1E)
BRUTE = hexc(0xC0703A)
BRUTE_DARK = hexc(0x8A4A22)
BRUTE_LIGHT = hexc(0xE09A60)
HORN = hexc(0xF2E6C8)
HURT = hexc(0xFF6B6B)

LAYERS = None


def layer(name):
    global LAYERS
    if LAYERS is None:
        LAYERS = art.layers()
    return LAYERS[name]


def mask(*names):
    """A layer mask held in a plain integer field: one bit per layer's number."""
    with open(os.path.join(art.content.SOURCE, "Settings", "Physics.json")) as f:
        numbers = {name: int(number) for number, name in json.load(f)["layers"].items()}
    return sum(1 << numbers[n] for n in names)


def tinted(canvas, colour):
    """A copy with every opaque pixel but the outline turned towards `colour` (a hurt flash)."""
    out = Canvas(canvas.width, canvas.height)
    for y in range(canvas.height):
        for x in range(canvas.width):
            c = canvas.px[y][x]
            if c[3] == 0 or c == OUTLINE:
                out.px[y][x] = c
            else:
                out.px[y][x] = tuple((a + b) // 2 for a, b in zip(c[:3], colour[:3])) + (c[3],)
    return out


def flattened(canvas, squash):
    """The picture squashed down towards its bottom row by `squash` rows (a defeated body)."""
    out = Canvas(canvas.width, canvas.height)
    h = canvas.height
    for y in range(h):
        if y < squash:
            continue
        src = int((y - squash) * h / (h - squash))
        for x in range(canvas.width):
            out.px[y][x] = canvas.px[min(h - 1, src)][x]
    return out


# --- the walker: a round beetle on six short legs, facing right --------------------------------

def walker(step, squint=False):
    c = Canvas(16, 16)
    for i, x in enumerate((4, 8, 12)):
        lift = 1 if (i + step) % 2 else 0
        c.rect(x - (1 if step % 2 else 0), 13 - lift, 1, 2 + lift, LEG)
        c.rect(x + (0 if step % 2 else 1), 13 - (1 - lift), 1, 2 + (1 - lift), LEG)
    for y in range(4, 14):
        for x in range(1, 15):
            if in_ellipse(x, y, 8, 10.5, 6.8, 5.5):
                shade = SHELL_DARK if y >= 12 else (SHELL_LIGHT if (x + y) % 7 == 0 and y < 8 else SHELL)
                c.put(x, y, shade)
    c.rect(8, 5, 1, 7, SHELL_DARK)  # the split of the shell
    c.rect(11, 7, 3, 3, EYE_WHITE)
    c.rect(12 + (0 if squint else 1), 8, 1, 1 if squint else 2, EYE)
    return c.outlined()


def walker_animations():
    idle = [walker(0), walker(0, squint=True)]
    walk = [walker(s) for s in range(4)]
    return [("Idle", 3, True, idle, ["IDLE"]),
            ("Walk", 8, True, walk, ["WALK"]),
            ("Fall", 8, True, [walker(1)], ["FALL"]),
            ("Hurt", 10, True, [tinted(walker(0, True), HURT), walker(0, True)], ["HURT_NORMAL"]),
            ("Death", 6, False, [tinted(walker(0, True), HURT), flattened(walker(0, True), 4),
                                 flattened(walker(0, True), 7)], ["DEATH"])]


# --- the bat: wings up, level and down -----------------------------------------------------------

def bat(wing):
    c = Canvas(16, 16)
    tips = {0: 2, 1: 7, 2: 11}[wing]
    for side in (-1, 1):
        for i in range(7):
            x = 8 + side * (2 + i)
            top = 7 + (tips - 7) * i // 6
            c.rect(min(x, x), min(top, 8), 1, abs(top - 8) + 2, BAT_WING)
    for y in range(5, 12):
        for x in range(4, 12):
            if in_ellipse(x, y, 8, 8.5, 3.2, 3.6):
                c.put(x, y, BAT if y < 10 else BAT_DARK)
    c.put(6, 4, BAT)
    c.put(10, 4, BAT)
    c.rect(6, 7, 1, 1, HURT)
    c.rect(9, 7, 1, 1, HURT)
    c.put(7, 10, FANG)
    c.put(9, 10, FANG)
    return c.outlined()


def bat_animations():
    fly = [bat(0), bat(1), bat(2), bat(1)]
    return [("Fly", 10, True, fly, ["FLY", "IDLE"]),
            ("Hurt", 10, True, [tinted(bat(1), HURT), bat(1)], ["HURT_NORMAL"]),
            ("Death", 6, False, [tinted(bat(2), HURT), tinted(bat(0), HURT)], ["DEATH"])]


# --- the spitter: a potted plant with a mouth that opens to spit, facing right ------------------

def spitter(open_mouth=0):
    c = Canvas(16, 16)
    c.rect(4, 12, 8, 4, POT)
    c.rect(4, 12, 8, 1, POT_DARK)
    c.rect(5, 15, 6, 1, POT_DARK)
    c.rect(7, 8, 2, 4, PLANT_DARK)
    c.rect(3, 9, 4, 2, PLANT)
    c.rect(9, 10, 4, 2, PLANT)
    for y in range(1, 9):
        for x in range(3, 15):
            if in_ellipse(x, y, 8.5, 5, 5, 4):
                c.put(x, y, PLANT_LIGHT if y < 3 else PLANT)
    gape = [0, 2, 3][open_mouth]
    c.rect(11, 5 - gape // 2, 4, 1 + gape, MOUTH)
    c.rect(8, 3, 2, 2, EYE_WHITE)
    c.put(9, 4, EYE)
    return c.outlined()


def spitter_animations():
    return [("Idle", 2, True, [spitter(0), spitter(1)], ["IDLE"]),
            ("Shoot", 12, False, [spitter(2), spitter(2), spitter(1)], ["ATTACK_SHOOT"]),
            ("Hurt", 10, True, [tinted(spitter(1), HURT), spitter(1)], ["HURT_NORMAL"]),
            ("Death", 6, False, [tinted(spitter(0), HURT), flattened(spitter(0), 5), flattened(spitter(0), 9)],
             ["DEATH"])]


def spit():
    c = Canvas(6, 6)
    for y in range(6):
        for x in range(6):
            if in_ellipse(x, y, 3, 3, 2.6, 2.6):
                c.put(x, y, SPIT if x + y < 6 else SPIT_DARK)
    return c


# --- the brute: a horned lump on two stomping feet, facing right --------------------------------

def brute(step, angry=False):
    c = Canvas(24, 24)
    lift = [0, 2, 0, 2][step]
    c.rect(6, 20 - lift, 4, 4, BRUTE_DARK)
    c.rect(14, 20 - (2 - lift), 4, 4, BRUTE_DARK)
    for y in range(4, 21):
        for x in range(2, 22):
            if in_ellipse(x, y, 12, 13, 9.5, 8.5):
                c.put(x, y, BRUTE_LIGHT if y < 8 else (BRUTE_DARK if y > 18 else BRUTE))
    for side in (-1, 1):
        for i in range(4):
            c.put(12 + side * (5 + i // 2), 4 - i, HORN)
    c.rect(15, 9, 3, 3, EYE_WHITE)
    c.rect(17, 10, 1, 2, HURT if angry else EYE)
    c.rect(14, 8, 5, 1, OUTLINE if angry else BRUTE_DARK)
    c.rect(15, 15, 5, 1, OUTLINE)
    c.put(16, 14, FANG)
    c.put(19, 14, FANG)
    return c.outlined()


def brute_animations():
    return [("Idle", 2, True, [brute(0), brute(2)], ["IDLE"]),
            ("Walk", 8, True, [brute(s, True) for s in range(4)], ["WALK"]),
            ("Fall", 8, True, [brute(1)], ["FALL"]),
            ("Hurt", 10, True, [tinted(brute(0, True), HURT), brute(0, True)], ["HURT_NORMAL"]),
            ("Death", 6, False, [tinted(brute(0), HURT), flattened(brute(0), 6), flattened(brute(0), 12)],
             ["DEATH"])]


# --- sheets, clips and animators -----------------------------------------------------------------

def write_animations(kind, animations, size, pivot):
    columns = max(len(a[3]) for a in animations)
    sheet = Canvas(columns * size, len(animations) * size)
    states = []
    for row, (name, rate, loop, frames, state_names) in enumerate(animations):
        for col, frame in enumerate(frames):
            sheet.blit(frame, col * size, row * size)
        clip = {
            "type": "AnimationClip",
            "name": name,
            "frameRate": rate,
            "loop": loop,
            "frames": [{"image": "Sprites/Enemies/%s.png" % kind, "rect": [col * size, row * size, size, size],
                        "pivot": list(pivot)} for col in range(len(frames))],
        }
        write_json(os.path.join(ENEMIES, kind, "Animations", name + ".json"), clip)
        states += [{"name": s, "clip": "Enemies/%s/Animations/%s" % (kind, name)} for s in state_names]
    save(SPRITES, kind, sheet)
    write_json(os.path.join(ENEMIES, kind, kind + "Animator.json"),
               {"type": "AnimatorController", "name": kind, "defaultState": animations[0][4][0], "states": states})


def art_child(kind, order=8):
    return {"name": "Art", "components": [
        {"type": "SpriteRenderer", "sortingOrder": order},
        {"type": "Animator", "controller": "Enemies/%s/%sAnimator" % (kind, kind)},
        {"type": "AnimatorAnimationBridge_2D"},
        {"type": "EngineSpriteDirectionFacer"},
    ]}


def trigger_child(name, size, offset, component):
    return {"name": name, "layer": layer("Enemies"), "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": list(size), "offset": list(offset)}, component]}


def hurt_box(size, offset):
    return trigger_child("HurtBox", size, offset, {"type": "EnemyHurtBox"})


def hazard(size, offset, damage=1):
    return trigger_child("Hazard", size, offset, {"type": "EnemyHazard", "damageAmount": damage, "damageType": "PHYSICAL"})


def walking_body(health, feet, side_width, side_height):
    """The Enemy fields of a kind that walks on the level's ground and turns at walls."""
    return {"type": "Enemy", "health": health, "invulnerableTime": 0.4, "startFacingDirection": -1,
            "characterCanFall": True, "geometryLayerMask": ["Ground"], "feetWidth": feet, "feetHeight": 0,
            "groundedLookAhead": 0.1, "customGravity": -30, "terminalVelocity": -16,
            "detectSideCollisions": True, "sideWidth": side_width, "sideHeight": side_height}


def walker_template():
    # The hurt box stands above the hazard, so that a stomp reaches it before the hazard reaches
    # the stomper.
    return {"name": "Walker", "layer": layer("Enemies"), "components": [
        walking_body(2, 0.4, 0.85, 0.5),
        {"type": "EnemyMovement_Patrol", "leftOffset": 3, "rightOffset": 3, "speed": -1.5, "bounceOnHit": True},
        {"type": "EnemyMovement_Damaged_Knockback", "forceMultiplier": [4, 5], "fixedForceInX": True,
         "fixedForceInY": True, "drag": 3, "cancelOnGrounded": True, "destroyDelay": 1.2},
    ], "children": [art_child("Walker"), hurt_box((1.5, 1.4), (0, 0.7)), hazard((1.3, 0.8), (0, 0.4))]}


def bat_template():
    return {"name": "Bat", "layer": layer("Enemies"), "components": [
        {"type": "Enemy", "health": 1, "invulnerableTime": 0.3, "startFacingDirection": -1},
        {"type": "EnemyMovement_FlyUpAndDown", "topOffset": 1.5, "bottomOffset": 1.5, "speed": 1.5},
        {"type": "EnemyMovement_Damaged_Bobble", "bobbleHeight": 0.5, "destroyDelay": 1.5},
    ], "children": [art_child("Bat"), hurt_box((1.4, 1.2), (0, 0.1)), hazard((1.0, 0.7), (0, -0.1))]}


def spitter_template():
    return {"name": "Spitter", "layer": layer("Enemies"), "components": [
        {"type": "Enemy", "health": 2, "invulnerableTime": 0.4, "startFacingDirection": -1},
        {"type": "EnemyAI_SeeAndShoot", "decisionInterval": 0.5, "sightDistance": 7, "yOffset": 0.8,
         "sightLayers": mask("Player"), "shootStateTime": 1.2, "activityRate": 0},
        {"type": "EnemyMovement_Distributor", "statesToMovements": [
            {"state": "DEFAULT", "movement": 11}, {"state": "PATROL", "movement": 11},
            {"state": "SHOOTING", "movement": 12}]},
        {"type": "EnemyMovement_PlayAnimationOnly", "id": 11, "animations": [
            {"state": "DEFAULT", "animation": "IDLE"}, {"state": "PATROL", "animation": "IDLE"},
            {"state": "SHOOTING", "animation": "IDLE"}]},
        {"type": "EnemyMovement_SimpleShoot", "id": 12, "rateOfFire": 1.5, "shootTime": 0.3,
         "projectileTemplate": "Enemies/Spit", "damageAmount": 1, "damageType": "PHYSICAL", "setAnimationState": True},
        {"type": "ProjectileAimer", "aimType": "NONE", "offset": [0.8, 0.8]},
        {"type": "EnemyMovement_Damage_PlayAnimationOnly", "damagedState": "HURT_NORMAL", "deathState": "DEATH",
         "destroyDelay": 1},
    ], "children": [art_child("Spitter"), hurt_box((1.2, 1.8), (0, 0.9)), hazard((1.0, 1.0), (0, 0.5))]}


def spit_template():
    return {"name": "Spit", "layer": layer("Hazards"), "components": [
        {"type": "SpriteRenderer", "sprite": {"image": "Sprites/Enemies/Spit.png", "pivot": [0.5, 0.5]},
         "sortingOrder": 9},
        {"type": "Projectile", "speed": 7, "projectileHitBox": 1, "autoExplodeDelay": 2, "destroyOnEnemyHit": True,
         "rotate": True},
    ], "children": [{"name": "HitBox", "layer": layer("Hazards"), "components": [
        {"type": "BoxCollider2D", "isTrigger": True, "size": [0.5, 0.5]},
        {"type": "ProjectileHitBox", "id": 1}]}]}


def brute_template():
    def state(name, movement, exit_type, data=0):
        return {"stateName": name, "assignedMovement": movement, "exitType": exit_type, "exitSupportingData": data}

    body = walking_body(4, 0.6, 1.3, 0.8)
    body.update({"type": "SequenceDrivenEnemy", "invulnerableTime": 0.5, "sightDistance": 7, "sightYOffset": 1,
                 "sightLayers": mask("Player"), "hearingRadius": 2, "hearingOffset": [0, 1],
                 "hearingLayers": mask("Player"), "maxTargetDistance": 9,
                 "phaseInfo": [
                     {"name": "Watch", "exitType": "HEALTH_PERCENTAGE", "exitSupportingData": 0.5, "stateInfo": [
                         state("Look", 21, "SENSE_PLAYER"), state("Charge", 22, "TIMER", 1.2),
                         state("Rest", 21, "TIMER", 0.8)]},
                     {"name": "Enraged", "exitType": "NONE", "stateInfo": [
                         state("Charge", 23, "TIMER", 1.6), state("Rest", 21, "TIMER", 0.5)]}]})
    return {"name": "Brute", "layer": layer("Enemies"), "components": [
        body,
        {"type": "EnemyMovement_PlayAnimationOnly", "id": 21, "animations": [{"state": "DEFAULT", "animation": "IDLE"}]},
        {"type": "EnemyMovement_ChargeAtTarget", "id": 22, "speed": 3, "rateOfFire": 0, "animationState": "WALK"},
        {"type": "EnemyMovement_ChargeAtTarget", "id": 23, "speed": 5, "rateOfFire": 0, "animationState": "WALK"},
        {"type": "EnemyMovement_Damaged_Knockback", "forceMultiplier": [5, 6], "fixedForceInX": True,
         "fixedForceInY": True, "drag": 3, "cancelOnGrounded": True, "destroyDelay": 1.2},
    ], "children": [art_child("Brute"), hurt_box((2.2, 2.6), (0, 1.3)), hazard((2.0, 1.6), (0, 0.8))]}


def main():
    write_animations("Walker", walker_animations(), 16, (0.5, 0))
    write_animations("Bat", bat_animations(), 16, (0.5, 0.5))
    write_animations("Spitter", spitter_animations(), 16, (0.5, 0))
    write_animations("Brute", brute_animations(), 24, (0.5, 0))
    save(SPRITES, "Spit", spit())
    for name, template in (("Walker", walker_template()), ("Bat", bat_template()), ("Spitter", spitter_template()),
                           ("Spit", spit_template()), ("Brute", brute_template())):
        write_json(os.path.join(ENEMIES, name + ".json"), template)
    return 0


if __name__ == "__main__":
    sys.exit(main())
