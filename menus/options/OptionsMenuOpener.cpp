/*
 * Opens the options over another screen and hands input back when they close. OpenOptions silences
 * the screen's menu, sets opened_ and leaves a callback that undoes both; Update polls only while
 * opened_ is set, and hides the options once the screen goes inactive.
 */
#include "menus/options/OptionsMenuOpener.hpp"


#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/menu/IMenu.hpp"
#include "menus/options/OptionUtils.hpp"
#include "menus/options/OptionsController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

void OptionsMenuOpener::Describe(Engine::TypeBuilder<OptionsMenuOpener>& t) {
    t.Field("menu", &OptionsMenuOpener::menu).Field("screen", &OptionsMenuOpener::screen);
}

bool OptionsMenuOpener::IsOpen() { return Core::Get<Services::IOptionsService>()->IsDisplayed(); }

void OptionsMenuOpener::Open(std::function<void()> onClosed) {
    auto options = Core::Get<Services::IOptionsService>();
    if (options->IsDisplayed()) return;
    // Through the menu itself, which lives for the whole process, rather than the scene's event
    // listeners, which go with the scene.
    if (onClosed) OptionUtils::Controller().CallOnNextClose(std::move(onClosed));
    // Comes after the callback is queued, so a close that follows at once still runs it.
    options->DisplayOptions();
}

void OptionsMenuOpener::OpenOptions() {
    if (IsOpen()) return;
    auto* waiting = dynamic_cast<Stridekit::Extras::IMenu*>(menu.Get());
    if (waiting) waiting->SetAcceptingInput(false);
    opened_ = true;
    // The callback can outlive this component, so it holds a handle and does nothing if the opener
    // is gone.
    Open([self = Engine::Handle<OptionsMenuOpener>(this)] {
        OptionsMenuOpener* opener = self.Get();
        if (!opener) return;
        opener->opened_ = false;
        if (auto* m = dynamic_cast<Stridekit::Extras::IMenu*>(opener->menu.Get())) m->SetAcceptingInput(true);
    });
}

void OptionsMenuOpener::Update() {
    if (!opened_) return;
    Engine::SceneObject* shown = screen.Get();
    if (shown && !shown->ActiveInHierarchy()) Core::Get<Services::IOptionsService>()->Hide();
}

}  // namespace Brem
