#pragma once
#include <vector>
#include "character/core/MovementParameters.hpp"

#include "character/core/GroundMovement.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
class BoxCollider2D;
}

namespace Stridekit {

class BasicRaycast;

/// Base of the crouches: the character crouches on the ground while the crouch input is held
/// (down on the vertical axis, or a chosen action button), and the crouch can make the hurt box
/// and the head and side rays smaller while it lasts.
class GroundMovement_Crouch : public GroundMovement {
public:
    static const MovementInfo& Info();

    bool shrinkHurtBox = false;
    /// The hurt box's height is divided by this while crouching (its bottom stays put).
    float shrinkHurtBoxFactor = DefaultShrinkHurtBoxFactor;
    bool shrinkHeadAndSides = false;
    /// Height of the head rays while crouching; side rays above it come down to it.
    float newHeadHeight = DefaultNewHeadHeight;
    /// -1: crouch with down on the vertical axis; else the action button that crouches.
    int actionButton = DefaultActionButton;

    // Movement data: name, index, member, starting value.
    STRIDEKIT_MOVEMENT_DATA(GroundMovement_Crouch, (ShrinkHurtBox, 0, shrinkHurtBox),
                            (ShrinkHurtBoxFactor, 1, shrinkHurtBoxFactor, 2),
                            (ShrinkHeadAndSides, 2, shrinkHeadAndSides), (NewHeadHeight, 3, newHeadHeight, 0.5f),
                            (ActionButton, 4, actionButton, -1))

    using GroundMovement::Init;
    Movement* Init(Character& character) override;
    Movement* Init(Character& character, const MovementData& movementData) override;

    bool WantsGroundControl() override;
    void DoMove() override;
    void GainControl() override { Shrink(); }
    void LosingControl() override { Grow(); }
    AnimationState GetAnimationState() const override { return AnimationState::CROUCH; }

    /// Whether the player asks to crouch this frame.
    bool CrouchInput() const;
    /// Makes the hurt box and the rays smaller (as configured); nothing when already small.
    void Shrink();
    /// Gives back the sizes Shrink took; nothing when not shrunk.
    void Grow();
    bool IsShrunk() const { return shrunk; }
    /// Whether the character could not stand up here: the head rays found something this
    /// frame, or, while the rays are shrunk, solid geometry fills the room up to the standing
    /// head height.
    bool HeadBlocked() const;

protected:
    /// Only the crouches that derive from it are made.
    GroundMovement_Crouch() = default;

    /// Finds the hurt box collider and reports when there is none to shrink.
    void BindParts();
    /// True when the crouch input started this frame (down pressed, or the button pressed).
    bool CrouchInputStarted() const;
    /// Slide and crawl helpers: the frame's drag and the digital walk of the crawls.
    float DragFactor(float fallback) const;
    void Crawl(float crawlSpeed, int& horizontal);

    bool shrunk = false;

private:
    struct RayRestore {
        BasicRaycast* ray;
        Engine::Vec2 extent;
    };
    Engine::Handle<Engine::BoxCollider2D> hurtBox_;
    Engine::Vec2 hurtBoxSize_;
    Engine::Vec2 hurtBoxOffset_;
    bool hurtBoxShrunk_ = false;
    std::vector<RayRestore> rays_;
    float standingHeadHeight_ = 0;
};

}  // namespace Stridekit
