#pragma once
#include <string>
#include "character/core/MovementParameters.hpp"

#include "character/core/AirMovement.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

class IItemManager;

/// Flies and hovers in both axes with acceleration and drag while fuel lasts (an item of the
/// character's item manager, or nothing when no item is named). A press of jump in the air
/// takes off; the flight ends on touching ground, and once the fuel is gone the character's
/// gravity takes over.
class AirMovement_Fly : public AirMovement {
public:
    static const MovementInfo& Info();

    float maxAirSpeed = 0;
    float airAcceleration = 0;
    float airDrag = 0;
    /// The fuel item; empty to fly without fuel.
    std::string item;
    /// Items burnt per second of flight.
    float itemConsumptionRate = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_Fly, (MaxAirSpeed, 0, maxAirSpeed), (AirAcceleration, 1, airAcceleration),
                            (AirDrag, 2, airDrag), (Item, 3, item), (ItemConsumptionRate, 4, itemConsumptionRate))

    using AirMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    /// The character's gravity only once the fuel has run out.
    bool ShouldApplyGravity() const override { return !HasFuel(); }
    bool WantsJump() override;
    bool WantsAirControl() override;
    void DoJump() override {}
    void DoOverridenJump(float newHeight, int jumpCount) override;
    void DoMove() override;
    void LosingControl() override { consumed = 0; }
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;

    bool HasFuel() const;

protected:
    void BindItemManager();
    IItemManager* ItemManager() const;

    Engine::Handle<Engine::Component> itemManager;
    /// Fuel burnt but not yet taken from the item manager (less than one item).
    float consumed = 0;
};

}  // namespace Stridekit
