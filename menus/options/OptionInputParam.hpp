#pragma once
#include <memory>
#include <string>

#include "engine/Object.hpp"
#include "engine/ui/Selectable.hpp"
#include "menus/options/OptionElement.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class InputField;
class TextLabel;
}  // namespace Engine

namespace Brem {

namespace Services {
class IVirtualKeyboardService;
}

/// A text field row of the options menu (a character's name, the streamer channel). A submit
/// opens the platform's keyboard on the field's text; every end of an edit raises onEndEdit and,
/// with `useCheats`, tries the text as a cheat code.
class OptionInputParam : public Engine::Selectable, public Engine::ISubmitHandler {
public:
    Engine::Handle<Engine::InputField> input;
    Engine::Handle<Engine::TextLabel> text;
    bool useCheats = false;
    OptionInputEngineEvent onEndEdit;

    std::string Text() const;
    void SetText(const std::string& value);

    void OnSelect(Engine::BaseEventData& e) override;
    void OnDeselect(Engine::BaseEventData& e) override;
    void OnSubmit(Engine::BaseEventData& e) override;
    /// What the end of an edit does.
    void OnEndEdit(const std::string& value);

    static void Describe(Engine::TypeBuilder<OptionInputParam>& t);

protected:
    void Awake() override;

private:
    std::shared_ptr<Services::IVirtualKeyboardService> keyboard_;
};

}  // namespace Brem
