#pragma once
#include <vector>
#include "character/core/MovementParameters.hpp"

#include "character/core/GroundMovement.hpp"

namespace Engine {
class Collider2D;
}

namespace Stridekit {

class AirMovement;

/// Drops through the one-way platform the character stands on by having the character's feet
/// ignore the colliders under them until clearanceTime has passed; the default air movement
/// steers meanwhile (after an optional hop).
class GroundMovement_PassDown : public GroundMovement {
public:
    static const MovementInfo& Info();

    bool requireJump = false;
    float bobbleHeight = 0;
    float clearanceTime = DefaultClearanceTime;
    /// Platforms built from tiles: every collider under any foot is ignored, which is what is
    /// done for every platform, since tile outlines are ordinary colliders here.
    bool supportTiles = false;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_PassDown, (RequireJump, 0, requireJump), (BobbleHeight, 1, bobbleHeight),
                            (ClearanceTime, 2, clearanceTime, 0.33f), (SupportTiles, 3, supportTiles))
    static constexpr MovementDataRule<GroundMovement_PassDown> DataRule{.level = Engine::ConsoleLevel::Warning};

    using GroundMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsGroundControl() override;
    bool ForceMaintainControl() override { return clearanceTimer > 0; }
    void GainControl() override;
    void DoMove() override;
    void LosingControl() override { clearanceTimer = 0; }
    bool ShouldApplyGravity() const override;
    float CurrentGravity() const override;
    AnimationState GetAnimationState() const override;

    float ClearanceTimer() const { return clearanceTimer; }
    /// How many colliders the feet ignore on this movement's behalf.
    size_t IgnoredCount() const { return ignoredKeys_.size(); }

protected:
    void Update() override;
    AirMovement* DefaultAir() const;

    float clearanceTimer = 0;

private:
    void Reserve();
    void Release();
    std::vector<const Engine::Collider2D*> ignoredKeys_;
};

}  // namespace Stridekit
