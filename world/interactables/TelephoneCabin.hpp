/*
 * A component that takes part in the hero's activation interface with an empty handler, and offers
 * two sprites and a renderer handle to scene data through Describe.
 */
#pragma once
#include <functional>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/hero/HeroInterfaces.hpp"

namespace Brem {

/// A telephone cabin: the main action finds it and nothing happens.
class TelephoneCabin : public Engine::Component, public IActivable {
public:
    Engine::SpriteRef emptySprite;
    Engine::SpriteRef occupiedSprite;
    Engine::Handle<Engine::SpriteRenderer> background;

    static void Describe(Engine::TypeBuilder<TelephoneCabin>& t) {
        t.Field("emptySprite", &TelephoneCabin::emptySprite)
            .Field("occupiedSprite", &TelephoneCabin::occupiedSprite)
            .Field("background", &TelephoneCabin::background);
    }

    // The function passed in is neither called nor kept, so a caller cannot rely on it running.
    void Activate(Engine::SceneObject&, std::function<bool()>) override {}
};

}  // namespace Brem
