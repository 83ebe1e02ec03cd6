/*
 * Fades a group of components together from one coroutine, each from its own starting colour.
 * DoEffect picks the group, stops the earlier fade and hands the list over. A restarted fade
 * therefore begins from the colours reached so far.
 */
#include "kit/effects/FX_UIFadeToColour.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/render/Renderer.hpp"
#include "kit/effects/ColorAccess.hpp"

namespace Stridekit::Extras {

bool FX_UIFadeToColour::CanPlayOnAwake() {
    if (!targets.empty()) return true;
    Engine::Console::Error(
        "FX_UIFadeToColour can't play on awake without targets, as the children it would fade may not exist yet.");
    return false;
}

void FX_UIFadeToColour::DoEffect() {
    // Filled as a copy, so targets stays empty and the children are looked up again on each
    // effect.
    std::vector<Engine::Handle<Engine::Component>> faded = targets;
    if (faded.empty()) {
        std::vector<Engine::Renderer*> renderers;
        Owner().GetComponentsInChildren<Engine::Renderer>(renderers);
        for (Engine::Renderer* r : renderers)
            if (ColorAccess::CanColorComponent(r)) faded.emplace_back(r);
    }
    StopAllRoutines();
    StartRoutine(Fade(std::move(faded)));
}

// The list is taken by value because the coroutine outlives the DoEffect call that built it.
Engine::Routine FX_UIFadeToColour::Fade(std::vector<Engine::Handle<Engine::Component>> faded) {
    std::vector<Engine::Color> start(faded.size());
    for (size_t i = 0; i < faded.size(); ++i) ColorAccess::TryGetColor(faded[i].Get(), start[i]);
    float elapsed = 0;
    while (elapsed < fadeTime) {
        const float t = elapsed / fadeTime;
        for (size_t i = 0; i < faded.size(); ++i)
            ColorAccess::TrySetColor(faded[i].Get(), Engine::Color::Lerp(start[i], fadeColour, t));
        elapsed += Engine::Time::UnscaledDeltaTime();
        co_await Engine::NextFrame{};
    }
    // The loop ends before t reaches 1, so the exact colour is set here; a fadeTime of zero comes
    // straight to it.
    for (const auto& h : faded) ColorAccess::TrySetColor(h.Get(), fadeColour);
}

}  // namespace Stridekit::Extras
