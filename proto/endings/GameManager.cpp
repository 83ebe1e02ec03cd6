/*
 * Carries an ending from the gameplay scene to the ending scene. LoadEnding unlocks it, keeps it
 * in a static and starts the closing transition, whose end handler, installed in Awake, changes
 * the scene.
 */
#include "proto/endings/GameManager.hpp"

#include "engine/World.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/log/ILogService.hpp"
#include "services/scenes/ISceneService.hpp"
#include "services/util/EnumUtils.hpp"

namespace Proto {

void GameManager::Describe(Engine::TypeBuilder<GameManager>& t) { t.Field("transitions", &GameManager::transitions); }

void GameManager::Awake() {
    // A transition assigned in the scene takes precedence; otherwise the first enabled one is
    // used.
    if (!transitions)
        for (Engine::ScreenTransition* t : Engine::World::Current()->Enabled<Engine::ScreenTransition>()) {
            transitions = t;
            break;
        }
    if (Engine::ScreenTransition* t = transitions.Get())
        t->onExitEnded = [] { Brem::Core::Get<Brem::Services::ISceneService>()->GoToEnding(); };
    instance_ = this;
    input = Brem::Core::Get<Brem::Services::IInputService>();
    progression = Brem::Core::Get<Brem::Services::IProgressionService>();
}

void GameManager::LoadEnding(EndingTypes endingType) {
    Brem::Core::Get<Brem::Services::IProgressionService>()->UnlockProtoEnding(endingType);
    Brem::Core::Log()->Debug("Loading ending: {0}", Brem::EnumUtils<EndingTypes>::ToString(endingType));
    // Stored before the scene change is requested, because EndingDirector reads it as it wakes.
    lastEnding_ = endingType;
    GameManager* manager = instance_.Get();
    // Without a live manager or a transition there is no end handler to wait for, so the scene
    // changes at once.
    if (Engine::ScreenTransition* t = manager ? manager->transitions.Get() : nullptr) t->PlayExit();
    else Brem::Core::Get<Brem::Services::ISceneService>()->GoToEnding();
}

}  // namespace Proto
