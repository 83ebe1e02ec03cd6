#pragma once
#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {
class Character;
class SpecialMovement_Swim;
}  // namespace Stridekit

namespace App {

/// A body of water, standing in for the world kit's swim triggers: its trigger collider starts,
/// surfaces and stops the swim of a character whose hurt box is in it (its other colliders, such
/// as hit boxes, do not count). Heights are measured on the hurt box against the top of the water:
/// - not swimming, not rising and its middle below `submergedDepth` under the top: the swim starts
///   (so a character that jumps out and falls back in swims again);
/// - swimming with its top `surfaceHeadroom` or more above the water's top while not sinking:
///   the swimmer is on the surface; sunk back below, it swims under water again;
/// - swimming, standing on the bottom, with its middle above the water's top (wading out): the
///   swim stops, as it does when the collider leaves the water.
class Water : public Engine::Component, public Engine::ITriggerListener {
public:
    static void Describe(Engine::TypeBuilder<Water>& t);

    float submergedDepth = 0.2f;
    float surfaceHeadroom = 0.4f;

    void OnTriggerEnter2D(Engine::Collider2D& other) override { Follow(other); }
    void OnTriggerStay2D(Engine::Collider2D& other) override { Follow(other); }
    void OnTriggerExit2D(Engine::Collider2D& other) override;

private:
    void Follow(Engine::Collider2D& other);
    /// The top of the water (the top of this object's trigger collider).
    bool Top(float& top) const;
    static Stridekit::SpecialMovement_Swim* SwimOf(Engine::Collider2D& other, Stridekit::Character*& character);
};

}  // namespace App
