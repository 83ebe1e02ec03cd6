#pragma once
#include <vector>

#include "character/core/Character.hpp"
#include "character/common/HandlerList.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UIImage.hpp"
#include "kit/hud/LoaderWait.hpp"

namespace Stridekit::Extras {

/// Health as a row of icons (the images among the widget's children), each standing for as
/// many points as there are sprites: sprite k shows k + 1 points within one icon; an icon with
/// no point left shows `emptySprite`, or is hidden without one.
class UIHealth_Icons : public Engine::Component {
public:
    Engine::Handle<CharacterHealth> characterHealth;
    std::vector<Engine::SpriteRef> sprites;
    Engine::SpriteRef emptySprite;
    Engine::Handle<CharacterLoader> characterLoader;

    const std::vector<Engine::Handle<Engine::UIImage>>& Images() const { return images; }

    virtual void UpdateImages();
    virtual void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args);

    static void Describe(Engine::TypeBuilder<UIHealth_Icons>& t) {
        t.Field("characterHealth", &UIHealth_Icons::characterHealth)
            .Field("sprites", &UIHealth_Icons::sprites)
            .Field("emptySprite", &UIHealth_Icons::emptySprite)
            .Field("characterLoader", &UIHealth_Icons::characterLoader);
    }

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

    virtual void Init();
    virtual void RegisterListeners();

    std::vector<Engine::Handle<Engine::UIImage>> images;

private:
    void Unregister();

    LoaderWait loaderWait_;
    Engine::Handle<CharacterHealth> listenedHealth_;
    Engine::Handle<Character> listenedCharacter_;
    HandlerList<HealedEventArgs>::Id healedId_ = 0;
    HandlerList<DamageInfoEventArgs>::Id damagedId_ = 0;
    HandlerList<EventArgs>::Id loadedId_ = 0;
    HandlerList<CharacterEventArgs>::Id respawnedId_ = 0;
};

}  // namespace Stridekit::Extras
