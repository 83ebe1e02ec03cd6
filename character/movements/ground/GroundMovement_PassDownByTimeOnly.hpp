#pragma once
#include "character/core/GroundMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

class AirMovement;

/// Drops through the one-way platform the character stands on: for clearanceTime seconds only
/// the side rays are resolved, so the feet fall through whatever is below, while the default
/// air movement steers (after an optional hop).
class GroundMovement_PassDownByTimeOnly : public GroundMovement {
public:
    static const MovementInfo& Info();

    /// Drop with down and jump together instead of a press of down.
    bool requireJump = false;
    /// Height of the hop before the drop; 0 for none.
    float bobbleHeight = 0;
    float clearanceTime = DefaultClearanceTime;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_PassDownByTimeOnly, (RequireJump, 0, requireJump),
                            (BobbleHeight, 1, bobbleHeight), (ClearanceTime, 2, clearanceTime, 0.33f))
    static constexpr MovementDataRule<GroundMovement_PassDownByTimeOnly> DataRule{.level =
                                                                                      Engine::ConsoleLevel::Warning};

    using GroundMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsGroundControl() override;
    bool ForceMaintainControl() override { return clearanceTimer > 0; }
    void GainControl() override;
    void DoMove() override;
    void LosingControl() override { clearanceTimer = 0; }
    RaycastType ShouldDoBaseCollisions() const override { return RaycastType::SIDES; }
    bool ShouldApplyGravity() const override;
    float CurrentGravity() const override;
    AnimationState GetAnimationState() const override;

    float ClearanceTimer() const { return clearanceTimer; }

    /// Whether the character stands on a pass-through layer and the player asks to drop: a
    /// press of down, or (with requireJump) down held with a press of jump.
    static bool DropRequested(Character& character, bool requireJump);
    /// The hop and the drop on the default air movement's behalf, shared by the pass-downs.
    static void StartDrop(Character& character, float bobbleHeight);
    static void DropMove(Character& character);

protected:
    void Update() override;
    AirMovement* DefaultAir() const;

    float clearanceTimer = 0;
};

}  // namespace Stridekit
