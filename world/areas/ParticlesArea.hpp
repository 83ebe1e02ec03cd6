#pragma once
#include <vector>

#include "engine/serialization/TypeRegistry.hpp"
#include "run/hero/ParticleEffects.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Brem {

/// Water or lava the hero wades in: entering starts the hero's environment particles of the
/// listed kinds, leaving stops them.
class ParticlesArea : public TriggerArea {
public:
    std::vector<ParticlesType> particlesToActivate;

    static void Describe(Engine::TypeBuilder<ParticlesArea>& t);

protected:
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
    void OnTriggerExitAction(Engine::Collider2D& collider) override;

private:
    void Raise(bool play);
};

}  // namespace Brem
