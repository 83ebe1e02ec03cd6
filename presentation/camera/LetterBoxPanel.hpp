#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/ui/RectTransform.hpp"
#include "presentation/camera/LetterboxController.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/util/Chronometer.hpp"

namespace Brem {

/// An interface panel that fills the picture between the letterbox bars: while the bars move it
/// follows their amount every frame, and once the letterbox's animation time has passed since
/// the last switch it settles on the switch's amount.
class LetterBoxPanel : public Engine::Component {
public:
    bool Changed() const { return changed_; }
    /// The amount the panel settles on.
    float Target() const { return target_; }

    void OnLetterboxAction(bool on);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SetAnchors(float amount);

    Engine::Handle<Engine::RectTransform> rectTransform_;
    Engine::Handle<LetterboxController> letterbox_;
    Chronometer chronometer_{false, false};
    bool changed_ = false;
    float target_ = 0;
    EventToken token_ = 0;
};

}  // namespace Brem
