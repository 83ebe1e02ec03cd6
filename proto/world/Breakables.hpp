#pragma once
// What the hero's items break: things the sword cuts and ground the shovel digs.

#include "engine/Component.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Proto {

/// Cut by the sword and the boomerang: each hit takes its amount off `health`; at zero it stops
/// blocking, shrinks away and is gone.
class Slashable : public Engine::Component {
public:
    static constexpr float kShrinkTime = 0.2f;

    int health = 1;

    static void Describe(Engine::TypeBuilder<Slashable>& t);

    void OnDamage(int amount);

private:
    bool breaking_ = false;
};

/// Ground the shovel digs away: it shrinks and turns a quarter and is gone.
class Diggable : public Engine::Component {
public:
    static constexpr float kDigTime = 0.2f;

    void Dig();

private:
    bool digging_ = false;
};

}  // namespace Proto
