#pragma once
#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// Switches its object off before its first frame.
class DeactivateAtStart : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DeactivateAtStart>&) {}

protected:
    void Start() override { Owner().SetActive(false); }
};

}  // namespace Brem
