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

/// Fades the tint of one component (a sprite renderer, a line renderer or a text label) to a
/// colour over a time, all four channels. Starting a new fade stops the running one; the
/// callback runs once at the end.
class ColorTweener : public Engine::Component {
public:
    using Callback = std::function<void(Engine::Component& target, Engine::Color color)>;

    bool useGameTime = true;
    Engine::Color targetColor;
    float speed = 0;
    float time = 0;
    Engine::Handle<Engine::Component> target;
    Callback callback;
    EasingFunction easingFunction = Easing::Linear;
    bool Active = false;

    void TweenWithTime(TweenMode mode, Engine::Component& target, Engine::Color color, float time,
                       Callback callback = {});
    /// Not supported: logs an error.
    void TweenWithRate(TweenMode mode, Engine::Component& target, Engine::Color color, float speed,
                       Callback callback = {});
    void Stop();

    static void Describe(Engine::TypeBuilder<ColorTweener>& t) { t.Field("useGameTime", &ColorTweener::useGameTime); }

protected:
    void OnDisable() override;

private:
    Engine::Routine Fade();
    void Finish(Engine::Component* component);

    Engine::RoutineId routine_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace Stridekit
