/*
 * Alternates a component's colour between its original and invisibleColour from a per-frame
 * coroutine. Flash stops the running routine, puts the saved colour back, reads it again and only
 * then starts anew. While flashing_ is set, originalColor holds a colour that still has to be
 * restored, which is what Flash and OnDisable go by.
 */
#include "kit/effects/FX_Flash.hpp"

#include "engine/Console.hpp"
#include "engine/Time.hpp"
#include "kit/effects/ColorAccess.hpp"

namespace Stridekit::Extras {

void FX_Flash::DoEffect() { Flash(); }

void FX_Flash::Flash() {
    StopAllRoutines();
    // A flash started during another would otherwise take the flash colour for the original
    // and leave the target in it.
    if (flashing_) SetColorForComponent(fadeTarget.Get(), originalColor);
    flashing_ = false;
    if (!SetOriginalColor(fadeTarget.Get())) return;
    flashing_ = true;
    StartRoutine(FlashRoutine());
}

void FX_Flash::OnDisable() {
    // The routine stops with the component; the target is not left in the flash colour.
    if (flashing_) SetColorForComponent(fadeTarget.Get(), originalColor);
    flashing_ = false;
}

bool FX_Flash::SetOriginalColor(Engine::Component* component) {
    if (ColorAccess::TryGetColor(component, originalColor)) return true;
    Engine::Console::Warning("FX_Flash does not not know how to flash " + ColorAccess::Describe(component));
    return false;
}

void FX_Flash::SetColorForComponent(Engine::Component* component, Engine::Color color) {
    ColorAccess::TrySetColor(component, color);
}

Engine::Routine FX_Flash::FlashRoutine() {
    bool visible = true;
    float totalTimer = 0;
    float stateTimer = 0;
    while (true) {
        Engine::Component* component = fadeTarget.Get();
        if (!component) {
            flashing_ = false;
            co_return;
        }
        // A phase ends on the first frame past its length: with visibleTime 0.1 and frames of 0.04
        // the switch comes at 0.12, and the extra 0.02 is dropped.
        if (visible && stateTimer > visibleTime) {
            SetColorForComponent(component, invisibleColour);
            visible = false;
            stateTimer = 0;
        } else if (!visible && stateTimer > invisibleTime) {
            SetColorForComponent(component, originalColor);
            visible = true;
            stateTimer = 0;
        }
        // Tested after the switch, so the original colour wins even if this same frame has just
        // made the target invisible.
        if (totalTimer >= totalTime) {
            SetColorForComponent(component, originalColor);
            flashing_ = false;
            co_return;
        }
        const float dt = Engine::Time::DeltaTime();
        totalTimer += dt;
        stateTimer += dt;
        co_await Engine::NextFrame{};
    }
}

}  // namespace Stridekit::Extras
