/*
 * Moves a transform through a routine that writes an interpolated position each frame. Both public
 * calls lead to Start, which cancels the running move, stores the parameters in the fields and
 * launches Move. Move reads them from there and ends in Finish, which puts the object exactly on
 * the destination and calls back.
 */
#include "kit/effects/PositionTweener.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

void PositionTweener::TweenWithTime(TweenMode mode, Engine::Transform& t, Engine::Vec3 to, float seconds, Callback cb) {
    Start(mode, t, to, seconds, std::move(cb));
}

void PositionTweener::TweenWithRate(TweenMode mode, Engine::Transform& t, Engine::Vec3 to, float rate, Callback cb) {
    const float distance = (to - t.Position()).Length();
    // SNAP needs no rate, and with no way to go the time is 0, so neither is refused. The return
    // comes before Start, so a refused call leaves a running tween alone.
    if (mode != TweenMode::SNAP && rate <= 0 && distance > 0) {
        // It would never arrive.
        Engine::Console::Warning("Can't tween with speed of zero");
        return;
    }
    speed = rate;
    // A distance of 10 at a rate of 5 takes 2 seconds.
    Start(mode, t, to, distance > 0 ? distance / rate : 0.0f, std::move(cb));
}

void PositionTweener::Start(TweenMode mode, Engine::Transform& t, Engine::Vec3 to, float seconds, Callback cb) {
    Stop();
    target = &t.Owner();
    destination = to;
    time = seconds;
    callback = std::move(cb);
    switch (mode) {
        case TweenMode::SNAP: Finish(&t.Owner()); return;
        case TweenMode::LINEAR:
        case TweenMode::EASE_IN_OUT: {
            easingFunction = Easing::For(mode);
            const Engine::Vec3 way = to - t.Position();
            const float length = way.Length();
            direction = length > 0 ? way / length : Engine::Vec3{};
            const uint64_t generation = ++generation_;
            const Engine::RoutineId id = StartRoutine(Move());
            // A move that ended at once (or whose callback started the next one) keeps no id.
            if (generation == generation_ && Active) routine_ = id;
            return;
        }
    }
    Engine::Console::Warning("No tween function available for mode: " + Engine::EnumUtils<TweenMode>::ToString(mode));
}

void PositionTweener::Stop() {
    if (routine_ != 0) StopRoutine(routine_);
    routine_ = 0;
    Active = false;
}

void PositionTweener::OnDisable() {
    // The engine stops the routines of a disabled component.
    routine_ = 0;
    Active = false;
}

Engine::Routine PositionTweener::Move() {
    Active = true;
    Engine::SceneObject* object = target.Get();
    if (!object) {
        Active = false;
        co_return;
    }
    const Engine::Vec3 start = object->GetTransform().Position();
    float elapsed = 0;
    // A time of 0 skips the loop, so the division by time never sees 0.
    while (elapsed < time) {
        object = target.Get();
        if (!object) {
            Active = false;
            routine_ = 0;
            co_return;
        }
        // Written before the time advances, so the first frame writes the start itself; the exact
        // end is left to Finish.
        object->GetTransform().SetPosition(Engine::Vec3::Lerp(start, destination, easingFunction(elapsed / time)));
        elapsed += TweenerDeltaTime(UseGameTime);
        co_await Engine::NextFrame{};
    }
    Finish(target.Get());
}

void PositionTweener::Finish(Engine::SceneObject* object) {
    // Cleared before the callback: clearing afterwards would wipe the state of a tween that the
    // callback starts.
    Active = false;
    routine_ = 0;
    if (!object) return;
    object->GetTransform().SetPosition(destination);
    // Copied: the callback may start the next tween, which replaces it.
    if (Callback done = callback) done(object->GetTransform(), destination);
}

}  // namespace Stridekit
