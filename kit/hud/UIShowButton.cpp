/*
 * Writes the name of a bound key or axis to a text label once, in Start. An assigned input and
 * label are kept; otherwise the label comes from the same object and the input from FindInput's
 * search of the world.
 */
#include "kit/hud/UIShowButton.hpp"

#include <string>
#include <vector>

#include "character/input/DisabledInput.hpp"
#include "character/input/Input.hpp"
#include "character/input/StandardInput.hpp"
#include "engine/Console.hpp"
#include "engine/World.hpp"
#include "engine/text/TextLabel.hpp"

namespace Stridekit::Extras {

Stridekit::Input* UIShowButton::FindInput() const {
    std::vector<Stridekit::Input*> inputs;
    GetWorld().FindObjectsOfType(inputs);
    if (inputs.empty()) return nullptr;
    auto disabled = [](Stridekit::Input* in) { return dynamic_cast<DisabledInput*>(in) != nullptr; };
    if (inputs.size() == 1) return disabled(inputs.front()) ? nullptr : inputs.front();
    // A StandardInput is preferred wherever it stands in the list.
    for (Stridekit::Input* in : inputs)
        if (dynamic_cast<StandardInput*>(in)) return in;
    // At least two inputs exist here, so index 1 is valid when the first is a DisabledInput.
    return disabled(inputs.front()) ? inputs[1] : inputs.front();
}

void UIShowButton::Start() {
    if (!textField) textField = GetComponent<Engine::TextLabel>();
    if (!input) input = FindInput();
    Stridekit::Input* in = input.Get();
    if (!in) {
        Engine::Console::Warning("UIShowButton was unable to find an input");
        return;
    }
    Engine::TextLabel* text = textField.Get();
    if (!text) return;
    if (keyType == KeyType::VERTICAL_AXIS || keyType == KeyType::HORIZONTAL_AXIS) {
        auto* standard = dynamic_cast<StandardInput*>(in);
        // A StandardInput with its controller switched off gets an empty label; other inputs still
        // supply their axis name.
        text->SetText(standard && !standard->inputData.enableController ? std::string() : in->GetAxisForType(keyType));
        return;
    }
    text->SetText(std::string(Engine::KeyCodeName(in->GetKeyForType(keyType, actionButton))));
}

}  // namespace Stridekit::Extras
