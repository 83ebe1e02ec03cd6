#pragma once
#include "character/core/GroundMovement.hpp"
#include "character/core/MovementParameters.hpp"

namespace Stridekit {

/// Balances on an edge: takes control while only a few feet stand on something, and keeps the
/// character from walking over the edge.
class GroundMovement_BalanceOnEdge : public GroundMovement {
public:
    static const MovementInfo& Info();

    /// Also stop a walk towards the edge (control is kept unless the input points back to the
    /// supported side); without it, balance only while standing still.
    bool haltMovement = false;
    /// At most this many grounded feet count as standing on an edge.
    int numberOfColliders = DefaultNumberOfColliders;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_BalanceOnEdge, (HaltMovement, 0, haltMovement),
                            (NumberOfColliders, 1, numberOfColliders, 1))
    static constexpr MovementDataRule<GroundMovement_BalanceOnEdge> DataRule{.message = "Movement data is invalid."};

    using GroundMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsGroundControl() override;
    void DoMove() override;
    void PostCollisionDoMove() override;
    AnimationState GetAnimationState() const override { return AnimationState::IDLE_BALANCE; }
};

}  // namespace Stridekit
