#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit::Extras {

/// Puts the particle system on its object at a drawing position when it starts. The renderers
/// draw in one list ordered by their sorting order, so the order in the layer is what places
/// the particles; the layer's name is kept for scenes that name one.
class RenderParticlesOnLayer : public Engine::Component {
public:
    std::string layer;
    int orderInLayer = 0;

    static void Describe(Engine::TypeBuilder<RenderParticlesOnLayer>& t) {
        t.Field("layer", &RenderParticlesOnLayer::layer).Field("orderInLayer", &RenderParticlesOnLayer::orderInLayer);
    }

protected:
    void Start() override;
};

}  // namespace Stridekit::Extras
