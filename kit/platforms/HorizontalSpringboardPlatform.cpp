/*
 * Holds one touching character for a short delay, then sets its horizontal speed and shows the
 * sprung sprite for a moment. The character handle marks the board as taken: a collision fills it,
 * and leaving or launching empties it. The stored routine id lets a departure cancel the pending
 * launch.
 */
#include "kit/platforms/HorizontalSpringboardPlatform.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Stridekit {

void HorizontalSpringboardPlatform::Init() {
    Platform::Init();
    // The original sprite is only needed, and only stored, when there is a sprung one to swap back
    // from.
    if (sprungSprite) {
        if (auto* renderer = Owner().GetComponentInChildren<Engine::SpriteRenderer>())
            originalSprite = renderer->sprite;
    }
}

bool HorizontalSpringboardPlatform::CustomCollide(PlatformCollisionArgs& args) {
    if (!args.RaycastCollider) return false;
    auto* c = dynamic_cast<Character*>(args.Character);
    if (!c) return false;
    // Only the launching face counts: the left side of a character touching a board that
    // throws right, its right side for one that throws left.
    const RaycastType face = springVelocity < 0 ? RaycastType::SIDE_RIGHT : RaycastType::SIDE_LEFT;
    // A velocity of 25 accepts left side rays and -25 right side rays; 0 has no launch direction
    // and accepts none.
    if (springVelocity == 0 || args.RaycastCollider->GetRaycastType() != face) return false;
    // The waiting character keeps colliding without restarting its delay; the next line turns
    // others away until the board is free.
    if (c == character.Get()) return true;
    if (character) return false;
    character = c;
    if (delay_ != 0) StopRoutine(delay_);
    delay_ = StartRoutine(DelaySpring());
    return true;
}

void HorizontalSpringboardPlatform::UnParent(IMob& mob) {
    // Only the waiting character is forgotten; any other mob leaving changes nothing.
    Character* waiting = character.Get();
    if (!waiting || static_cast<IMob*>(waiting) != &mob) return;
    character = nullptr;
    if (delay_ != 0) StopRoutine(delay_);
    delay_ = 0;
}

bool HorizontalSpringboardPlatform::SkipMovement(Character&, Movement& movement) {
    return dynamic_cast<AirMovement*>(&movement) != nullptr;
}

Engine::Routine HorizontalSpringboardPlatform::DelaySpring() {
    float elapsed = 0;
    co_await TimeManager::CountUp(elapsed, springDelay);
    // Cleared first, because this routine is past its wait and must no longer be stopped through
    // the id.
    delay_ = 0;
    if (Character* c = character.Get()) {
        DoSpring();
        // Uses the local pointer, since DoSpring has already emptied the handle.
        OnFired(c);
    }
}

void HorizontalSpringboardPlatform::DoSpring() {
    if (Character* c = character.Get()) c->SetVelocityX(springVelocity);
    // Frees the board, so a new touch can start another delay even before the sprite is reset.
    character = nullptr;
    if (sprungSprite) {
        if (auto* renderer = Owner().GetComponentInChildren<Engine::SpriteRenderer>()) renderer->sprite = sprungSprite;
        StartRoutine(ResetSpring());
    }
}

Engine::Routine HorizontalSpringboardPlatform::ResetSpring() {
    float elapsed = 0;
    co_await TimeManager::CountUp(elapsed, resetDelay);
    DoReset();
}

void HorizontalSpringboardPlatform::DoReset() {
    if (auto* renderer = Owner().GetComponentInChildren<Engine::SpriteRenderer>()) renderer->sprite = originalSprite;
}

}  // namespace Stridekit
