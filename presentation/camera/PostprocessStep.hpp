#pragma once
#include "engine/render/CameraEffect.hpp"
#include "engine/render/Material.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// A full-picture pass on a camera: once the camera has drawn, its picture is copied to the
/// output through `material`. Without a material the picture goes out as it is.
class PostprocessStep : public Engine::CameraEffect {
public:
    Engine::MaterialRef material;

    int EffectOrder() const override { return Engine::CameraEffectOrder::Postprocess; }
    void Apply(Engine::RenderView& view) override;

    static void Describe(Engine::TypeBuilder<PostprocessStep>& t);
};

}  // namespace Brem
