#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/tween/Tween.hpp"

namespace Brem {

/// A character's fire when the world is destroyed: one second after the event, its flames play.
class NPCExplossion : public Engine::Component {
public:
    static constexpr float FireDelay = 1;

    Engine::Handle<Engine::ParticleSystem> fireParticles;

    static void Describe(Engine::TypeBuilder<NPCExplossion>& t) {
        t.Field("fireParticles", &NPCExplossion::fireParticles);
    }

protected:
    void Awake() override;

private:
    Engine::Sequence delay_;
};

}  // namespace Brem
