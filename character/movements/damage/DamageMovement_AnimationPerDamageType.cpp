/*
 * Picks a reaction row by the kind of damage and plays it for that row's time. Damage chooses the
 * list and stores an index into it; the state, gravity and collision queries then all go through
 * CurrentRow(), so they agree on one row. When there is no row, each query has its own fallback.
 * Update counts the time down, and a death keeps control regardless of it.
 */
#include "character/movements/damage/DamageMovement_AnimationPerDamageType.hpp"

#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

const MovementInfo& DamageMovement_AnimationPerDamageType::Info() {
    static const MovementInfo info("Animation per Damage Type",
                                   "Plays the hurt or death animation set for the kind of damage taken.");
    return info;
}

Movement* DamageMovement_AnimationPerDamageType::Init(Character& c) {
    // The base may hand back a different movement; that one is returned as it is, without checking
    // this object's lists.
    if (Movement* made = DamageMovement::Init(c); made != this) return made;
    if (deathAnimations.empty()) Engine::Console::Warning("No death animations specified.");
    return this;
}

Movement* DamageMovement_AnimationPerDamageType::Init(Character& c, const MovementData& movementData) {
    AssignReferences(c);
    ReadMovementData(*this, movementData);
    // Empty death rows only cause a warning, because Damage copes with an empty list.
    if (deathAnimations.empty()) Engine::Console::Warning("No death animations specified.");
    return this;
}

void DamageMovement_AnimationPerDamageType::Damage(DamageInfo* info, bool death) {
    isDeath = death;
    const std::vector<DamageTypeToDamageAnimation>& rows = death ? deathAnimations : damageAnimations;
    // A hit without info is treated as kind NONE.
    const DamageType type = info ? info->GetDamageType() : DamageType::NONE;
    // Clearing the index first matters: both searches run only while it is negative, so a leftover
    // value would skip them.
    currentAnimation = -1;
    // The first match wins. For rows of kinds NONE, A, A and a hit of kind A, this stops at index
    // 1; a hit of kind B finds nothing here and the next loop picks index 0.
    for (size_t i = 0; i < rows.size() && currentAnimation < 0; ++i)
        if (rows[i].damageType == type) currentAnimation = static_cast<int>(i);
    for (size_t i = 0; i < rows.size() && currentAnimation < 0; ++i)
        if (rows[i].damageType == DamageType::NONE) currentAnimation = static_cast<int>(i);
    // An empty list has no row to fall back on: the reaction then plays the plain states for no
    // time rather than reading past the list.
    if (currentAnimation < 0 && !rows.empty()) currentAnimation = 0;
    animationTimer = currentAnimation >= 0 ? rows[static_cast<size_t>(currentAnimation)].animationTime : 0.0f;
}

// The index means something only in the list it was chosen from, which isDeath selects again here.
// The size check covers a public list that has shrunk since the hit.
const DamageTypeToDamageAnimation* DamageMovement_AnimationPerDamageType::CurrentRow() const {
    const std::vector<DamageTypeToDamageAnimation>& rows = isDeath ? deathAnimations : damageAnimations;
    if (currentAnimation < 0 || static_cast<size_t>(currentAnimation) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(currentAnimation)];
}

AnimationState DamageMovement_AnimationPerDamageType::GetAnimationState() const {
    if (const DamageTypeToDamageAnimation* row = CurrentRow()) return row->animationState;
    return isDeath ? AnimationState::DEATH : AnimationState::HURT_NORMAL;
}

// Without a row the base class decides, unlike the animation state, which has fixed fallbacks.
bool DamageMovement_AnimationPerDamageType::ShouldApplyGravity() const {
    const DamageTypeToDamageAnimation* row = CurrentRow();
    return row ? row->applyGravity : DamageMovement::ShouldApplyGravity();
}

RaycastType DamageMovement_AnimationPerDamageType::ShouldDoBaseCollisions() const {
    const DamageTypeToDamageAnimation* row = CurrentRow();
    return row ? row->collisionsToApply : DamageMovement::ShouldDoBaseCollisions();
}

bool DamageMovement_AnimationPerDamageType::ForceMaintainControl() { return isDeath || animationTimer > 0; }

// The last step may take the timer slightly below zero, which is why the tests ask for more than
// zero.
void DamageMovement_AnimationPerDamageType::Update() {
    if (animationTimer > 0) animationTimer -= TimeManager::FrameTime();
}

void DamageTypeToDamageAnimation::Describe(Engine::TypeBuilder<DamageTypeToDamageAnimation>& t) {
    t.Field("damageType", &DamageTypeToDamageAnimation::damageType)
        .Field("animationState", &DamageTypeToDamageAnimation::animationState)
        .Field("animationTime", &DamageTypeToDamageAnimation::animationTime)
        .Field("applyGravity", &DamageTypeToDamageAnimation::applyGravity)
        .Field("collisionsToApply", &DamageTypeToDamageAnimation::collisionsToApply);
}

// Only the two lists are described; the timer and the chosen index are runtime state.
void DamageMovement_AnimationPerDamageType::DescribeOwnFields(
    Engine::TypeBuilder<DamageMovement_AnimationPerDamageType>& t) {
    t.Field("damageAnimations", &DamageMovement_AnimationPerDamageType::damageAnimations)
        .Field("deathAnimations", &DamageMovement_AnimationPerDamageType::deathAnimations);
}

}  // namespace Stridekit
