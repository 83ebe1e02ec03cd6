/*
 * Steers the velocity freely in both axes and pays for it with items. WantsJump starts a flight
 * from a fresh press in the air, and WantsAirControl then keeps it going without the button. Both
 * depend on HasFuel, which asks the item manager that Init looked up through BindItemManager.
 * DoMove burns fuel in fractions and hands over whole items; without fuel it moves sideways only.
 */
#include "character/movements/air/AirMovement_Fly.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/air/AirMovement_JumpHelpers.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

const MovementInfo& AirMovement_Fly::Info() {
    static const MovementInfo info("Special/Fly", "Flies in both axes while fuel lasts.");
    return info;
}

void AirMovement_Fly::BindItemManager() {
    itemManager = nullptr;
    // Both Init overloads bind after the references are assigned, and the overload with data also
    // after reading it, because this test needs the character and the item name.
    if (item.empty() || !character) return;
    IItemManager* found = character->Owner().GetComponentInChildren<IItemManager>(true);
    itemManager = dynamic_cast<Engine::Component*>(found);
    if (!itemManager.Get()) Engine::Console::Error("A fly movement that burns fuel/energy requires an ItemManager");
}

IItemManager* AirMovement_Fly::ItemManager() const { return dynamic_cast<IItemManager*>(itemManager.Get()); }

Movement* AirMovement_Fly::Init(Character& c) {
    AssignReferences(c);
    BindItemManager();
    return this;
}

Movement* AirMovement_Fly::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    BindItemManager();
    return this;
}

bool AirMovement_Fly::HasFuel() const {
    if (item.empty()) return true;
    IItemManager* items = ItemManager();
    // A named item without an item manager counts as no fuel, so the flight cannot start.
    return items && items->ItemCount(item) > 0;
}

bool AirMovement_Fly::WantsJump() {
    // An active flight refuses the jump, so pressing the button again in the air does not restart
    // it.
    if (!Enabled() || !character || character->ActiveMovement() == this || !HasFuel()) return false;
    return !character->Grounded() && JumpHelpers::JumpButton(*character) == ButtonState::DOWN;
}

bool AirMovement_Fly::WantsAirControl() {
    // A flight lasts while there is fuel, until the feet touch ground.
    return Enabled() && character && character->ActiveMovement() == this && HasFuel() &&
           character->GroundedFootCount() == 0;
}

void AirMovement_Fly::DoOverridenJump(float, int) {
    Engine::Console::Warning("Fly movement does not support overriden jump");
}

void AirMovement_Fly::DoMove() {
    if (!character) return;
    const float dt = TimeManager::FrameTime();
    Input* input = character->GetInput();
    const Engine::Vec2 steer = input ? Engine::Vec2{input->HorizontalAxis(), input->VerticalAxis()} : Engine::Vec2{};
    Engine::Vec2 v = character->Velocity();
    if (HasFuel()) {
        v = v + steer * (airAcceleration * dt);
        // The share is capped at 1, so a long frame can stop the character but drag never reverses
        // its direction.
        v = v - v * std::min(1.0f, airDrag * dt);
        const float speed = std::sqrt(v.x * v.x + v.y * v.y);
        // Scaling both axes keeps the direction: with maxAirSpeed 5, a velocity of (6, 8) has
        // speed 10 and becomes (3, 4).
        if (speed > maxAirSpeed && speed > 0) v = v * (maxAirSpeed / speed);
        character->SetVelocity(v);
        if (IItemManager* items = ItemManager(); items && !item.empty()) {
            // The item manager counts in whole items, so fractions gather here. At 2 items per
            // second and frames of 0.25 s, consumed goes 0.5, 1.0; one item is then taken and 0
            // remains.
            consumed += itemConsumptionRate * dt;
            if (consumed >= 1) {
                const int whole = static_cast<int>(consumed);
                items->ConsumeItem(item, whole);
                consumed -= static_cast<float>(whole);
            }
        }
        character->Translate(v.x * dt, v.y * dt, true);
        return;
    }
    // Out of fuel: the character's gravity pulls (after this move); the sideways speed drags on.
    v.x -= v.x * std::min(1.0f, airDrag * dt);
    // The vertical velocity is left alone, since ShouldApplyGravity now returns true and moving in
    // y here as well would count that movement twice.
    character->SetVelocityX(v.x);
    character->Translate(v.x * dt, 0, true);
}

AnimationState AirMovement_Fly::GetAnimationState() const {
    return HasFuel() ? AnimationState::FLY : AnimationState::FALL;
}

int AirMovement_Fly::FacingDirection() const { return character ? JumpHelpers::HorizontalDigital(*character) : 0; }

}  // namespace Stridekit
