#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// Marks an object that the map shows as a gem still in the level.
class GemMarker : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GemMarker>&) {}
};

}  // namespace Brem
