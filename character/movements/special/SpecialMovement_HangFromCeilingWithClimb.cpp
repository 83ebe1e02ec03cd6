#include "character/movements/special/SpecialMovement_HangFromCeilingWithClimb.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

Movement* SpecialMovement_HangFromCeilingWithClimb::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    if (ReadMovementData(*this, data)) ReadMovementData<SpecialMovement_HangFromCeiling>(*this, data);
    FindAnimator();
    return this;
}

void SpecialMovement_HangFromCeilingWithClimb::DoMove() {
    climbingSideways = false;
    if (!character || state != CeilingHangState::HANG) return;
    Input* input = character->GetInput();
    const int h = input ? input->HorizontalAxisDigital() : 0;
    if (h == 0 || !InLayers(horizontalClimbLayers, currentHeadCollider.Get())) {
        character->SetVelocityX(0);
        return;
    }
    const float dx = static_cast<float>(h) * horizontalClimbSpeed * TimeManager::FrameTime();
    character->Translate(dx, 0, true);
    // Two head rays keep the hang, but the climb goes on only while the ray on the side it
    // climbs to still holds: the leading hand stays on the ceiling up to its very end.
    if (HeadRaysOnCeiling() && LeadingHeadRayOnCeiling(h)) {
        character->SetVelocityX(static_cast<float>(h) * horizontalClimbSpeed);
        climbingSideways = true;
        return;
    }
    if (dismountOnExtent) {
        // Let go: the next choice of movement hands control away.
        state = CeilingHangState::DROP;
        fallTimer = fallTime;
        return;
    }
    // Stop at the end of the ceiling.
    character->Translate(-dx, 0, true);
    character->DoBaseCollisionsForRaycastType(RaycastType::HEAD);
    character->SetVelocityX(0);
}

bool SpecialMovement_HangFromCeilingWithClimb::LeadingHeadRayOnCeiling(int direction) {
    const auto& rays = character->Colliders();
    int leading = -1;
    for (size_t i = 0; i < rays.size(); ++i) {
        if (rays[i]->GetRaycastType() != RaycastType::HEAD) continue;
        const float x = rays[i]->Extent().x * static_cast<float>(direction);
        if (leading < 0 || x > rays[static_cast<size_t>(leading)]->Extent().x * static_cast<float>(direction))
            leading = static_cast<int>(i);
    }
    return leading >= 0 && character->GetClosestCollision(leading).Collider() != nullptr;
}

AnimationState SpecialMovement_HangFromCeilingWithClimb::GetAnimationState() const {
    if (state == CeilingHangState::HANG && climbingSideways) return AnimationState::CEILING_CLIMB_HORIZONTAL;
    return SpecialMovement_HangFromCeiling::GetAnimationState();
}

void SpecialMovement_HangFromCeilingWithClimb::LosingControl() {
    climbingSideways = false;
    SpecialMovement_HangFromCeiling::LosingControl();
}

}  // namespace Stridekit
