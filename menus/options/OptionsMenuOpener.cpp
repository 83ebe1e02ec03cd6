#include "menus/options/OptionsMenuOpener.hpp"

#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/menu/IMenu.hpp"
#include "menus/options/OptionUtils.hpp"
#include "menus/options/OptionsController.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void OptionsMenuOpener::Describe(Engine::TypeBuilder<OptionsMenuOpener>& t) { t.Field("menu", &OptionsMenuOpener::menu); }

bool OptionsMenuOpener::IsOpen() { return Core::Get<Services::IOptionsService>()->IsDisplayed(); }

namespace {
// What runs at the next closing of the menu, and the menu object it listens on (the menu lives
// for the whole process, so one listener serves every opening).
std::vector<std::function<void()>>& Pending() {
    static std::vector<std::function<void()>> pending;
    return pending;
}
Engine::Handle<Engine::SceneObject>& ListeningOn() {
    static Engine::Handle<Engine::SceneObject> object;
    return object;
}
}  // namespace

void OptionsMenuOpener::Open(std::function<void()> onClosed) {
    auto options = Core::Get<Services::IOptionsService>();
    if (options->IsDisplayed()) return;
    Engine::SceneObject* menuObject = &OptionUtils::Controller().Owner();
    if (ListeningOn().Get() != menuObject) {
        ListeningOn() = menuObject;
        Pending().clear();
        Services::Events::Subscribe<Services::E_OnOptionsClosed>(menuObject, std::function<void()>([] {
            std::vector<std::function<void()>> due;
            due.swap(Pending());
            for (auto& fn : due) fn();
        }));
    }
    if (onClosed) Pending().push_back(std::move(onClosed));
    options->DisplayOptions();
}

void OptionsMenuOpener::OpenOptions() {
    auto* screen = dynamic_cast<Stridekit::Extras::IMenu*>(menu.Get());
    if (screen) screen->SetAcceptingInput(false);
    Open([self = Engine::Handle<OptionsMenuOpener>(this)] {
        OptionsMenuOpener* opener = self.Get();
        if (auto* s = opener ? dynamic_cast<Stridekit::Extras::IMenu*>(opener->menu.Get()) : nullptr)
            s->SetAcceptingInput(true);
    });
}

}  // namespace Brem
