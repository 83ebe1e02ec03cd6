#pragma once
#include "engine/Promise.hpp"

namespace Engine {
class Transform;
}

namespace Brem {

/// A carried item the hero can hand over to a character (the pizza). Cinematics find it among
/// the hero's items by its kind and wait for the hand-over's promise.
class IGivableItem {
public:
    virtual ~IGivableItem() = default;
    /// Hands the item to the character at `to`; resolves once the item has left the hero.
    virtual Engine::Promise<void> Give(Engine::Transform& to) = 0;
};

}  // namespace Brem
