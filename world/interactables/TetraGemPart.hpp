#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class AudioSource;
}

namespace Brem {

namespace Services {
class IProgressionService;
}

/// One of the four parts of the tetra gem, spinning where it lies: the first collider that
/// touches it collects it (its milestone unlocks once), and it spins up, flies away and goes.
class TetraGemPart : public Engine::Component, public Engine::ITriggerListener {
public:
    MilestoneTypes milestoneToUnlock = MilestoneTypes::None;
    /// Degrees per second.
    float rotationSpeed = 1;
    float heightToFly = 7;
    float timeToFly = 3;
    float angle = 0;
    bool collected = false;

    static constexpr float SpinUpSpeed = 3000;

    static void Describe(Engine::TypeBuilder<TetraGemPart>& t);

    void CollectGem();

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Update() override;

private:
    std::shared_ptr<Services::IProgressionService> progression_;
    Engine::Handle<Engine::AudioSource> audio_;
};

}  // namespace Brem
