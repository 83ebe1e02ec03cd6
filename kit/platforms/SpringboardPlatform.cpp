/*
 * Holds one character at a time for a short countdown and then launches it with an overridden air
 * jump. A foot hit stores the character and starts the countdown, which polls the jump button each
 * frame to choose between the two heights. Leaving early clears the character and stops the
 * countdown. After the launch the board is free again, and a second routine puts the original
 * sprite back.
 */
#include "kit/platforms/SpringboardPlatform.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Stridekit {

void SpringboardPlatform::Init() {
    Platform::Init();
    if (sprungSprite) {
        if (auto* renderer = Owner().GetComponentInChildren<Engine::SpriteRenderer>())
            originalSprite = renderer->sprite;
    }
}

bool SpringboardPlatform::CustomCollide(PlatformCollisionArgs& args) {
    if (!args.RaycastCollider || args.RaycastCollider->GetRaycastType() != RaycastType::FOOT) return false;
    auto* c = dynamic_cast<Character*>(args.Character);
    if (!c) return false;
    // The waiting character keeps its running countdown, however often its feet hit the board.
    if (c == character.Get()) return true;
    if (c->Velocity().y > 0 || character) return false;
    character = c;
    // A countdown can outlive its character when the handle no longer resolves. It is stopped
    // here, or it would launch the newcomer too early.
    if (delay_ != 0) StopRoutine(delay_);
    delay_ = StartRoutine(DelaySpring());
    return true;
}

void SpringboardPlatform::UnParent(IMob& mob) {
    // Only the waiting character is forgotten; any other mob leaving changes nothing.
    Character* waiting = character.Get();
    if (!waiting || static_cast<IMob*>(waiting) != &mob) return;
    character = nullptr;
    if (delay_ != 0) StopRoutine(delay_);
    delay_ = 0;
}

bool SpringboardPlatform::SkipMovement(Character&, Movement& movement) {
    return dynamic_cast<AirMovement*>(&movement) != nullptr;
}

Engine::Routine SpringboardPlatform::DelaySpring() {
    float elapsed = 0;
    jumpHasBeenPressed = false;
    // With a delay of 0.2 and frames of 0.06 seconds, the button is read at 0, 0.06, 0.12 and
    // 0.18, and the launch follows at 0.24. A press in any of these frames is remembered, even if
    // the button is released before the launch.
    while (elapsed < springDelay) {
        Character* c = character.Get();
        if (c) {
            Input* input = c->GetInput();
            const ButtonState jump = input ? input->JumpButton() : ButtonState::NONE;
            if (jump == ButtonState::DOWN || (!pressJumpToGetHighJump && jump == ButtonState::HELD))
                jumpHasBeenPressed = true;
        } else {
            jumpHasBeenPressed = false;
        }
        elapsed += TimeManager::FrameTime();
        co_await Engine::NextFrame{};
    }
    // Cleared before the launch, so that the id no longer names a countdown that is over.
    delay_ = 0;
    if (Character* c = character.Get()) {
        DoSpring();
        OnFired(c);
    }
}

void SpringboardPlatform::DoSpring() {
    if (Character* c = character.Get()) {
        if (auto* air = dynamic_cast<AirMovement*>(c->DefaultAirMovement()))
            air->DoOverridenJump(jumpHasBeenPressed ? springPlusJumpHeight : springHeight, 1);
    }
    character = nullptr;
    if (sprungSprite) {
        if (auto* renderer = Owner().GetComponentInChildren<Engine::SpriteRenderer>()) renderer->sprite = sprungSprite;
        StartRoutine(ResetSpring());
    }
}

Engine::Routine SpringboardPlatform::ResetSpring() {
    float elapsed = 0;
    co_await TimeManager::CountUp(elapsed, resetDelay);
    DoReset();
}

void SpringboardPlatform::DoReset() {
    if (auto* renderer = Owner().GetComponentInChildren<Engine::SpriteRenderer>()) renderer->sprite = originalSprite;
}

}  // namespace Stridekit
