#pragma once
#include <string>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

class Input;

/// Turns an analogue axis (a controller trigger, say) into presses of one action button of a
/// source, forced at the end of each frame for the reads of the next. The button goes down when
/// the axis reaches the push threshold and is released at the release threshold; the sign of
/// the release threshold sets the direction of both tests.
class AxisAsButton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AxisAsButton>& t);

    /// Its end-of-frame check must come after the sources have dropped their forced states.
    static constexpr int ExecutionOrder = 500;

    Engine::Handle<Input> input;
    std::string axisName = "Joystick1Axis1";
    int actionButtonNumber = 0;
    float pushThreshold = 0.7f;
    float releaseThreshold = 0.5f;

    virtual void Init();
    virtual void CheckAxis();
    bool IsPushed() const { return isPushed; }

protected:
    void Start() override { Init(); }
    void LateUpdate() override { CheckAxis(); }

    bool isPushed = false;
};

}  // namespace Stridekit
