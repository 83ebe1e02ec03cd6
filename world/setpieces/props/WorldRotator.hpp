#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// No behaviour: marks the object that the world's rotation is applied to.
class WorldRotator : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<WorldRotator>&) {}
};

}  // namespace Brem
