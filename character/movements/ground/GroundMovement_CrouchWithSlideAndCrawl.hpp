#pragma once
#include "character/core/MovementParameters.hpp"
#include "character/movements/ground/GroundMovement_CrouchWithSlide.hpp"

namespace Stridekit {

/// A slide that turns into a crawl once it has come to rest.
class GroundMovement_CrouchWithSlideAndCrawl : public GroundMovement_CrouchWithSlide {
public:
    static const MovementInfo& Info();

    float crawlSpeed = 0;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_CrouchWithSlideAndCrawl, (CrawlSpeed, 12, crawlSpeed))

    using GroundMovement_CrouchWithSlide::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    void GainControl() override;
    void DoMove() override;
    AnimationState GetAnimationState() const override;
    int FacingDirection() const override;

    bool Sliding() const { return sliding; }

protected:
    bool sliding = false;
    int horizontal = 0;
};

}  // namespace Stridekit
