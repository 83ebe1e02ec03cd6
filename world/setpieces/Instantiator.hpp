#pragma once
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class ObjectTemplate;
}

namespace Brem {

/// Creates its templates as its children when it wakes (empty entries skipped), active or not.
class Instantiator : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> templates;
    bool activateOnInstantiation = true;

    static void Describe(Engine::TypeBuilder<Instantiator>& t);

    void InstantiatePrefabs();

protected:
    void Awake() override { InstantiatePrefabs(); }
};

}  // namespace Brem
