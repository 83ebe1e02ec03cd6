/*
 * Opens and closes the pause screen in two parts: the menu proper is shown or hidden at once,
 * while the visible object and the effects follow a frame later in DoShow and DoHide. Both parts
 * rely on the menu that Init finds on actualMenuGo.
 */
#include "kit/menu/UIPauseMenu.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "kit/menu/IMenu.hpp"
#include "kit/menu/UIBasicMenu.hpp"
#include "kit/menu/UIMenuItem.hpp"

namespace Stridekit::Extras {

// The handle holds a Component, so the interface is cast back on each call; null until Init has
// found a menu.
IMenu* UIPauseMenu::ActualMenu() const { return dynamic_cast<IMenu*>(actualMenu.Get()); }

void UIPauseMenu::Init() {
    Engine::SceneObject* holder = actualMenuGo.Get();
    if (!holder) return;
    IMenu* menu = holder->GetComponent<IMenu>();
    actualMenu = dynamic_cast<Engine::Component*>(menu);
    if (!menu) Engine::Console::Warning("Could not find IMenu on the PauseMenu's 'actualMenu'");
}

void UIPauseMenu::Pause() {
    // The frame clock may pause before this component's first frame.
    if (!actualMenu && actualMenuGo) Init();
    StartRoutine(DoShow());
    if (IMenu* menu = ActualMenu()) menu->Show();
}

bool UIPauseMenu::UnPause() {
    IMenu* menu = ActualMenu();
    UIBasicMenu* shown = UIBasicMenu::ActiveMenu();
    // Another active menu means a sub-menu is open. Its back item runs instead, and false tells
    // the caller that the pause goes on.
    if (menu && shown && static_cast<IMenu*>(shown) != menu) {
        if (UIMenuItem* back = shown->backItem.Get()) back->DoAction();
        else Engine::Console::Warning("Pressed back while in a pause menu sub-menu, but no back item could be found!");
        return false;
    }
    StartRoutine(DoHide());
    if (menu) menu->Hide();
    return true;
}

Engine::Routine UIPauseMenu::DoShow() {
    co_await Engine::NextFrame{};
    if (Engine::SceneObject* visible = visibleComponent.Get()) visible->SetActive(true);
    for (const Engine::Handle<FX_Base>& effect : showEffects)
        if (FX_Base* fx = effect.Get()) fx->StartEffect();
}

Engine::Routine UIPauseMenu::DoHide() {
    co_await Engine::NextFrame{};
    bool anyEffect = false;
    for (const Engine::Handle<FX_Base>& effect : hideEffects) {
        if (FX_Base* fx = effect.Get()) {
            fx->StartEffect();
            anyEffect = true;
        }
    }
    // Once an effect has started, the object is left active so that the effect is not cut off.
    if (!anyEffect)
        if (Engine::SceneObject* visible = visibleComponent.Get()) visible->SetActive(false);
}

}  // namespace Stridekit::Extras
