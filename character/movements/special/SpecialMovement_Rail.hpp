#pragma once
#include "character/core/SpecialMovement.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

class IRailPlatform;
class Platform;

/// Rides a rail: in control while the character is locked to a rail platform (its parent
/// platform, or the one it stands on), which carries it; no gravity and no collision passes.
class SpecialMovement_Rail : public SpecialMovement {
public:
    using SpecialMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsSpecialMove() override;
    bool ShouldApplyGravity() const override { return false; }
    RaycastType ShouldDoBaseCollisions() const override { return RaycastType::NONE; }
    /// The rail holds the character up.
    bool IsGrounded() override { return true; }
    AnimationState GetAnimationState() const override;
    void LosingControl() override { rail = nullptr; }

    /// The rail the character rides, or none.
    IRailPlatform* Rail() const;

private:
    Engine::Handle<Platform> rail;
};

}  // namespace Stridekit
