#pragma once
#include "character/worldkit/KitObjects.hpp"
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class BoxCollider2D;
}

namespace Stridekit {

class Rope;

/// One segment of a climbable rope: a box collider (a ladder to the character's rays) whose
/// height, along its own up axis, is the segment. The character engine's rope climbing places
/// and turns the climber with the answers below and pushes the segment's rigid body.
class RopeSection : public Engine::Component, public IRopeSection {
public:
    /// The segment holds the climber at its middle: no climbing along it.
    bool usedFixedPosition = false;
    Engine::Handle<Rope> rope;
    Engine::Handle<Engine::BoxCollider2D> myCollider;

    virtual void Init();
    Rope* GetRope() const;
    /// Distance between the ends of the collider in world space; 0 without one.
    float Length() const override;
    RopeSection* GetSectionAbove() const;
    RopeSection* GetSectionBelow() const;
    IRopeSection* SectionAbove() const override { return GetSectionAbove(); }
    IRopeSection* SectionBelow() const override { return GetSectionBelow(); }
    bool UsedFixedPosition() const override { return usedFixedPosition; }

    /// The point at fraction `position` (clamped to 0..1) from the lower end to the upper end.
    virtual Engine::Vec2 GetCharacterPositionForPosition(float position);
    /// The point `handOffset` units along the rope from that fraction, continuing into the
    /// sections above and below and held at the rope's ends.
    Engine::Vec2 GetCharacterPositionForPosition(float position, float handOffset) override;
    /// The local turn (degrees, -180..180) of the section the hands are on.
    float GetCharacterRotationForPosition(float position, float handOffset) override;
    /// 0.5 for a fixed-position section; otherwise the fraction of the point's height between
    /// the lower and upper end (clamped to 0..1).
    float GetPositionForCharacterPosition(Engine::Vec2 position) override;

    /// World ends of the segment (both the object's position without a collider).
    Engine::Vec2 BottomEnd() const;
    Engine::Vec2 TopEnd() const;

    static void Describe(Engine::TypeBuilder<RopeSection>& t) {
        t.Field("usedFixedPosition", &RopeSection::usedFixedPosition);
    }

protected:
    void Start() override { Init(); }
    /// The section the hands are on, and the fraction along it.
    RopeSection& FindHandSection(float position, float handOffset, float& q);
    /// Finds the rope among the parents and the collider on the object; `kind` names the
    /// component in the warnings.
    void FindParts(const char* kind, bool colliderRequired);
};

/// Normalises an angle in degrees into -180..180.
float NormaliseAngle180(float degrees);

}  // namespace Stridekit
