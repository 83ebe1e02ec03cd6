/*
 * Brings one component's colour to a target, at once for SNAP or frame by frame in the Fade
 * coroutine; both ways end in Finish. TweenWithTime stops the running fade, then stores the
 * request in the fields that Fade and Finish read. A nonzero routine_ is the id Stop can cancel.
 */
#include "kit/effects/ColorTweener.hpp"

#include "engine/Console.hpp"
#include "kit/effects/ColorAccess.hpp"

namespace Stridekit {

void ColorTweener::TweenWithTime(TweenMode mode, Engine::Component& component, Engine::Color color, float seconds,
                                 Callback cb) {
    Stop();
    if (!ColorAccess::CanColorComponent(&component)) {
        Engine::Console::Warning("ColorTweener can't change the colour of " + ColorAccess::Describe(&component));
        return;
    }
    target = &component;
    targetColor = color;
    time = seconds;
    callback = std::move(cb);
    switch (mode) {
        case TweenMode::SNAP: Finish(&component); return;
        case TweenMode::LINEAR:
        case TweenMode::EASE_IN_OUT: {
            easingFunction = Easing::For(mode);
            const uint64_t generation = ++generation_;
            const Engine::RoutineId id = StartRoutine(Fade());
            // Fade runs its first step inside StartRoutine, and with no time to wait it may finish
            // there or have its callback start another tween. If this call took generation 5 and
            // the callback took 6, keeping this id would overwrite the newer one.
            if (generation == generation_ && Active) routine_ = id;
            return;
        }
    }
    Engine::Console::Warning("No tween function available for mode: " + Engine::EnumUtils<TweenMode>::ToString(mode));
}

void ColorTweener::TweenWithRate(TweenMode, Engine::Component&, Engine::Color, float, Callback) {
    Engine::Console::Error("ColorTweener does not support tween by rate");
}

// Cancels without finishing: the colour stays as the last frame left it and the callback does not
// run.
void ColorTweener::Stop() {
    if (routine_ != 0) StopRoutine(routine_);
    routine_ = 0;
    Active = false;
}

void ColorTweener::OnDisable() {
    routine_ = 0;
    Active = false;
}

Engine::Routine ColorTweener::Fade() {
    Active = true;
    Engine::Color start;
    if (!ColorAccess::TryGetColor(target.Get(), start)) {
        Active = false;
        co_return;
    }
    float elapsed = 0;
    // A time of zero skips the loop, so the division below never sees it.
    while (elapsed < time) {
        Engine::Component* component = target.Get();
        if (!component) {
            Active = false;
            routine_ = 0;
            co_return;
        }
        ColorAccess::TrySetColor(component, Engine::Color::Lerp(start, targetColor, easingFunction(elapsed / time)));
        elapsed += TweenerDeltaTime(useGameTime);
        co_await Engine::NextFrame{};
    }
    Finish(target.Get());
}

void ColorTweener::Finish(Engine::Component* component) {
    Active = false;
    routine_ = 0;
    if (!component) return;
    ColorAccess::TrySetColor(component, targetColor);
    // Called last and through a copy, since the callback may start a new tween that replaces the
    // member.
    if (Callback done = callback) done(*component, targetColor);
}

}  // namespace Stridekit
