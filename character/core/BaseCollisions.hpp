#pragma once
#include <vector>

#include "character/core/Platform.hpp"
#include "character/core/RaycastType.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class Collider2D;
}  // namespace Engine

namespace Stridekit {

class Character;

/// A character's collision resolver: turns the hits of one kind of ray into position
/// corrections. It pushes the character out of walls, floors and ceilings, decides whether it
/// stands on ground, lands it on one-way platforms only when it comes from above, and sends the
/// collision message to platforms, at most once per platform and pass.
class BaseCollisions : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BaseCollisions>& t);

    /// Compute the time to fall one foot length once at Init instead of on every one-way landing.
    bool assumeConstantGravityAndFeetDistance = false;

    virtual void Init(Character& character);
    /// Resolves the rays of the types in the mask against the hits the character stored for
    /// them; returns the correction applied.
    virtual Engine::Vec2 DoCollisions(RaycastType typeMask, int layerMask, int passthroughLayerMask);
    virtual bool IsGrounded() const { return grounded; }
    virtual void ResetCollisions();
    virtual bool HasReceivedCollideMessage(const Engine::Collider2D* collider) const;
    virtual void AddColliderToSentMessageReceivers(const Engine::Collider2D* collider);

    /// Per ray of the character: the index of the hit used in the last pass over its type, or -1.
    const std::vector<int>& ClosestColliders() const { return closestColliders; }
    float TimeToFallFeetDistance() const { return timeToFallFeetDistance; }

protected:
    /// After a lift onto a one-way platform: grounds the feet whose hit on a one-way layer the
    /// lift brought to within the grounded look-ahead of its surface.
    void GroundLiftedFeet(float lift, int passthroughLayerMask, int& groundedFeet);

    Character* character = nullptr;
    bool grounded = false;
    float timeToFallFeetDistance = 0;
    std::vector<int> closestColliders;
    PlatformCollisionArgs platformCollisionArgs;
    std::vector<const Engine::Collider2D*> collidersAlreadySentMessages;
    // Per ray of the last feet pass: the penetration of its chosen hit and whether it stood on it
    // (kept here so that a lift onto a one-way platform can ground the feet it lifted).
    std::vector<float> feetPenetrations;
    std::vector<char> feetGrounded;
};

}  // namespace Stridekit
