/*
 * Moves a mob in x and y to a destination, at once or at constant speed from a per-frame
 * coroutine, leaving z alone. TweenWithTime turns a duration into a speed and defers to
 * TweenWithRate, which stops any earlier move, stores the request in fields and either calls
 * Arrive or starts Move. Move ends in Arrive too, unless its target is gone or it is stopped.
 */
#include "kit/effects/IMobPositionTweener.hpp"

#include <cmath>

#include "character/core/IMob.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Stridekit {

namespace {

Engine::Vec2 Flat(Engine::Vec3 v) { return {v.x, v.y}; }

}  // namespace

void IMobPositionTweener::TweenWithTime(TweenMode mode, IMob& mob, Engine::Vec3 to, float seconds, Callback cb) {
    auto* component = dynamic_cast<Engine::Component*>(&mob);
    const float distance = component ? (Flat(to) - component->GetTransform().Position2D()).Length() : 0.0f;
    if (component && mode != TweenMode::SNAP && (seconds <= 0 || distance <= 0)) {
        // Nothing to wait for: a speed from no time would be infinite, from no way zero.
        TweenWithRate(TweenMode::SNAP, mob, to, 0, std::move(cb));
        return;
    }
    // A distance of 6 in 2 seconds gives a speed of 3. The fallback zero serves SNAP, which
    // ignores the rate, and a mob that is no Component, which TweenWithRate refuses.
    TweenWithRate(mode, mob, to, seconds > 0 ? distance / seconds : 0.0f, std::move(cb));
}

void IMobPositionTweener::TweenWithRate(TweenMode mode, IMob& mob, Engine::Vec3 to, float rate, Callback cb) {
    Stop();
    auto* component = dynamic_cast<Engine::Component*>(&mob);
    if (!component) {
        Engine::Console::Warning("IMobPositionTweener doesn't now how to tween a target that isn't a Component");
        return;
    }
    // At speed zero Move would never get nearer and never end. The negated test also refuses NaN.
    if (mode != TweenMode::SNAP && !(rate > 0)) {
        Engine::Console::Warning("Can't tween with speed of zero");
        return;
    }
    target = component;
    destination = to;
    speed = rate;
    callback = std::move(cb);
    switch (mode) {
        case TweenMode::SNAP: Arrive(mob, *component); return;
        case TweenMode::LINEAR: {
            easingFunction = Easing::Linear;
            const uint64_t generation = ++generation_;
            const Engine::RoutineId id = StartRoutine(Move());
            // Move may already have arrived inside StartRoutine, or its callback may have begun
            // another move; the id is kept only if this move is still the current one.
            if (generation == generation_ && Active) routine_ = id;
            return;
        }
        default: break;
    }
    Engine::Console::Warning("No tween function available for mode: " + Engine::EnumUtils<TweenMode>::ToString(mode));
}

void IMobPositionTweener::Stop() {
    if (routine_ != 0) StopRoutine(routine_);
    routine_ = 0;
    Active = false;
}

void IMobPositionTweener::OnDisable() {
    routine_ = 0;
    Active = false;
}

Engine::Routine IMobPositionTweener::Move() {
    Active = true;
    float lastStepSquared = 0;
    while (true) {
        Engine::Component* component = target.Get();
        // The cast of a null pointer is null, so the one test below also covers a target that is
        // gone.
        IMob* mob = dynamic_cast<IMob*>(component);
        if (!mob) {
            Active = false;
            routine_ = 0;
            co_return;
        }
        const Engine::Vec2 way = Flat(destination) - component->GetTransform().Position2D();
        const float distanceSquared = way.x * way.x + way.y * way.y;
        // Arrives once the way left is no longer than the previous step, so the mob does not swing
        // past. With steps of 2 and 5 to go it moves to 3, then 1, and then 1 <= 4 ends it. A
        // distance of zero also stops here, before the division below.
        if (distanceSquared <= lastStepSquared) {
            Arrive(*mob, *component);
            co_return;
        }
        const Engine::Vec2 d = way / std::sqrt(distanceSquared);
        const float step = speed * TweenerDeltaTime(UseGameTime);
        mob->SetVelocityX(d.x * speed);
        mob->SetVelocityY(d.y * speed);
        mob->Translate(d.x * step, d.y * step, true);
        lastStepSquared = step * step;
        co_await Engine::NextFrame{};
    }
}

void IMobPositionTweener::Arrive(IMob& mob, Engine::Component& component) {
    Active = false;
    routine_ = 0;
    Engine::Transform& t = component.GetTransform();
    t.SetPosition({destination.x, destination.y, t.Position().z});
    if (Callback done = callback) done(mob, destination);
}

}  // namespace Stridekit
