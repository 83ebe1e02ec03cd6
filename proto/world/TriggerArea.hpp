#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"

namespace Engine {
class BoxCollider2D;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Proto {

/// A box volume of the mini-game's world (music areas, end triggers); its colour only draws the
/// area while editing.
class TriggerArea : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Color areaColor{0, 1, 0, 0.5f};

    static void Describe(Engine::TypeBuilder<TriggerArea>& t);

    /// Its own box, found on first use.
    Engine::BoxCollider2D* Trigger();

private:
    Engine::Handle<Engine::BoxCollider2D> trigger_;
};

}  // namespace Proto
