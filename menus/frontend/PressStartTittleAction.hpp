#pragma once
#include <memory>

#include "engine/Object.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
class Button;
class Graphic;
}  // namespace Engine

namespace Brem::Services {
class IInputService;
}

namespace Brem {

/// The title's press-start prompt: the submit action, or a click of its on-screen button,
/// raises `onInteraction` while the prompt is enabled.
class PressStartTittleAction {
public:
    Engine::Handle<Engine::Button> Button;
    MulticastEvent<> onInteraction;

    /// Takes the input service and the button's graphic, enables the prompt and listens to the
    /// button.
    void Initialize();
    bool EnableEvent() const { return enableEvent_; }
    void SetEnableEvent(bool enabled) { SetEventEnabled(enabled); }
    /// Enables or disables the prompt, and its button with the button's graphic.
    void SetEventEnabled(bool enabled);
    /// The per-frame check, run by the title on each frame of the prompt.
    void Update();
    /// The submit action only, not any key.
    bool AnyKeyDown() const;
    void TriggerInteraction();

private:
    bool enableEvent_ = false;
    Engine::Handle<Engine::Graphic> buttonGraphic_;
    std::shared_ptr<Services::IInputService> input_;
    bool listening_ = false;
};

}  // namespace Brem
