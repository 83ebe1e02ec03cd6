#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// Starts its animator's current state at a random point, so that copies of one object do not
/// move in step.
class PreventSectarianism : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PreventSectarianism>&) {}

protected:
    void Start() override;
};

}  // namespace Brem
