#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "services/events/EventRecords.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// Asks a question in the narration box and offers its options (each with the action bound to
/// it in the scene). The options show as a list, even a single one, once the question is typed;
/// the hero's input is off while they show and comes back half a second after the choice.
class NarrationOptionLauncher : public Engine::Component {
public:
    /// The question's term.
    std::string narrationText;
    std::vector<Services::NarrationInteractionData> options = std::vector<Services::NarrationInteractionData>(2);
    bool hideMapZone = true;
    bool useLetterbox = true;

    static void Describe(Engine::TypeBuilder<NarrationOptionLauncher>& t);

    void TriggerOptions();
    /// Vanishes the box.
    void Hide();
};

/// Narrates once, the first time its object is hit.
class OnKillNarration : public Engine::Component {
public:
    /// The narration's term.
    std::string narration;
    bool killed = false;

    static void Describe(Engine::TypeBuilder<OnKillNarration>& t);

    /// The by-name message of a hit.
    void OnDamage();
};

}  // namespace Brem
