#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
class RectTransform;
class TextLabel;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

namespace Services {
class IProgressionService;
}

/// The progress percentage of a menu screen. A gain shows a yellow "+N%" rising, growing and
/// fading above the new value, which stays white for a moment before taking its colour back.
class ProgressText : public Engine::Component {
public:
    static constexpr const char* Format = "{0}%";

    Engine::Handle<Engine::TextLabel> addPercentajeText;
    float addPercentajeFinalPosition = 0;
    float animationTime = 1;
    float colorStayTime = 1;
    Engine::Vec3 targetScale{1, 1, 1};
    Engine::Ease addPercentajeEase = Engine::Ease::OutQuad;
    /// The fraction of `animationTime` at which the gain starts fading.
    float fadingAtAnimationTime = 0.5f;
    Engine::Handle<Engine::TextLabel> endingsUnlocked;

    static void Describe(Engine::TypeBuilder<ProgressText>& t);

    int PreviousValue() const { return previousValue_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChanged(int value);
    void Animate(int value);

    Engine::Color originalColor_{};
    int previousValue_ = 0;
    float initialAddPercentajeY_ = 0;
    Engine::Handle<Engine::RectTransform> addPercentajeTransform_;
    Engine::Sequence sequence_;
    std::shared_ptr<Services::IProgressionService> progression_;
    EventToken token_ = 0;
};

}  // namespace Brem
