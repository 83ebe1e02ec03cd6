#pragma once
#include <vector>

#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "kit/effects/FX_Base.hpp"

namespace Stridekit::Extras {

/// After `delay` seconds of scaled time switches its listed objects and components: off when
/// `disable` is set, on otherwise.
class FX_DisableAfterDelay : public FX_Base {
public:
    float delay = 0;
    bool disable = false;
    std::vector<Engine::Handle<Engine::SceneObject>> objects;
    std::vector<Engine::Handle<Engine::Component>> components;

    void DoEffect() override;
    virtual Engine::Routine EffectCoroutine();

    static void Describe(Engine::TypeBuilder<FX_DisableAfterDelay>& t) {
        t.Field("delay", &FX_DisableAfterDelay::delay)
            .Field("disable", &FX_DisableAfterDelay::disable)
            .Field("objects", &FX_DisableAfterDelay::objects)
            .Field("components", &FX_DisableAfterDelay::components);
    }
};

}  // namespace Stridekit::Extras
