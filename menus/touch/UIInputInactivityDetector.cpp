/*
 * Each Step polls for input: input restarts the chronometer and ends a quiet spell, and its
 * absence for longer than `time` begins one. The `inactive_` flag reduces this polling to one
 * callback per change of state.
 */
#include "menus/touch/UIInputInactivityDetector.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "menus/touch/UIInput.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

using namespace Services;

void UIInputInactivityDetector::Describe(Engine::TypeBuilder<UIInputInactivityDetector>& t) {
    t.Field("time", &UIInputInactivityDetector::time);
}

void UIInputInactivityDetector::Init() {
    chronometer_ = Chronometer(false, true);
}

bool UIInputInactivityDetector::AnyInput() {
    if (Core::Get<IInputService>()->AnyPressed()) return true;
    UIInput* touch = nullptr;
    return Core::Get<IUIInputService>()->TryGetInput(touch) && touch->AnyKey();
}

void UIInputInactivityDetector::Step() {
    if (AnyInput()) {
        // The flag falls after the callback, so Inactive() still returns true inside
        // OnInactivityExit.
        if (inactive_ && OnInactivityExit) OnInactivityExit();
        inactive_ = false;
        chronometer_.Start();
    }
    if (chronometer_.Passed(time) && !inactive_) {
        inactive_ = true;
        if (OnInactivityEnter) OnInactivityEnter();
    }
}

}  // namespace Brem
