/*
 * Keeps a position in the list of layouts, with -1 for a custom one, and mirrors the choice by
 * name in the preferences store. Awake restores the position from that name, the left and right
 * actions move it and load the layout's bindings, and SetToCustom clears it when a key row starts
 * a capture.
 */
#include "kit/menu/UIMenuItem_SwitchInputType.hpp"

#include "character/input/Input.hpp"
#include "character/input/StandardInput.hpp"
#include "character/input/StandardInputData.hpp"
#include "engine/Console.hpp"
#include "engine/Preferences.hpp"
#include "kit/menu/IMenu.hpp"

#include <optional>

namespace Stridekit::Extras {

std::string UIMenuItem_SwitchInputType::CurrentInputPlayerPrefName() const {
    if (auto* standard = dynamic_cast<StandardInput*>(input.Get()))
        return StaticCurrentInputPlayerPrefName + standard->dataToLoad;
    return StaticCurrentInputPlayerPrefName;
}

void UIMenuItem_SwitchInputType::Awake() {
    currentListPosition = -1;
    if (inputs.empty()) {
        Engine::Console::Warning(
            "You are using an input switcher but there are no pre-configured inputs to switch between.");
        return;
    }
    // With nothing stored, the first layout's name is the fallback. A stored name that matches no
    // layout, such as a custom label, leaves the position at -1.
    const std::string stored = Engine::Preferences::GetString(CurrentInputPlayerPrefName(), inputs.front().name);
    for (size_t i = 0; i < inputs.size(); ++i)
        if (inputs[i].name == stored) currentListPosition = static_cast<int>(i);
}

std::string UIMenuItem_SwitchInputType::Title() {
    if (currentListPosition >= 0 && currentListPosition < static_cast<int>(inputs.size()))
        return inputs[static_cast<size_t>(currentListPosition)].name;
    // The controller flag is tested first, so an input with both flags set is titled "Custom
    // (Controller)".
    if (auto* standard = dynamic_cast<StandardInput*>(input.Get())) {
        if (standard->inputData.enableController) return "Custom (Controller)";
        if (standard->inputData.enableKeyboard) return "Custom (Keyboard)";
    }
    return "Custom";
}

void UIMenuItem_SwitchInputType::DoRightAction() {
    if (inputs.empty()) return;
    const int count = static_cast<int>(inputs.size());
    // From custom (-1) this lands on 0, the first layout.
    currentListPosition = currentListPosition + 1 >= count ? 0 : currentListPosition + 1;
    LoadLayout(inputs[static_cast<size_t>(currentListPosition)]);
}

void UIMenuItem_SwitchInputType::DoLeftAction() {
    if (inputs.empty()) return;
    const int count = static_cast<int>(inputs.size());
    // Both 0 and -1 wrap to the end: with three layouts, each gives 2.
    currentListPosition = currentListPosition - 1 < 0 ? count - 1 : currentListPosition - 1;
    LoadLayout(inputs[static_cast<size_t>(currentListPosition)]);
}

// Bindings and the stored name change only once the resource has loaded; a failed load leaves both
// as they were.
void UIMenuItem_SwitchInputType::LoadLayout(const NameAndPref& layout) {
    std::optional<StandardInputData> data = StandardInputData::LoadFromResource(layout.resourceName);
    if (data) {
        if (Stridekit::Input* in = input.Get()) {
            in->LoadInputData(*data);
            in->SaveInputData();
        }
        Engine::Preferences::SetString(CurrentInputPlayerPrefName(), layout.name);
    } else {
        Engine::Console::Error("Tried to load input from a resource but LoadFromResource() returned null");
    }
    RefreshMenu();
}

void UIMenuItem_SwitchInputType::SetToCustom() {
    currentListPosition = -1;
    // The position must already be -1 here, or Title would return the old layout's name and that
    // would be stored.
    Engine::Preferences::SetString(CurrentInputPlayerPrefName(), Title());
    RefreshMenu();
}

void UIMenuItem_SwitchInputType::RefreshMenu() {
    if (IMenu* menu = OwningMenu()) menu->Refresh();
}

}  // namespace Stridekit::Extras
