#pragma once
#include "character/worldkit/KitObjects.hpp"
#include "engine/Component.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class BoxCollider2D;
}  // namespace Engine

namespace App {

/// One piece of a climbable rope, standing in for the world kit's ropes until it has them: a box
/// collider on its object (a ladder to the character's rays) whose height is the piece's length,
/// hanging from the piece above it. The pieces of a rope are the children of one object, from the
/// top down, and the top one is usually the anchor that holds the rope and is never climbed. The
/// rope hangs still: its pieces have no rigid bodies, so it does not swing.
class RopeSection : public Engine::Component, public Stridekit::IRopeSection {
public:
    static void Describe(Engine::TypeBuilder<RopeSection>& t);

    bool isAnchor = false;

    bool IsAnchor() const override { return isAnchor; }
    bool UsedFixedPosition() const override { return false; }
    float Length() const override;
    /// The sibling before this one (above it), or none.
    IRopeSection* SectionAbove() const override;
    /// The sibling after this one (below it), or none.
    IRopeSection* SectionBelow() const override;
    float GetPositionForCharacterPosition(Engine::Vec2 position) override;
    Engine::Vec2 GetCharacterPositionForPosition(float position, float handOffset) override;
    float GetCharacterRotationForPosition(float position, float handOffset) override;

private:
    RopeSection* Sibling(int step) const;
    Engine::Vec2 Bottom() const;
    Engine::Vec2 Up() const;
    /// The piece (this or one above or below) that holds the point `along` units up from this
    /// piece's lower end, and where along that piece the point lies.
    const RopeSection& Holding(float along, float& alongThere) const;
};

}  // namespace App
