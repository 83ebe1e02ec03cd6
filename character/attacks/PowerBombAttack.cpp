/*
 * Runs a dive in three phases: hang still, drop to the ground, then strike and hold. DoPowerBomb()
 * advances the phases and counts their time, while DoMove() turns the current phase into velocity
 * and movement. The two meet in isPausedTimer and hasLandedTimer: while either is above zero the
 * character is held still, and otherwise it accelerates until Landed() is true.
 */
#include "character/attacks/PowerBombAttack.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/health/CharacterHitBox.hpp"
#include "character/input/Input.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void PowerBombAttack::PostInit() {
    BasicAttacks::PostInit();
    // The landing box takes its damage from the first attack, whichever index is started later;
    // with no attacks it is not initialised here.
    if (CharacterHitBox* box = landingDamageHitHox.Get(); box && !attacks.empty()) {
        DamageInfo info(attacks[0].damageAmount, attacks[0].damageType, Engine::Vec2{}, character);
        box->Init(&info);
    }
    landArgs = AttackEventArgs(character);
    isPausedTimer = hasLandedTimer = 0;
}

bool PowerBombAttack::DiveAllowed() const {
    if (!character || character->Grounded()) return false;
    const float vy = character->Velocity().y;
    // Both limits are exclusive: with -2 and 3, a vertical velocity of 0 may dive, but exactly 3
    // may not.
    if (!(vy > minVelocity && vy < maxVelocity)) return false;
    if (!requireDownKey) return true;
    Input* input = character->GetInput();
    return input && input->VerticalAxisDigital() == -1;
}

// Touching ground while still moving upwards does not count as landing.
bool PowerBombAttack::Landed() const { return character->Grounded() && character->Velocity().y <= 0; }

bool PowerBombAttack::WantsAttack() { return DiveAllowed() && BasicAttacks::WantsAttack(); }

void PowerBombAttack::StartAttack(int attackIndex) {
    StopAllRoutines();
    if (!ValidIndex(attackIndex)) return;
    currentAttack = attackIndex;
    currentAttackTimer = 0;
    hasLandedTimer = 0;
    // Set before the routine starts, so DoMove() already holds the character still. A pause of 0
    // goes straight to the drop.
    isPausedTimer = pauseTime;
    StartRoutine(DoPowerBomb(attackIndex));
}

Engine::Routine PowerBombAttack::DoPowerBomb(int attackIndex) {
    // Hang still.
    while (isPausedTimer > 0) {
        const float frame = TimeManager::FrameTime();
        isPausedTimer -= frame;
        currentAttackTimer += frame;
        co_await Engine::NextFrame{};
    }
    // Frames rarely add up exactly: a 0.25 s pause at 0.1 s a frame ends at -0.05, which is
    // cleared here.
    isPausedTimer = 0;
    // Drop until the feet find ground.
    co_await TimeManager::CountUpWhile(currentAttackTimer, [this] { return !Landed(); });
    // Land: strike and hold.
    if (CharacterHitBox* box = landingDamageHitHox.Get()) box->Enable(0, landingTime);
    if (ValidIndex(attackIndex)) landArgs.UpdateAttackStartedArgs(attacks[static_cast<size_t>(attackIndex)].name);
    PowerBombLand.Raise(*this, landArgs);
    // The same timer keeps DoMove() from adding drop velocity during the hold. No wait lies
    // between the strike and this line, so both begin in the same step.
    hasLandedTimer = landingTime;
    while (hasLandedTimer > 0) {
        const float frame = TimeManager::FrameTime();
        hasLandedTimer -= frame;
        currentAttackTimer += frame;
        co_await Engine::NextFrame{};
    }
    hasLandedTimer = 0;
    if (CharacterHitBox* box = landingDamageHitHox.Get()) box->ForceStop();
    EndAttack(attackIndex);
}

// Clears what DoPowerBomb() would clear at its own end. A timer left above zero would make
// DoMove() go on zeroing the velocity.
void PowerBombAttack::InterruptAttack() {
    BasicAttacks::InterruptAttack();
    if (CharacterHitBox* box = landingDamageHitHox.Get()) box->ForceStop();
    isPausedTimer = hasLandedTimer = 0;
}

void PowerBombAttack::DoMove() {
    const float frame = TimeManager::FrameTime();
    if (isPausedTimer > 0 || hasLandedTimer > 0) character->SetVelocity(Engine::Vec2{0, 0});
    else if (!Landed()) character->AddVelocity(0, frame * dropGravity, false);
    character->Translate(0, character->Velocity().y * frame, true);
}

void PowerBombAttack::Describe(Engine::TypeBuilder<PowerBombAttack>& t) {
    t.Field("pauseTime", &PowerBombAttack::pauseTime)
        .Field("dropGravity", &PowerBombAttack::dropGravity)
        .Field("landingTime", &PowerBombAttack::landingTime)
        .Field("minVelocity", &PowerBombAttack::minVelocity)
        .Field("maxVelocity", &PowerBombAttack::maxVelocity)
        .Field("requireDownKey", &PowerBombAttack::requireDownKey)
        .Field("landingDamageHitHox", &PowerBombAttack::landingDamageHitHox);
}

}  // namespace Stridekit
