/*
 * Colours the button's child texts along with its selection state. Awake gathers the labels and
 * completes the colour table, which each state transition then reads.
 */
#include "menus/options/OptionButtonWithTexts.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"

namespace Brem {

void OptionButtonWithTexts::Describe(Engine::TypeBuilder<OptionButtonWithTexts>& t) {
    t.Field("colorCorrespondence", &OptionButtonWithTexts::colorCorrespondence);
}

void OptionButtonWithTexts::Awake() {
    Button::Awake();
    std::vector<Engine::TextLabel*> found;
    Owner().GetComponentsInChildren<Engine::TextLabel>(found, true);
    for (Engine::TextLabel* label : found) texts_.emplace_back(label);
    // try_emplace adds only missing states, so colours already configured survive and the rest
    // come from the button's own tints.
    for (Engine::SelectionState s : {Engine::SelectionState::Normal, Engine::SelectionState::Highlighted,
                                     Engine::SelectionState::Pressed, Engine::SelectionState::Selected,
                                     Engine::SelectionState::Disabled})
        colorCorrespondence.try_emplace(s, colors.For(s));
}

void OptionButtonWithTexts::OnStateTransition(Engine::SelectionState state, bool instant) {
    // The base transition runs first, so the button's own reaction happens even when no text
    // colour is found.
    Button::OnStateTransition(state, instant);
    auto it = colorCorrespondence.find(state);
    if (it == colorCorrespondence.end()) return;
    for (const auto& label : texts_)
        if (Engine::TextLabel* l = label.Get()) l->color = it->second;
}

}  // namespace Brem
