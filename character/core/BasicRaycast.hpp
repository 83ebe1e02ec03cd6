#pragma once
#include <vector>

#include "character/core/RaycastType.hpp"
#include "engine/Math.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class Transform;
}  // namespace Engine

namespace Stridekit {

class IMob;

/// The hit buffer of a ray collider.
using RaycastHitList = std::vector<Engine::RaycastHit2D>;

void RegisterCharacterTypes();

/// One of a character's short rays. Its end point on the character's outline is its extent; it
/// starts `Length` inside that point and reaches `LookAhead` beyond it, pointing left, right,
/// down or up in the transform's space. For a hit at fraction f the penetration is
/// f * (Length + LookAhead) - Length: negative inside the outline, positive in the look-ahead.
class BasicRaycast {
public:
    static void Describe(Engine::TypeBuilder<BasicRaycast>& t);

    BasicRaycast() = default;
    virtual ~BasicRaycast() = default;

    virtual bool Disabled() const { return disabled_; }
    virtual void SetDisabled(bool disabled) { disabled_ = disabled; }
    virtual Engine::Transform* GetTransform() const { return transform_; }
    virtual void SetTransform(Engine::Transform* transform) { transform_ = transform; }
    virtual float Length() const { return length_; }
    virtual void SetLength(float length) { length_ = length; }
    virtual float LookAhead() const { return lookAhead_; }
    virtual void SetLookAhead(float lookAhead) { lookAhead_ = lookAhead; }
    virtual RaycastType GetRaycastType() const { return raycastType_; }
    virtual void SetRaycastType(RaycastType type) { raycastType_ = type; }
    /// Where the ray starts: the world extent moved back along the ray by Length.
    virtual Engine::Vec2 WorldPosition() const;
    virtual int LayerMask() const { return layerMask_; }
    virtual void SetLayerMask(int layerMask) { layerMask_ = layerMask; }
    virtual Engine::Vec2 Extent() const { return extent_; }
    virtual void SetExtent(Engine::Vec2 extent) { extent_ = extent; }
    /// The extent in world space; (0, 0) without a transform.
    virtual Engine::Vec2 WorldExtent() const;
    /// The closest hit of the ray against its mask, or an empty record.
    virtual Engine::RaycastHit2D GetRaycastHit();
    /// All hits of the ray against its mask. The list belongs to the collider and is refilled
    /// by the next cast.
    virtual const RaycastHitList& GetRaycastHits();
    /// The ray's direction in the transform's space; (0, 0) with an error for a type that is not
    /// one of the four single kinds.
    virtual Engine::Vec2 GetDirection() const;
    virtual void Init() {}

    /// The direction turned by the transform's rotation.
    Engine::Vec2 WorldDirection() const;
    /// The penetration of a hit at that fraction of the cast.
    float PenetrationAt(float fraction) const;
    /// The start, world direction and reach of a cast now; false when the ray cannot be cast.
    bool CastSpan(Engine::Vec2& origin, Engine::Vec2& direction, float& distance) const;

protected:
    Engine::Transform* transform_ = nullptr;
    float length_ = 0;
    RaycastType raycastType_ = RaycastType::NONE;
    float lookAhead_ = 0;
    Engine::Vec2 extent_;
    int layerMask_ = 0;
    bool disabled_ = false;
    RaycastHitList hits_;
};

/// A ray collider bound to the mob that carries it.
class IRaycastColliderWithIMob {
public:
    virtual ~IRaycastColliderWithIMob() = default;
    virtual IMob* Mob() const = 0;
    virtual void SetMob(IMob* mob) = 0;
};

}  // namespace Stridekit
