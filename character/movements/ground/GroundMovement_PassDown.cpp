/*
 * Drops the character through what it stands on by ignoring the colliders under its feet for a
 * while. GainControl collects and ignores them, starts the drop and sets clearanceTimer;
 * WantsGroundControl holds on while that timer runs, and Update counts it down and gives the
 * colliders back. ignoredKeys_ lists just the colliders this movement added itself. Gravity and
 * animation are borrowed from the default air movement during the drop.
 */
#include "character/movements/ground/GroundMovement_PassDown.hpp"

#include <algorithm>

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/movements/ground/GroundMovement_PassDownByTimeOnly.hpp"
#include "engine/Console.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_PassDown::Info() {
    static const MovementInfo info("Special/Pass Downwards", "Drops through one-way platforms by ignoring them.");
    return info;
}

void GroundMovement_PassDown::Reserve() {
    if (!character) return;
    const size_t feet = static_cast<size_t>(character->FootCount());
    // Sized by the foot count up front, so that collecting colliders in GainControl need not
    // allocate. It needs character, hence the call after AssignReferences.
    ignoredKeys_.reserve(feet);
}

Movement* GroundMovement_PassDown::Init(Character& c) {
    AssignReferences(c);
    Reserve();
    return this;
}

Movement* GroundMovement_PassDown::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    Reserve();
    return this;
}

AirMovement* GroundMovement_PassDown::DefaultAir() const {
    return character ? dynamic_cast<AirMovement*>(character->DefaultAirMovement()) : nullptr;
}

bool GroundMovement_PassDown::WantsGroundControl() {
    if (!Enabled() || !character) return false;
    // A running clearance keeps the claim without a new request, so the drop outlasts the input
    // that started it.
    if (clearanceTimer > 0) return true;
    return GroundMovement_PassDownByTimeOnly::DropRequested(*character, requireJump);
}

void GroundMovement_PassDown::GainControl() {
    if (!character) return;
    // Colliders left from an earlier drop are given back first; otherwise they would stay ignored
    // through this one, even if no longer underfoot.
    Release();
    const auto& rays = character->Colliders();
    for (size_t i = 0; i < rays.size(); ++i) {
        if (rays[i]->GetRaycastType() != RaycastType::FOOT) continue;
        // The index counts all rays, not just the feet, as GetClosestCollision is given the
        // position in Colliders. Two feet on one platform find the same collider, which is added
        // once.
        Engine::Collider2D* below = character->GetClosestCollision(static_cast<int>(i)).Collider();
        if (!below || std::find(ignoredKeys_.begin(), ignoredKeys_.end(), below) != ignoredKeys_.end()) continue;
        // Something already ignored for another reason stays the owner's to give back.
        if (character->IsColliderIgnored(below)) continue;
        character->AddIgnoredCollider(below);
        ignoredKeys_.push_back(below);
    }
    GroundMovement_PassDownByTimeOnly::StartDrop(*character, bobbleHeight);
    clearanceTimer = clearanceTime;
}

void GroundMovement_PassDown::Release() {
    if (character)
        for (const Engine::Collider2D* key : ignoredKeys_) character->RemoveIgnoredCollider(key);
    ignoredKeys_.clear();
}

void GroundMovement_PassDown::Update() {
    if (clearanceTimer > 0) clearanceTimer -= TimeManager::FrameTime();
    // Checked right after the countdown, so the colliders return in the same update that uses up
    // the time. Enabled is not consulted, so disabling the movement in mid-drop does not hold this
    // back.
    if (clearanceTimer <= 0 && !ignoredKeys_.empty()) Release();
}

void GroundMovement_PassDown::DoMove() {
    if (character) GroundMovement_PassDownByTimeOnly::DropMove(*character);
}

// Without a default air movement of the AirMovement type, the drop still falls: gravity applies,
// its strength comes from GroundMovement and the animation is FALL.
bool GroundMovement_PassDown::ShouldApplyGravity() const {
    const AirMovement* air = DefaultAir();
    return air ? air->ShouldApplyGravity() : true;
}

float GroundMovement_PassDown::CurrentGravity() const {
    const AirMovement* air = DefaultAir();
    return air ? air->CurrentGravity() : GroundMovement::CurrentGravity();
}

AnimationState GroundMovement_PassDown::GetAnimationState() const {
    const AirMovement* air = DefaultAir();
    return air ? air->GetAnimationState() : AnimationState::FALL;
}

}  // namespace Stridekit
