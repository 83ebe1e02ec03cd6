#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem {

/// A rupee lying in the level: the bag draws it in (up and bigger, then thin) and counts it.
class Rupee : public Engine::Component, public Services::IRupee {
public:
    bool picked = false;

    static constexpr float RiseHeight = 1;
    static constexpr float StepTime = 0.25f;

    static void Describe(Engine::TypeBuilder<Rupee>&) {}

    void Pick(Services::IRupeeBag& bag) override;

protected:
    void Start() override { picked = false; }
};

}  // namespace Brem
