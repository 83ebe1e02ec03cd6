#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// Opens the skin selector when the button on its object is clicked.
class CharacterSelectorButton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharacterSelectorButton>&) {}

protected:
    void Awake() override;
};

}  // namespace Brem
