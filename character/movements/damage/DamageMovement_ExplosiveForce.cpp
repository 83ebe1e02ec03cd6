#include "character/movements/damage/DamageMovement_ExplosiveForce.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

namespace {

AirMovement* AirOf(const Character* c) { return c ? dynamic_cast<AirMovement*>(c->DefaultAirMovement()) : nullptr; }

}  // namespace

const MovementInfo& DamageMovement_ExplosiveForce::Info() {
    static const MovementInfo info("Explosion Force", "Knocks the character away from the source of the damage.");
    return info;
}

Movement* DamageMovement_ExplosiveForce::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

void DamageMovement_ExplosiveForce::Damage(DamageInfo* info, bool death) {
    explosionTimer = explosionTime;
    // The direction points from the character towards the source: the push goes the other way.
    const Engine::Vec2 direction = info ? info->Direction() : Engine::Vec2{};
    float x, y;
    if (direction.x == 0 && direction.y == 0) {
        // A hit from nowhere (out of breath, a plain amount of damage) pushes nowhere.
        x = 0;
        y = 0;
    } else if (fixedForce) {
        x = direction.x > 0 ? -forceMultiplier.x : forceMultiplier.x;
        y = forceMultiplier.y;
    } else {
        x = -(direction.x * forceMultiplier.x);
        y = -(forceMultiplier.y * direction.y);
    }
    explosionForce = {x, y};
    if (character) {
        character->SetVelocityX(x);
        character->SetVelocityY(y);
    }
    isDeath = death;
    leftGround = false;
}

void DamageMovement_ExplosiveForce::DoMove() {
    if (!character) return;
    if (character->TimeSinceGrounded() > 0) leftGround = true;
    const float frameTime = TimeManager::FrameTime();
    // Sideways the push slides out under its drag in both modes: an air movement steered with
    // no input would stop it at once (a digital one sets the speed to that of its input).
    const float vx = character->Velocity().x;
    if (vx > 0) {
        character->AddVelocity(-(vx * drag * frameTime), 0, true);
        if (character->Velocity().x < 0) character->SetVelocityX(0);
    } else if (vx < 0) {
        character->AddVelocity(-(vx * drag * frameTime), 0, true);
        if (character->Velocity().x > 0) character->SetVelocityX(0);
    }
    character->Translate(character->Velocity().x * frameTime, 0, true);
    if (useAirMovement) {
        // Up and down as the air movement falls.
        if (AirMovement* air = AirOf(character)) air->DoOverridenMove(false, true, 0, ButtonState::NONE);
        return;
    }
    if (!character->Grounded()) character->AddVelocity(0, frameTime * character->DefaultGravity(), false);
    character->Translate(0, character->Velocity().y * frameTime, true);
}

bool DamageMovement_ExplosiveForce::ShouldApplyGravity() const {
    if (useAirMovement)
        if (const AirMovement* air = AirOf(character)) return air->ShouldApplyGravity();
    return false;
}

float DamageMovement_ExplosiveForce::CurrentGravity() const {
    if (useAirMovement)
        if (const AirMovement* air = AirOf(character)) return air->CurrentGravity();
    return DamageMovement::CurrentGravity();
}

bool DamageMovement_ExplosiveForce::ForceMaintainControl() {
    if (isDeath) return true;
    // Landing ends the push: the character must have left the ground first, or a hit taken
    // standing would end before it moved the character at all.
    if (cancelOnGrounded && character && leftGround && character->TimeSinceGrounded() == 0) return false;
    return explosionTimer > 0;
}

void DamageMovement_ExplosiveForce::Update() {
    if (explosionTimer > 0) explosionTimer -= TimeManager::FrameTime();
}

}  // namespace Stridekit
