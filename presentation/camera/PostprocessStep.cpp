/*
 * Blits the view through `material` when there is one, and otherwise leaves the view untouched.
 */
#include "presentation/camera/PostprocessStep.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void PostprocessStep::Describe(Engine::TypeBuilder<PostprocessStep>& t) {
    t.Field("material", &PostprocessStep::material);
}

void PostprocessStep::Apply(Engine::RenderView& view) {
    if (material) Engine::Blit(view, *material);
}

}  // namespace Brem
