#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// Sends "Activate_" to its own object on every minion killed.
class MinionKilledDoor : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MinionKilledDoor>&) {}

protected:
    void Awake() override;
};

}  // namespace Brem
