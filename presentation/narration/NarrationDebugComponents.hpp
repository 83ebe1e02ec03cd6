#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "services/events/EventRecords.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// A scene tool: raises a narration of its text when asked (by-name "Test") and writes
/// "Narration finished" to the console each time a narration ends.
class NarrativeTest : public Engine::Component {
public:
    std::string text;
    /// Kept for the scenes that set them; the narration box has its own delays.
    float startDelay = 2;
    float endDelay = 3;

    static void Describe(Engine::TypeBuilder<NarrativeTest>& t);

    void Test();

protected:
    void Start() override;
};

/// A scene tool: raises a narration with options (by-name "TriggerNarration"); the first three
/// options write "Option 1", "Option 2" and "Option 3" to the console when chosen.
class NarrativeOptionsTest : public Engine::Component {
public:
    std::string narrationExample;
    std::vector<Services::NarrationInteractionData> data;

    static void Describe(Engine::TypeBuilder<NarrativeOptionsTest>& t);

    void TriggerNarration();

protected:
    void Start() override;
};

}  // namespace Brem
