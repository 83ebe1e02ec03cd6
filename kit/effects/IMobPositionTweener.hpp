#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/effects/TweenMode.hpp"

namespace Stridekit {

class IMob;

/// Moves a mob (a character or an enemy) to a destination at a speed through its own velocity
/// and translation, so that its collisions and animations see the move. Starting a new tween
/// stops the running one; the callback runs once on arrival.
class IMobPositionTweener : public Engine::Component {
public:
    using Callback = std::function<void(IMob& mob, Engine::Vec3 position)>;

    Engine::Vec3 destination;
    float speed = 0;
    /// The mob's component.
    Engine::Handle<Engine::Component> target;
    Callback callback;
    EasingFunction easingFunction = Easing::Linear;
    bool Active = false;
    bool UseGameTime = true;

    void TweenWithRate(TweenMode mode, IMob& mob, Engine::Vec3 destination, float speed, Callback callback = {});
    /// The speed is the distance over `time`; no time (or no way to go) arrives at once.
    void TweenWithTime(TweenMode mode, IMob& mob, Engine::Vec3 destination, float time, Callback callback = {});
    void Stop();

    static void Describe(Engine::TypeBuilder<IMobPositionTweener>& t) {
        t.Field("UseGameTime", &IMobPositionTweener::UseGameTime);
    }

protected:
    void OnDisable() override;

private:
    Engine::Routine Move();
    void Arrive(IMob& mob, Engine::Component& component);

    Engine::RoutineId routine_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace Stridekit
