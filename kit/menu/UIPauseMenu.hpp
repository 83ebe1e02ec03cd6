#pragma once
#include <vector>

#include "character/worldkit/IUIPauseMenu.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/effects/FX_Base.hpp"

namespace Stridekit::Extras {

class IMenu;

/// The kit's pause screen, opened and closed by the frame clock's pause. Unpausing while a
/// sub-menu of the pause menu is shown goes back one level instead and keeps the game paused.
class UIPauseMenu : public Engine::Component, public IUIPauseMenu {
public:
    Engine::Handle<Engine::SceneObject> visibleComponent;
    /// The object carrying the menu proper.
    Engine::Handle<Engine::SceneObject> actualMenuGo;
    std::vector<Engine::Handle<FX_Base>> showEffects;
    std::vector<Engine::Handle<FX_Base>> hideEffects;

    IMenu* ActualMenu() const;

    void Pause() override;
    bool UnPause() override;

    static void Describe(Engine::TypeBuilder<UIPauseMenu>& t) {
        t.Field("visibleComponent", &UIPauseMenu::visibleComponent)
            .Field("actualMenuGo", &UIPauseMenu::actualMenuGo)
            .Field("showEffects", &UIPauseMenu::showEffects)
            .Field("hideEffects", &UIPauseMenu::hideEffects);
    }

protected:
    void Start() override { Init(); }

    virtual void Init();
    virtual Engine::Routine DoShow();
    virtual Engine::Routine DoHide();

    Engine::Handle<Engine::Component> actualMenu;
};

}  // namespace Stridekit::Extras
