/*
 * Supplies what the crouches share: reading the input, resizing the body, testing for headroom and
 * walking while low. Gaining control calls Shrink, which saves the standing sizes before changing
 * them, and losing control calls Grow, which puts them back. HeadBlocked relies on the rays and
 * head height saved by Shrink to tell whether standing up is possible. Both Init overloads end in
 * BindParts, which finds the collider that Shrink later resizes.
 */
#include "character/movements/ground/GroundMovement_Crouch.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/AttackMovement.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Physics2D.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_Crouch::Info() {
    static const MovementInfo info("Base Crouch", "The base crouch class.");
    return info;
}

Movement* GroundMovement_Crouch::Init(Character& c) {
    AssignReferences(c);
    BindParts();
    return this;
}

Movement* GroundMovement_Crouch::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    // Comes after the data is read, because BindParts looks for a collider only if shrinkHurtBox
    // is set.
    BindParts();
    return this;
}

// Must run while the character is not shrunk, since clearing rays_ drops the extents that Grow
// would restore.
void GroundMovement_Crouch::BindParts() {
    hurtBox_ = nullptr;
    if (shrinkHurtBox && character) {
        Engine::Component* hurtBox =
            dynamic_cast<Engine::Component*>(character->Owner().GetComponentInChildren<ICharacterHurtBox>());
        Engine::BoxCollider2D* box = hurtBox ? hurtBox->Owner().GetComponent<Engine::BoxCollider2D>() : nullptr;
        if (!box)
            Engine::Console::Error(
                "Crouch will try to shrink hurt box collider, but no hurt box collider could be found.");
        hurtBox_ = box;
    }
    // The rays are known once the character has woken; room is made here so that crouching
    // allocates nothing.
    rays_.clear();
    if (character) rays_.reserve(character->Colliders().size());
}

bool GroundMovement_Crouch::CrouchInput() const {
    Input* input = character ? character->GetInput() : nullptr;
    if (!input) return false;
    if (actionButton == -1) return input->VerticalAxisDigital() == -1;
    // A press counts from its first frame, so that a crouch that must start with a press can.
    const ButtonState state = input->GetActionButtonState(actionButton);
    return state == ButtonState::HELD || state == ButtonState::DOWN;
}

bool GroundMovement_Crouch::CrouchInputStarted() const {
    Input* input = character ? character->GetInput() : nullptr;
    if (!input) return false;
    if (actionButton == -1)
        return input->VerticalAxisDigital() == -1 && input->VerticalAxisState() == ButtonState::DOWN;
    return input->GetActionButtonState(actionButton) == ButtonState::DOWN;
}

// Control is wanted only while the input lasts; a derived crouch that must stay down under a low
// ceiling adds that through ForceMaintainControl.
bool GroundMovement_Crouch::WantsGroundControl() {
    return Enabled() && character && character->Grounded() && CrouchInput();
}

void GroundMovement_Crouch::DoMove() {
    if (character) character->SetVelocityX(0);
}

void GroundMovement_Crouch::Shrink() {
    // A second call while shrunk would save the reduced sizes as the standing ones, and Grow could
    // then never restore the real height.
    if (shrunk || !character) return;
    shrunk = true;
    if (Engine::BoxCollider2D* box = shrinkHurtBox ? hurtBox_.Get() : nullptr; box && shrinkHurtBoxFactor > 0) {
        hurtBoxSize_ = box->Size();
        hurtBoxOffset_ = box->Offset();
        const float height = hurtBoxSize_.y / shrinkHurtBoxFactor;
        box->SetSize({hurtBoxSize_.x, height});
        // Moving the centre down by half the lost height keeps the bottom in place. With height 2,
        // offset 0 and factor 2, the new height is 1 and the offset -0.5, so the bottom stays at
        // -1.
        box->SetOffset({hurtBoxOffset_.x, hurtBoxOffset_.y - (hurtBoxSize_.y - height) / 2});
        hurtBoxShrunk_ = true;
    }
    rays_.clear();
    standingHeadHeight_ = 0;
    if (!shrinkHeadAndSides) return;
    for (BasicRaycast* ray : character->Colliders()) {
        const RaycastType type = ray->GetRaycastType();
        const Engine::Vec2 extent = ray->Extent();
        if (type == RaycastType::HEAD) {
            // The tallest head ray sets the height that HeadBlocked must find free.
            standingHeadHeight_ = std::max(standingHeadHeight_, extent.y);
            rays_.push_back({ray, extent});
            ray->SetExtent({extent.x, newHeadHeight});
        } else if ((type == RaycastType::SIDE_LEFT || type == RaycastType::SIDE_RIGHT) && extent.y > newHeadHeight) {
            rays_.push_back({ray, extent});
            ray->SetExtent({extent.x, newHeadHeight});
        }
    }
}

void GroundMovement_Crouch::Grow() {
    if (!shrunk) return;
    shrunk = false;
    // Restores the box only if Shrink really saved its size; otherwise the stored size and offset
    // would be unset or left from an earlier crouch.
    if (Engine::BoxCollider2D* box = hurtBox_.Get(); box && hurtBoxShrunk_) {
        box->SetSize(hurtBoxSize_);
        box->SetOffset(hurtBoxOffset_);
    }
    hurtBoxShrunk_ = false;
    // Only the height was changed; a mirrored ray keeps its mirrored x.
    for (const RayRestore& r : rays_) r.ray->SetExtent({r.ray->Extent().x, r.extent.y});
    rays_.clear();
}

bool GroundMovement_Crouch::HeadBlocked() const {
    if (!character) return false;
    // This check also serves a character that is not shrunk; the longer probe below needs the
    // shrunk rays.
    if (character->WouldHitHeadThisFrame()) return true;
    if (!shrunk) return false;
    for (const RayRestore& r : rays_) {
        if (r.ray->GetRaycastType() != RaycastType::HEAD) continue;
        // The probe starts at the lowered ray's end and covers the lost height plus the usual
        // look-ahead. Standing height 1, crouched height 0.5 and look-ahead 0.1 give 0.6.
        const float room = standingHeadHeight_ - r.ray->Extent().y + r.ray->LookAhead();
        if (room <= 0) continue;
        if (Engine::Physics2D::Raycast(r.ray->WorldExtent(), r.ray->WorldDirection(), room,
                                       character->geometryLayerMask))
            return true;
    }
    return false;
}

float GroundMovement_Crouch::DragFactor(float fallback) const {
    // A friction of -1 means that none is given, so the caller's own value is used.
    const float friction = character ? character->Friction() : -1;
    return friction == -1 ? fallback : friction;
}

// The caller must have checked character. The raw input is handed back through horizontal, even
// when it is 0, so that the caller can choose its animation and facing from it.
void GroundMovement_Crouch::Crawl(float crawlSpeed, int& horizontal) {
    Input* input = character->GetInput();
    horizontal = input ? input->HorizontalAxisDigital() : 0;
    if (horizontal == 0) {
        character->SetVelocityX(0);
        return;
    }
    float s = crawlSpeed;
    // Friction up to 2 leaves the speed alone; above that it falls in proportion, so speed 6 on
    // friction 4 becomes 3.
    if (const float friction = character->Friction(); friction > 2) s = s * 2 / friction;
    float vx = horizontal > 0 ? s : -s;
    if (character->IsGravityFlipped()) vx = -vx;
    character->SetVelocityX(vx);
    character->Translate(vx * TimeManager::FrameTime(), 0, false);
}

}  // namespace Stridekit
