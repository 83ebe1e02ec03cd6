/*
 * Thrusts upwards while jump is held, working together with the character's gravity instead of
 * replacing it. WantsAirControl decides each time whether to fire, with Engaged as the hook for
 * variants. DoMove then sets and applies the sideways speed in MoveInX, while MoveInY changes only
 * the vertical velocity and burns fuel through the item manager bound in Init.
 */
#include "character/movements/air/AirMovement_JetPack.hpp"

#include <algorithm>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/input/Input.hpp"
#include "character/movements/air/AirMovement_JumpHelpers.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

const MovementInfo& AirMovement_JetPack::Info() {
    static const MovementInfo info("Special/JetPack/Standard", "Flies upwards while jump is held in the air.");
    return info;
}

void AirMovement_JetPack::BindItemManager() {
    itemManager = nullptr;
    if (fuelItemType.empty() || !character) return;
    IItemManager* found = character->Owner().GetComponentInChildren<IItemManager>(true);
    itemManager = dynamic_cast<Engine::Component*>(found);
    // The error does not stop Init; HasFuel then stays false for the named fuel, so the jetpack
    // does not fire.
    if (!itemManager.Get()) Engine::Console::Error("A Jetpack that burns fuel requires an ItemManager");
}

IItemManager* AirMovement_JetPack::ItemManager() const { return dynamic_cast<IItemManager*>(itemManager.Get()); }

Movement* AirMovement_JetPack::Init(Character& c) {
    AssignReferences(c);
    BindItemManager();
    return this;
}

Movement* AirMovement_JetPack::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    ReadMovementData(*this, data);
    BindItemManager();
    return this;
}

bool AirMovement_JetPack::HasFuel() const {
    if (fuelItemType.empty()) return true;
    IItemManager* items = ItemManager();
    return items && items->ItemCount(fuelItemType) > 0;
}

bool AirMovement_JetPack::WantsAirControl() {
    if (!Enabled() || !character || character->Grounded()) return false;
    // Only HELD fires, so the frame in which the button goes DOWN gives no thrust.
    if (JumpHelpers::JumpButton(*character) != ButtonState::HELD || !HasFuel()) return false;
    return Engaged();
}

void AirMovement_JetPack::DoMove() {
    if (!character) return;
    Input* input = character->GetInput();
    if (input) MoveInX(input->HorizontalAxis(), input->HorizontalAxisDigital(), input->RunButton());
    else MoveInX(0, 0, ButtonState::NONE);
    MoveInY();
}

void AirMovement_JetPack::MoveInX(float, int digital, ButtonState) {
    if (!character) return;
    // Steering has no inertia: the speed is airSpeed, its negative or 0, and the analogue axis is
    // ignored. Releasing the direction stops the sideways motion at once.
    const float vx = digital == 0 ? 0.0f : (digital > 0 ? airSpeed : -airSpeed);
    character->SetVelocityX(vx);
    if (vx != 0) character->Translate(vx * TimeManager::FrameTime(), 0, true);
}

void AirMovement_JetPack::MoveInY() {
    // The thrust only: the character's gravity pass pulls and moves the character afterwards.
    if (!character || !HasFuel()) return;
    const float dt = TimeManager::FrameTime();
    const float vy = character->Velocity().y;
    // The cap limits the thrust, not the character: a faster rise from another source is left as
    // it is. With acceleration 45, maxSpeed 5 and a frame of 0.02 s, 4.5 would grow to 5.4 and is
    // held at 5.
    if (vy < maxSpeed) character->SetVelocityY(std::min(maxSpeed, vy + jetpackAcceleration * dt));
    if (IItemManager* items = ItemManager(); items && jetpackFuelConsumption > 0) {
        consumed += jetpackFuelConsumption * dt;
        if (consumed >= 1) {
            // A long frame can burn several items at once: 2.3 takes 2 and carries 0.3 over to the
            // next frame.
            const int whole = static_cast<int>(consumed);
            items->ConsumeItem(fuelItemType, whole);
            consumed -= static_cast<float>(whole);
        }
    }
}

int AirMovement_JetPack::FacingDirection() const { return character ? JumpHelpers::HorizontalDigital(*character) : 0; }

}  // namespace Stridekit
