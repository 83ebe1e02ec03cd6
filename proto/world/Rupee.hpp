#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Proto {

class CharacterItem_Bag;

/// A gem the bag calls: it jumps up, grows, flattens, and counts in the bag as it goes.
class Rupee : public Engine::Component {
public:
    static constexpr float kStepTime = 0.25f;

    bool picked = false;
    Engine::Handle<CharacterItem_Bag> targetBag;

    static void Describe(Engine::TypeBuilder<Rupee>& t);

    void Bag(Engine::Handle<CharacterItem_Bag> bag);

protected:
    void Start() override { picked = false; }
};

}  // namespace Proto
