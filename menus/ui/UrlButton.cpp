/*
 * Opens web addresses through one gate, WebLink::Open, which checks the address and then picks the
 * opener. The button reaches it from a click listener added on waking, the behaviour by a direct
 * call.
 */
#include "menus/ui/UrlButton.hpp"

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Button.hpp"

namespace Brem {

namespace {

// Built on first use, so an opener can be set even while other statics are still being
// initialised.
std::function<bool(std::string_view)>& Opener() {
    static std::function<bool(std::string_view)> opener;
    return opener;
}

}  // namespace

bool WebLink::Open(std::string_view url) {
    // Checked before the opener is chosen, so a replacement opener never receives a rejected
    // address.
    if (!Engine::Application::IsWebURL(url)) {
        Engine::Console::Warning("A link that is not an http or https address was not opened: " + std::string(url));
        return false;
    }
    if (Opener()) return Opener()(url);
    return Engine::Application::OpenURL(url);
}

void WebLink::SetOpener(std::function<bool(std::string_view)> opener) { Opener() = std::move(opener); }

void UrlButton::Describe(Engine::TypeBuilder<UrlButton>& t) {
    t.Field("url", &UrlButton::url).Field("button", &UrlButton::button);
}

void UrlButton::Awake() {
    button = Owner().GetComponent<Engine::Button>();
    Engine::Handle<UrlButton> self(this);
    if (Engine::Button* b = button.Get())
        b->onClick.AddListener([self] {
            // The address is read at the click, so changing it after waking takes effect.
            if (UrlButton* me = self.Get()) WebLink::Open(me->url);
        });
}

void UrlOpenerBehaviour::Describe(Engine::TypeBuilder<UrlOpenerBehaviour>& t) { t.Field("url", &UrlOpenerBehaviour::url); }

}  // namespace Brem
