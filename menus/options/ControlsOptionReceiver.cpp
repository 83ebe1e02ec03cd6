/*
 * Composes button names from the chosen keyboard layout and writes them into the input source of
 * the same object. Awake finds the source and the options service, subscribes to the closing of
 * the options menu, and assigns the names once straight away. AssignNames reads the layout afresh
 * on each call, so it can be repeated at will.
 */
#include "menus/options/ControlsOptionReceiver.hpp"

#include "character/input/EngineInput.hpp"
#include "engine/EnumNames.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "menus/options/OptionalService.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void ControlsOptionReceiver::Describe(Engine::TypeBuilder<ControlsOptionReceiver>& t) {
    t.Field("jumpButton", &ControlsOptionReceiver::jumpButton).Field("runButton", &ControlsOptionReceiver::runButton);
}

void ControlsOptionReceiver::Awake() {
    input_ = Owner().GetComponent<Stridekit::EngineInput>();
    optionsService_ = OptionalService<Services::IOptionsService>();
    Services::Events::Subscribe<Services::E_OnOptionsClosed>(
        &Owner(), std::function<void()>([self = Engine::Handle<ControlsOptionReceiver>(this)] {
            if (ControlsOptionReceiver* r = self.Get()) r->AssignNames();
        }));
    AssignNames();
}

void ControlsOptionReceiver::AssignNames() {
    Stridekit::EngineInput* input = input_.Get();
    // Without an input source or an options service the existing button names stay as they are.
    if (!input || !optionsService_) return;
    const std::string layout = Engine::EnumUtils<Services::KeyboardTypes>::ToString(optionsService_->KeyboardControlType());
    // For a layout named ZX and the base name "Jump" the result is "ZX.Jump".
    input->jumpButtonName = layout + "." + jumpButton;
    input->runButtonName = layout + "." + runButton;
}

}  // namespace Brem
