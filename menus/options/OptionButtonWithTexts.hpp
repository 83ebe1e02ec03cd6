#pragma once
#include <map>
#include <vector>

#include "engine/Object.hpp"
#include "engine/ui/Button.hpp"

namespace Engine {
class TextLabel;
}

namespace Brem {

/// A button whose texts take the colour of its state (the apply button's label).
class OptionButtonWithTexts : public Engine::Button {
public:
    /// The colour of the texts in each state; a state without an entry takes the button's own
    /// tint of that state.
    std::map<Engine::SelectionState, Engine::Color> colorCorrespondence;

    static void Describe(Engine::TypeBuilder<OptionButtonWithTexts>& t);

protected:
    void Awake() override;
    void OnStateTransition(Engine::SelectionState state, bool instant) override;

private:
    std::vector<Engine::Handle<Engine::TextLabel>> texts_;
};

}  // namespace Brem
