#pragma once
#include <array>
#include <cstdint>
#include <string>
#include "character/core/MovementParameters.hpp"
#include "engine/EnumNames.hpp"

#include "character/core/WallMovement.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Stridekit {

/// How a ledge is found on the wall the character touches.
PIXELRUN_ENUM(LedgeDetectionType, int32_t,
    NONE = 0,         ///< no ledges are grabbed
    BOX = 1,          ///< the top corner of a box-shaped wall
    CIRCLE_CAST = 2  ///< the top corner of a wall of any shape
)

/// How the space above a ledge is checked.
PIXELRUN_ENUM(GapDetectionType, int32_t,
    NONE = 0,
    RAYCAST_SIDE_COLLIDERS = 1  ///< the highest side ray on the wall's side must touch nothing
)

/// Grabs the top corner of a wall while falling past it, hangs there, climbs up onto it (up, or
/// towards the wall) or lets go: straight down with down held, pushed off by dismountOffset
/// when holding away from the wall. After letting go no ledge is grabbed for fallTime seconds.
class WallMovement_LedgeClimb : public WallMovement {
public:
    /// Seconds from hanging to standing on the ledge.
    static constexpr float ClimbTime = 0.4f;

    static const MovementInfo& Info();

    LedgeDetectionType ledgeDetection = LedgeDetectionType::NONE;
    GapDetectionType gapDetection = GapDetectionType::NONE;
    /// Kept for animation-driven climbs; this movement places the character itself.
    bool animationTargeting = false;
    /// The hands relative to the character's position (x towards the wall).
    Engine::Vec2 ledgeOffset;
    /// Kept for animation-driven climbs (the bone that holds the ledge).
    std::string graspingBone;
    /// Where the character stands after the climb, relative to the ledge corner (x onto it).
    Engine::Vec2 standOffset;
    /// The ledge may be this far above the hands...
    float maxGraspLeeway = 0;
    /// ...and this far below them.
    float minGraspLeeway = 0;
    float minimumReachTime = DefaultMinimumReachTime;
    /// After letting go, no ledge is grabbed for this long.
    float fallTime = 0;
    /// How far the character is put off the ledge when letting go (x away from the wall).
    Engine::Vec2 dismountOffset;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(WallMovement_LedgeClimb, (RequiredColliders, 1, requiredColliders),
                            (LedgeDetection, 2, ledgeDetection), (GapDetection, 3, gapDetection),
                            (AnimationTargeting, 4, animationTargeting), (LedgeOffset, 5, ledgeOffset),
                            (GraspingBone, 6, graspingBone), (StandOffset, 7, standOffset),
                            (MaxGraspLeeway, 8, maxGraspLeeway), (MinGraspLeeway, 9, minGraspLeeway),
                            (MinimumReachTime, 10, minimumReachTime, 0.1f), (FallTime, 11, fallTime),
                            (DismountOffset, 12, dismountOffset))

    using WallMovement::Init;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsCling() override;
    void DoCling() override;
    bool ForceMaintainControl() override;
    void DoMove() override;
    void LosingControl() override;
    bool ShouldApplyGravity() const override { return false; }
    RaycastType ShouldDoBaseCollisions() const override { return RaycastType::NONE; }
    bool IsGrounded() override { return state == AnimationState::LEDGE_DONE; }
    AnimationState GetAnimationState() const override { return state; }
    int FacingDirection() const override { return holding ? ledgeDirection : 0; }

    bool Holding() const { return holding; }
    /// The grabbed corner in world space.
    Engine::Vec2 Ledge() const { return ledge; }

protected:
    void Update() override;
    /// The top corner of the wall on the given side, when this kind of detection accepts it.
    bool FindLedge(Engine::Collider2D& wall, int side, Engine::Vec2& corner) const;
    bool GapAboveLedge() const;
    void MoveTo(Engine::Vec2 position);
    void LetGo();

    AnimationState state = AnimationState::LEDGE_REACH;
    bool holding = false;
    Engine::Vec2 ledge;
    int ledgeDirection = 0;
    float stateTimer = 0;
    float ignoreLedgeTimer = 0;
    Engine::Vec2 hangPosition;
    Engine::Vec2 standPosition;
};

}  // namespace Stridekit
