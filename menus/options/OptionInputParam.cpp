/*
 * Lets the player edit a text row in two ways that end in the same place. Awake subscribes to the
 * field's end of edit, and OnSubmit hands the platform keyboard a callback; both arrive at
 * OnEndEdit, which raises the row's event and then asks for the focus back. Selection only
 * recolours the label.
 */
#include "menus/options/OptionInputParam.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputField.hpp"
#include "menus/options/OptionLabelColor.hpp"
#include "menus/options/OptionalService.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

void OptionInputParam::Describe(Engine::TypeBuilder<OptionInputParam>& t) {
    t.Field("input", &OptionInputParam::input)
        .Field("text", &OptionInputParam::text)
        .Field("useCheats", &OptionInputParam::useCheats)
        .Field("onEndEdit", &OptionInputParam::onEndEdit);
}

void OptionInputParam::Awake() {
    Selectable::Awake();
    keyboard_ = OptionalService<Services::IVirtualKeyboardService>();
    // The row needs no field: without one nothing is subscribed, Text() returns an empty string
    // and SetText does nothing.
    if (Engine::InputField* field = input.Get())
        field->onEndEdit.AddListener([this](std::string value) { OnEndEdit(value); });
}

std::string OptionInputParam::Text() const { return input ? input->Text() : std::string(); }

void OptionInputParam::SetText(const std::string& value) {
    // Written without notifying, so a caller that wants onEndEdit raised has to call OnEndEdit
    // itself, as the keyboard callback does.
    if (Engine::InputField* field = input.Get()) field->SetTextWithoutNotify(value);
}

void OptionInputParam::OnEndEdit(const std::string& value) {
    onEndEdit.Invoke(value);
    // The row keeps the focus after the edit (the field took it while typing).
    if (Engine::EventSystem* system = Engine::EventSystem::Current()) system->SetSelectedNextFrame(&Owner());
}

void OptionInputParam::OnSelect(Engine::BaseEventData& e) {
    Selectable::OnSelect(e);
    ColorOptionLabel(text.Get(), true);
}

void OptionInputParam::OnDeselect(Engine::BaseEventData& e) {
    Selectable::OnDeselect(e);
    ColorOptionLabel(text.Get(), false);
}

void OptionInputParam::OnSubmit(Engine::BaseEventData& e) {
    e.Use();
    Engine::InputField* field = input.Get();
    if (keyboard_)
        keyboard_->Open(Text(), field ? field->characterLimit : 0, [self = Engine::Handle<OptionInputParam>(this)](std::string value) {
            // The keyboard can answer after the row is gone, so the callback holds a handle and
            // not `this`. The text is set before OnEndEdit so that listeners calling Text() read
            // the new value.
            if (OptionInputParam* row = self.Get()) {
                row->SetText(value);
                row->OnEndEdit(value);
            }
        });
    // Where the platform has no on-screen keyboard the player types into the field itself.
    if (field && !field->IsFocused()) field->ActivateInputField();
}

}  // namespace Brem
