#pragma once
#include <string>
#include "character/core/MovementParameters.hpp"

#include "character/core/AirMovement.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

class IItemManager;

/// A jetpack: while the jump button is held in the air and fuel remains, it accelerates the
/// character upwards up to maxSpeed against the character's own gravity, steering sideways at
/// airSpeed.
class AirMovement_JetPack : public AirMovement {
public:
    static const MovementInfo& Info();

    float jetpackAcceleration = DefaultJetpackAcceleration;
    /// Fuel items burnt per second; 0 burns nothing.
    float jetpackFuelConsumption = DefaultJetpackFuelConsumption;
    /// The fuel item; empty for a jetpack without fuel.
    std::string fuelItemType;
    float airSpeed = DefaultAirSpeed;
    /// Fastest upward speed the jetpack reaches.
    float maxSpeed = DefaultMaxSpeed;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(AirMovement_JetPack, (JetpackAcceleration, 0, jetpackAcceleration, 45),
                            (JetpackFuelConsumption, 1, jetpackFuelConsumption, 0), (FuelItemType, 2, fuelItemType),
                            (AirSpeed, 3, airSpeed, 5), (MaxSpeed, 4, maxSpeed, 5))

    using AirMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsAirControl() override;
    void DoMove() override;
    void MoveInX(float horizontalAxis, int horizontalAxisDigital, ButtonState runButton) override;
    void MoveInY() override;
    void LosingControl() override { consumed = 0; }
    AnimationState GetAnimationState() const override { return AnimationState::JETPACK; }
    int FacingDirection() const override;

    bool HasFuel() const;

protected:
    /// Whether the jetpack fires now (the button and the air are checked by the callers).
    virtual bool Engaged() { return true; }
    void BindItemManager();
    IItemManager* ItemManager() const;

    Engine::Handle<Engine::Component> itemManager;
    float consumed = 0;
};

}  // namespace Stridekit
