/*
 * Replaces the sprites of five background renderers and can put the earlier ones back. Start
 * records what each renderer shows, and RestoreSprites writes that record back, so both depend on
 * the same slot order, which Renderers fixes.
 */
#include "presentation/camera/ParallaxBgManager.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void ParallaxBgManager::Describe(Engine::TypeBuilder<ParallaxBgManager>& t) {
    t.Field("mountains_0", &ParallaxBgManager::mountains_0)
        .Field("mountains_1", &ParallaxBgManager::mountains_1)
        .Field("mountains_2", &ParallaxBgManager::mountains_2)
        .Field("mountains_3", &ParallaxBgManager::mountains_3)
        .Field("mountains_4", &ParallaxBgManager::mountains_4);
}

std::array<Engine::SpriteRenderer*, ParallaxBgManager::kLayers> ParallaxBgManager::Renderers() const {
    return {mountains_0.Get(), mountains_1.Get(), mountains_2.Get(), mountains_3.Get(), mountains_4.Get()};
}

void ParallaxBgManager::Start() {
    const auto renderers = Renderers();
    // A slot without a renderer is recorded as empty and skipped by the later writes.
    for (size_t i = 0; i < kLayers; ++i) initialSprites_[i] = renderers[i] ? renderers[i]->sprite : nullptr;
}

// Should follow Start: sprites set earlier would be recorded as the initial ones.
void ParallaxBgManager::SetSprites(Engine::SpriteRef sprite0, Engine::SpriteRef sprite1, Engine::SpriteRef sprite2,
                                   Engine::SpriteRef sprite3, Engine::SpriteRef sprite4) {
    const std::array<Engine::SpriteRef, kLayers> sprites{std::move(sprite0), std::move(sprite1), std::move(sprite2),
                                                         std::move(sprite3), std::move(sprite4)};
    const auto renderers = Renderers();
    for (size_t i = 0; i < kLayers; ++i)
        if (renderers[i]) renderers[i]->sprite = sprites[i];
}

// Before Start has run, the record holds only empty references, and those would be assigned to the
// renderers.
void ParallaxBgManager::RestoreSprites() {
    const auto renderers = Renderers();
    for (size_t i = 0; i < kLayers; ++i)
        if (renderers[i]) renderers[i]->sprite = initialSprites_[i];
}

}  // namespace Brem
