/*
 * Turns a transform about z by adding a small step each frame until the time is up, then calls
 * back with the rates. TweenWithTime stores the parameters and launches Spin, which reads them
 * from the fields as it runs. The steps add to whatever rotation the object has at that moment, so
 * there is no fixed end angle to settle on.
 */
#include "kit/effects/RotationBySpeedTweener.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

void RotationBySpeedTweener::TweenWithTime(TweenMode mode, Engine::Transform& t, Engine::Vec3 rates, float seconds,
                                           Callback cb) {
    if (Active) {
        Engine::Console::Warning("You should stop the active tween before starting a new one");
        Stop();
    }
    switch (mode) {
        case TweenMode::SNAP: Engine::Console::Error("RotationBySpeedTweener doesn't support TweenMode.SNAP"); return;
        case TweenMode::LINEAR:
        case TweenMode::EASE_IN_OUT: {
            target = &t.Owner();
            rotationRates = rates;
            time = seconds;
            callback = std::move(cb);
            easingFunction = Easing::For(mode);
            const uint64_t generation = ++generation_;
            const Engine::RoutineId id = StartRoutine(Spin());
            // The spin may already be over, or its callback may have started another; the id is
            // kept only if this spin is still the running one.
            if (generation == generation_ && Active) routine_ = id;
            return;
        }
    }
    Engine::Console::Warning("No tween function available for mode: " + Engine::EnumUtils<TweenMode>::ToString(mode));
}

void RotationBySpeedTweener::TweenWithRate(TweenMode, Engine::Transform&, Engine::Vec3, float, Callback) {
    Engine::Console::Error(
        "You can't tween with rate on the RotationBySpeedTweener. Use tween with time and set the rates in the "
        "rotationRates field.");
}

void RotationBySpeedTweener::Stop() {
    if (routine_ != 0) StopRoutine(routine_);
    routine_ = 0;
    Active = false;
}

void RotationBySpeedTweener::OnDisable() {
    routine_ = 0;
    Active = false;
}

Engine::Routine RotationBySpeedTweener::Spin() {
    Active = true;
    float elapsed = 0;
    while (elapsed < time) {
        Engine::SceneObject* object = target.Get();
        if (!object) {
            Active = false;
            routine_ = 0;
            co_return;
        }
        const float p = elapsed / time;
        // The first frame has p = 0 and takes 1, as 0 / 0 has no value. LINEAR gives 1 throughout;
        // EASE_IN_OUT gives 0.15625 / 0.25 = 0.625 at p = 0.25 and 1 at p = 0.5.
        const float shape = p == 0 ? 1.0f : easingFunction(p) / p;
        const float frame = TweenerDeltaTime(UseGameTime);
        Engine::Transform& t = object->GetTransform();
        t.SetRotation(t.Rotation() + rotationRates.z * shape * frame);
        elapsed += frame;
        co_await Engine::NextFrame{};
    }
    // Cleared before the callback, so that a tween started there keeps its own state.
    Active = false;
    routine_ = 0;
    if (Engine::SceneObject* object = target.Get())
        if (Callback done = callback) done(object->GetTransform(), rotationRates);
}

}  // namespace Stridekit
