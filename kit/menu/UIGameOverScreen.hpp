#pragma once
#include <vector>

#include "character/core/Character.hpp"
#include "character/core/Damage.hpp"
#include "character/core/EventRecords.hpp"
#include "character/common/HandlerList.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/effects/FX_Base.hpp"

namespace Stridekit::Extras {

/// Shown when the character's health reports game over (with autoShowOnGameOver): it stays at
/// least `minShowTime` seconds, then closes on any key or by itself after `totalShowTime`, and
/// on closing starts every game-over action, each in its own routine after its own delay.
class UIGameOverScreen : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> visibleComponent;
    bool autoShowOnGameOver = false;
    float minShowTime = 2;
    /// Seconds after the minimum at which it closes by itself; 0 waits for a key.
    float totalShowTime = 0;
    std::vector<Engine::Handle<FX_Base>> showEffects;
    std::vector<Engine::Handle<FX_Base>> hideEffects;
    Engine::Handle<Character> character;
    std::vector<DeathAction> gameOverActions;
    Engine::Handle<CharacterHealth> characterHealth;
    Engine::Handle<CharacterLoader> characterLoader;

    virtual void Show();
    virtual void Hide();
    void HandleGameOver(Engine::Component& sender, const DamageInfoEventArgs& args);
    void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args);
    void HandleRespawned(Engine::Component& sender, const CharacterEventArgs& args);

    static void Describe(Engine::TypeBuilder<UIGameOverScreen>& t) {
        t.Field("visibleComponent", &UIGameOverScreen::visibleComponent)
            .Field("autoShowOnGameOver", &UIGameOverScreen::autoShowOnGameOver)
            .Field("minShowTime", &UIGameOverScreen::minShowTime)
            .Field("totalShowTime", &UIGameOverScreen::totalShowTime)
            .Field("showEffects", &UIGameOverScreen::showEffects)
            .Field("hideEffects", &UIGameOverScreen::hideEffects)
            .Field("character", &UIGameOverScreen::character)
            .Field("gameOverActions", &UIGameOverScreen::gameOverActions)
            .Field("characterHealth", &UIGameOverScreen::characterHealth)
            .Field("characterLoader", &UIGameOverScreen::characterLoader);
    }

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

    virtual void Init();
    virtual Engine::Routine DoShow();
    virtual bool CheckForAnyKey();
    virtual Engine::Routine DoHide();
    virtual Engine::Routine DoDeathAction(DeathAction action);

private:
    void BindCharacter(Character& c);

    HandlerList<DamageInfoEventArgs>::Id gameOverId_ = 0;
    HandlerList<CharacterEventArgs>::Id loadedId_ = 0;
};

}  // namespace Stridekit::Extras
