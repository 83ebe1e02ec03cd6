/*
 * Turns trigger contacts into swim state changes. Enter and stay contacts both run the same check,
 * which finds the swimmer behind the collider, compares its box and vertical speed with the
 * water's top, and makes at most one change per call. The water keeps no swimmer state of its own:
 * the swim movement holds it, so each call starts by asking it.
 */
#include "app/testlevel/Water.hpp"

#include "character/core/Character.hpp"
#include "character/health/CharacterHurtBox.hpp"
#include "character/movements/special/SpecialMovement_Swim.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace App {

// `character` can be set while the result is null (a character without a swim), so callers test
// the result.
Stridekit::SpecialMovement_Swim* Water::SwimOf(Engine::Collider2D& other, Stridekit::Character*& character) {
    // Only the body counts: a punch's hit box going in and out of the water is no swimmer.
    character = nullptr;
    if (!other.Owner().GetComponent<Stridekit::CharacterHurtBox>()) return nullptr;
    character = other.Owner().GetComponentInParent<Stridekit::Character>();
    if (!character) return nullptr;
    return character->Owner().GetComponentInChildren<Stridekit::SpecialMovement_Swim>();
}

bool Water::Top(float& top) const {
    auto* collider = GetComponent<Engine::Collider2D>();
    // On false, `top` is left as it was.
    if (!collider || !collider->IsInSimulation()) return false;
    top = collider->GetBounds().Max().y;
    return true;
}

void Water::Follow(Engine::Collider2D& other) {
    if (!IsActiveAndEnabled()) return;
    Stridekit::Character* character = nullptr;
    Stridekit::SpecialMovement_Swim* swim = SwimOf(other, character);
    float top = 0;
    if (!swim || !swim->Enabled() || !Top(top)) return;
    const Engine::Bounds body = other.GetBounds();
    const float vy = character->Velocity().y;
    if (!swim->SwimStarted()) {
        // With the top at 5 and a depth of 0.2, the middle must be below 4.8.
        if (vy <= 0 && body.center.y < top - submergedDepth) swim->StartSwim();
        return;
    }
    if (character->Grounded() && !swim->OnSurface() && body.center.y > top) {
        swim->StopSwim();
        return;
    }
    const bool headOut = body.Max().y >= top + surfaceHeadroom;
    // At rest (vy 0) a swimmer can surface but not go under, so a still one does not flicker
    // between the two.
    if (!swim->OnSurface() && headOut && vy >= 0) swim->SurfaceSwim();
    else if (swim->OnSurface() && !headOut && vy < 0) swim->StartSwim();
}

void Water::OnTriggerExit2D(Engine::Collider2D& other) {
    Stridekit::Character* character = nullptr;
    // Unlike Follow, this does not ask whether the water or the swim is enabled, so a started swim
    // still ends.
    if (Stridekit::SpecialMovement_Swim* swim = SwimOf(other, character); swim && swim->SwimStarted()) swim->StopSwim();
}

void Water::Describe(Engine::TypeBuilder<Water>& t) {
    t.Field("submergedDepth", &Water::submergedDepth).Field("surfaceHeadroom", &Water::surfaceHeadroom);
}

}  // namespace App
