#pragma once
#include "engine/Component.hpp"
#include "engine/tween/Ease.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// A button that pulses for attention: it scales to `targetScale` and back, forever.
class SpamButtonTween : public Engine::Component {
public:
    float targetScale = 1;
    float duration = 1;
    Engine::Ease ease = Engine::Ease::InOutSine;

    static void Describe(Engine::TypeBuilder<SpamButtonTween>& t);

protected:
    void Start() override;
};

}  // namespace Brem
