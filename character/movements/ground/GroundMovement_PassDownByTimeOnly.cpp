/*
 * Drops a grounded character through a pass-through platform for a fixed time. WantsGroundControl
 * reads the request, GainControl does the optional hop and starts clearanceTimer, and Update runs
 * that timer down; while it is positive the movement goes on asking for control. Steering, gravity
 * and animation come from the character's default air movement, with fallbacks when it is no
 * AirMovement. The static helpers take the character as an argument and keep no state, so they
 * need no instance.
 */
#include "character/movements/ground/GroundMovement_PassDownByTimeOnly.hpp"

#include "character/common/TimeManager.hpp"
#include "character/core/AirMovement.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "engine/Console.hpp"
#include "engine/physics/LayerMask.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_PassDownByTimeOnly::Info() {
    static const MovementInfo info("Special/Pass Downwards By Time", "Drops through one-way platforms for a while.");
    return info;
}

Movement* GroundMovement_PassDownByTimeOnly::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    return this;
}

bool GroundMovement_PassDownByTimeOnly::DropRequested(Character& c, bool requireJump) {
    // The ground's layer is tested first: outside passthroughLayerMask no input can start a drop.
    if (!Engine::LayerMask::Contains(c.passthroughLayerMask, c.GroundLayer())) return false;
    Input* input = c.GetInput();
    if (!input || input->VerticalAxisDigital() != -1) return false;
    // Down pressed now; pressing up must never drop the character.
    if (!requireJump) return input->VerticalAxisState() == ButtonState::DOWN;
    // Down may have been held for any time by now; only jump has to be a fresh press.
    return input->JumpButton() == ButtonState::DOWN;
}

void GroundMovement_PassDownByTimeOnly::StartDrop(Character& c, float bobbleHeight) {
    if (bobbleHeight <= 0) return;
    if (auto* air = dynamic_cast<AirMovement*>(c.DefaultAirMovement())) air->DoOverridenJump(bobbleHeight, 2);
}

void GroundMovement_PassDownByTimeOnly::DropMove(Character& c) {
    auto* air = dynamic_cast<AirMovement*>(c.DefaultAirMovement());
    Input* input = c.GetInput();
    if (!air || !input) return;
    air->DoOverridenMove(true, true, input->HorizontalAxis(), input->RunButton());
}

AirMovement* GroundMovement_PassDownByTimeOnly::DefaultAir() const {
    return character ? dynamic_cast<AirMovement*>(character->DefaultAirMovement()) : nullptr;
}

bool GroundMovement_PassDownByTimeOnly::WantsGroundControl() {
    if (!Enabled() || !character) return false;
    // The running timer outranks the input, so letting go of down or leaving the layer doesn't cut
    // the drop short.
    if (clearanceTimer > 0) return true;
    return DropRequested(*character, requireJump);
}

void GroundMovement_PassDownByTimeOnly::GainControl() {
    if (character) StartDrop(*character, bobbleHeight);
    // The timer starts together with the hop, so time spent rising counts against clearanceTime.
    clearanceTimer = clearanceTime;
}

void GroundMovement_PassDownByTimeOnly::Update() {
    if (clearanceTimer > 0) clearanceTimer -= TimeManager::FrameTime();
}

void GroundMovement_PassDownByTimeOnly::DoMove() {
    if (character) DropMove(*character);
}

bool GroundMovement_PassDownByTimeOnly::ShouldApplyGravity() const {
    const AirMovement* air = DefaultAir();
    return air ? air->ShouldApplyGravity() : true;
}

float GroundMovement_PassDownByTimeOnly::CurrentGravity() const {
    const AirMovement* air = DefaultAir();
    return air ? air->CurrentGravity() : GroundMovement::CurrentGravity();
}

AnimationState GroundMovement_PassDownByTimeOnly::GetAnimationState() const {
    const AirMovement* air = DefaultAir();
    return air ? air->GetAnimationState() : AnimationState::FALL;
}

}  // namespace Stridekit
