#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// An empty marker of a place to start from while testing.
class DebugSpawnPoint : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DebugSpawnPoint>&) {}
};

}  // namespace Brem
