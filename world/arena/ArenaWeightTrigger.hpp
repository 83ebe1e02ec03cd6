/*
 * Holds the scene data for the collapsing floor next to the state it builds up at run time, and
 * describes only the former for serialization.
 */
#pragma once
#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// The minion arena's floor: on `E_CollapseArenaBridge` its pieces fall, once.
class ArenaWeightTrigger : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::SceneObject>> groundElements;
    // Full width of the random torque range, so a piece gets at most half of it in either
    // direction.
    float torqueAmount = 50;
    bool hasCollapsed = false;
    Engine::ShakePreset shakePreset;
    Engine::Handle<Engine::ParticleSystem> particles;
    // Filled in `Awake` from this object's own audio source, replacing whatever was set before.
    Engine::Handle<Engine::AudioSource> collapseSound;

    // Can also be called directly; calls after the first have no effect.
    void Collapse();

    static void Describe(Engine::TypeBuilder<ArenaWeightTrigger>& t) {
        t.Field("groundElements", &ArenaWeightTrigger::groundElements)
            .Field("torqueAmount", &ArenaWeightTrigger::torqueAmount)
            .Field("shakePreset", &ArenaWeightTrigger::shakePreset)
            .Field("particles", &ArenaWeightTrigger::particles);
    }

protected:
    void Awake() override;
};

}  // namespace Brem
