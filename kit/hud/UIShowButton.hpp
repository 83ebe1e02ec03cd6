#pragma once
#include "character/input/ButtonState.hpp"
#include "character/input/Input.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"

namespace Stridekit::Extras {

/// A label naming the key (or for the main axes, the controller axis) that an input action is
/// bound to, written once when the label starts.
class UIShowButton : public Engine::Component {
public:
    Engine::Handle<Stridekit::Input> input;
    KeyType keyType = KeyType::UP;
    int actionButton = 0;
    Engine::Handle<Engine::TextLabel> textField;

    static void Describe(Engine::TypeBuilder<UIShowButton>& t) {
        t.Field("input", &UIShowButton::input)
            .Field("keyType", &UIShowButton::keyType)
            .Field("actionButton", &UIShowButton::actionButton)
            .Field("textField", &UIShowButton::textField);
    }

protected:
    void Start() override;

private:
    Stridekit::Input* FindInput() const;
};

}  // namespace Stridekit::Extras
