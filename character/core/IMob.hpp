#pragma once
#include <cstdint>

#include "character/common/HandlerList.hpp"
#include "character/core/AnimationState.hpp"
#include "engine/Math.hpp"

namespace Engine {
class Collider2D;
}

namespace Stridekit {

/// Everything moved by the character physics: characters and the world kit's enemies. The ray
/// colliders, bridges and facers serve a mob through this interface alone.
class IMob {
public:
    using AnimationHandlers = HandlerList<AnimationEventArgs>;

    virtual ~IMob() = default;

    virtual AnimationState GetAnimationState() const = 0;
    /// -1 left, 1 right, 0 none.
    virtual int FacingDirection() const = 0;
    virtual int LastFacedDirection() const = 0;
    virtual Engine::Vec2 Velocity() const = 0;
    virtual Engine::Vec2 PreviousVelocity() const = 0;
    /// Degrees.
    virtual float SlopeTargetRotation() const = 0;
    virtual float SlopeActualRotation() const = 0;
    virtual float PreviousRotation() const = 0;
    virtual float IgnoredSlope() const = 0;
    virtual void SetIgnoredSlope(float degrees) = 0;
    virtual float MinSideAngle() const = 0;
    virtual int ZLayer() const = 0;
    virtual void SetZLayer(int layer) = 0;
    virtual bool Grounded() const = 0;
    /// The layer number of the ground, -1 when there is none.
    virtual int GroundLayer() const = 0;
    /// Units per second squared; negative is down.
    virtual float Gravity() const = 0;
    virtual float Friction() const = 0;
    virtual void SetFriction(float friction) = 0;
    virtual void SetVelocityX(float x) = 0;
    virtual void SetVelocityY(float y) = 0;
    virtual void Translate(float x, float y, bool applyYTransformsInWorldSpace) = 0;
    virtual bool IsColliderIgnored(const Engine::Collider2D* collider) const = 0;
    virtual AnimationHandlers::Id AddChangeAnimationStateHandler(AnimationHandlers::Handler handler) = 0;
    virtual bool RemoveChangeAnimationStateHandler(AnimationHandlers::Id id) = 0;
};

}  // namespace Stridekit
