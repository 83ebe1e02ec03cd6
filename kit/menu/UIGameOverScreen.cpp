/*
 * Waits for a character's game over, shows an object until a key or a time limit closes it, then
 * runs the configured death actions. Init finds a Character at once or waits for the loader to
 * report one, and BindCharacter subscribes to the GameOver event of its health. From there control
 * passes along a chain of routines: Show starts DoShow, which ends by calling Hide, whose DoHide
 * starts one DoDeathAction per action. The two subscription ids are 0 while nothing is subscribed,
 * and OnDestroy relies on that.
 */
#include "kit/menu/UIGameOverScreen.hpp"

#include <exception>

#include "character/core/Character.hpp"
#include "character/health/DeathActions.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "character/persistence/Persistable.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Console.hpp"
#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"

namespace Stridekit::Extras {

void UIGameOverScreen::Init() {
    if (!character) character = GetWorld().FindObjectOfType<Character>();
    if (Character* c = character.Get()) {
        BindCharacter(*c);
        return;
    }
    // With no Character in the world yet, binding is put off until CharacterLoaded fires; a loader
    // set beforehand wins over the looked-up one.
    CharacterLoader* loader = characterLoader.Get();
    if (!loader) loader = CharacterLoader::GetCharacterLoader();
    if (!loader) {
        Engine::Console::Warning("Game over screen cannot find a Character.");
        return;
    }
    characterLoader = loader;
    loadedId_ = loader->CharacterLoaded.Add(
        [this](Engine::Component& sender, const CharacterEventArgs& args) { HandleCharacterLoaded(sender, args); });
}

void UIGameOverScreen::BindCharacter(Character& c) {
    // Stored even when auto show is off, because DoDeathAction hands it to RunDeathAction.
    character = &c;
    if (!autoShowOnGameOver) return;
    if (!characterHealth) characterHealth = c.Owner().GetComponentInChildren<CharacterHealth>(true);
    CharacterHealth* health = characterHealth.Get();
    if (!health) {
        Engine::Console::Warning("Game over screen cannot be auto shown as it could not find a ChracterHealth");
        return;
    }
    gameOverId_ = health->GameOver.Add(
        [this](Engine::Component& sender, const DamageInfoEventArgs& args) { HandleGameOver(sender, args); });
}

void UIGameOverScreen::HandleCharacterLoaded(Engine::Component&, const CharacterEventArgs& args) {
    if (Character* c = args.GetCharacter()) BindCharacter(*c);
}

void UIGameOverScreen::HandleGameOver(Engine::Component&, const DamageInfoEventArgs&) { Show(); }
void UIGameOverScreen::HandleRespawned(Engine::Component&, const CharacterEventArgs&) { Show(); }

void UIGameOverScreen::OnDestroy() {
    // The handlers capture this, so they have to leave both lists before the screen is gone.
    if (CharacterHealth* health = characterHealth.Get(); health && gameOverId_ != 0)
        health->GameOver.Remove(gameOverId_);
    if (CharacterLoader* loader = characterLoader.Get(); loader && loadedId_ != 0)
        loader->CharacterLoaded.Remove(loadedId_);
    gameOverId_ = 0;
    loadedId_ = 0;
}

void UIGameOverScreen::Show() { StartRoutine(DoShow()); }

Engine::Routine UIGameOverScreen::DoShow() {
    co_await Engine::NextFrame{};
    if (Engine::SceneObject* visible = visibleComponent.Get()) visible->SetActive(true);
    for (const Engine::Handle<FX_Base>& effect : showEffects)
        if (FX_Base* fx = effect.Get()) fx->StartEffect();
    co_await Engine::WaitSeconds{minShowTime};
    // Counts only time after the minimum: with minShowTime 2 and totalShowTime 5 the screen closes
    // by itself about 7 seconds after it appears. Keys are not polled before this point.
    float waited = 0;
    while (true) {
        if (CheckForAnyKey()) break;
        if (totalShowTime != 0 && waited >= totalShowTime) break;
        co_await Engine::NextFrame{};
        waited += Engine::Time::DeltaTime();
    }
    Hide();
}

bool UIGameOverScreen::CheckForAnyKey() { return Engine::Input::AnyKey(); }

void UIGameOverScreen::Hide() { StartRoutine(DoHide()); }

Engine::Routine UIGameOverScreen::DoHide() {
    co_await Engine::NextFrame{};
    bool anyEffect = false;
    for (const Engine::Handle<FX_Base>& effect : hideEffects) {
        if (FX_Base* fx = effect.Get()) {
            fx->StartEffect();
            anyEffect = true;
        }
    }
    // If a hide effect was started, the object stays active here. The actions below do not wait
    // for the effects to end.
    if (!anyEffect)
        if (Engine::SceneObject* visible = visibleComponent.Get()) visible->SetActive(false);
    for (const DeathAction& action : gameOverActions) StartRoutine(DoDeathAction(action));
}

// The action is taken by value so that the routine owns a copy for as long as its delay lasts.
Engine::Routine UIGameOverScreen::DoDeathAction(DeathAction action) {
    if (action.delay > 0) co_await Engine::WaitSeconds{action.delay};
    try {
        if (!RunDeathAction(action, GetWorld(), character.Get()))
            Engine::Console::Error("RESPAWN is not supported by the GameOverScreen");
    } catch (const std::exception& e) { Engine::Console::Error(std::string("Game over action failed: ") + e.what()); }
}

}  // namespace Stridekit::Extras
