#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class SceneObject;
}

namespace Brem {

/// Switches on the children of `parent` one by one, one per call; past the last it does nothing.
class HierarchyActivator : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> parent;
    int currentChild = 0;

    static void Describe(Engine::TypeBuilder<HierarchyActivator>& t);

    void ActivateNext();
};

}  // namespace Brem
