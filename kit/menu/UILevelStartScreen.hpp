/*
 * Declares a timed banner whose settings are registered by name through Describe, while its
 * subscription and running routine stay private. Start leads to Init, which may call Show; the
 * protected routines then do the timed work and can be overridden.
 */
#pragma once
#include <vector>

#include "character/core/EventRecords.hpp"
#include "character/common/HandlerList.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/effects/FX_Base.hpp"

namespace Stridekit {
// Declared here rather than included, since this header needs only the name for a handle.
class LevelManager;
}

namespace Stridekit::Extras {

/// A banner shown for `totalShowTime` seconds when the level starts and, with showOnRespawn,
/// each time the level manager respawns the character.
class UILevelStartScreen : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> visibleComponent;
    bool showOnStart = false;
    bool showOnRespawn = false;
    // Seconds from the start of the show effects to the call of Hide.
    float totalShowTime = 2;
    std::vector<Engine::Handle<FX_Base>> showEffects;
    // One live entry here is enough to keep DoHide from deactivating visibleComponent itself.
    std::vector<Engine::Handle<FX_Base>> hideEffects;

    virtual void Show();
    virtual void Hide();
    void HandleRespawned(Engine::Component& sender, const SceneEventArgs& args);

    static void Describe(Engine::TypeBuilder<UILevelStartScreen>& t) {
        t.Field("visibleComponent", &UILevelStartScreen::visibleComponent)
            .Field("showOnStart", &UILevelStartScreen::showOnStart)
            .Field("showOnRespawn", &UILevelStartScreen::showOnRespawn)
            .Field("totalShowTime", &UILevelStartScreen::totalShowTime)
            .Field("showEffects", &UILevelStartScreen::showEffects)
            .Field("hideEffects", &UILevelStartScreen::hideEffects);
    }

protected:
    void Start() override { Init(); }
    void OnDestroy() override;

    virtual void Init();
    virtual Engine::Routine DoShow();
    virtual Engine::Routine DoHide();

private:
    // Set only when Init subscribes; OnDestroy goes through it to reach the same manager again.
    Engine::Handle<LevelManager> levelManager_;
    // 0 means that there is no subscription to remove.
    HandlerList<SceneEventArgs>::Id respawnedId_ = 0;
    // The DoShow routine now running, or 0 when there is none to stop.
    Engine::RoutineId showRoutine_ = 0;
};

}  // namespace Stridekit::Extras
