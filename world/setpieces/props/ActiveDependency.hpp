#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// Keeps its object's active state equal to `target`'s own. Switched off this way it is no longer
/// updated, so it stays off.
class ActiveDependency : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> target;

    static void Describe(Engine::TypeBuilder<ActiveDependency>& t) { t.Field("target", &ActiveDependency::target); }

protected:
    void Update() override {
        if (Engine::SceneObject* t = target.Get()) Owner().SetActive(t->ActiveSelf());
    }
};

}  // namespace Brem
