/*
 * Two small tools that raise narrations on request and report to the console. One sends plain text
 * and logs the end of narrations; the other sends text with options and logs the choice. Both
 * build a request and send it over the event bus, without a reference to the box.
 */
#include "presentation/narration/NarrationDebugComponents.hpp"

#include <memory>

#include "engine/Console.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void NarrativeTest::Describe(Engine::TypeBuilder<NarrativeTest>& t) {
    t.Field("text", &NarrativeTest::text)
        .Field("startDelay", &NarrativeTest::startDelay)
        .Field("endDelay", &NarrativeTest::endDelay);
}

void NarrativeTest::Start() {
    // The event carries no sender here, so the end of a narration raised elsewhere is logged as
    // well.
    Services::Events::Subscribe<Services::E_NarrationFinished>(
        &Owner(), std::function<void()>([] { Engine::Console::Info("Narration finished"); }));
}

void NarrativeTest::Test() {
    auto request = std::make_shared<Services::E_Narrate>();
    request->text = text;
    Services::Events::Trigger<Services::E_Narrate>(request);
}

void NarrativeOptionsTest::Describe(Engine::TypeBuilder<NarrativeOptionsTest>& t) {
    t.Field("narrationExample", &NarrativeOptionsTest::narrationExample).Field("data", &NarrativeOptionsTest::data);
}

void NarrativeOptionsTest::Start() {
    // With fewer than three options no listener is attached, which keeps the fixed indices 0 to 2
    // in range.
    if (data.size() < 3) return;
    data[0].onSubmit.AddListener([] { Engine::Console::Info("Option 1"); });
    data[1].onSubmit.AddListener([] { Engine::Console::Info("Option 2"); });
    data[2].onSubmit.AddListener([] { Engine::Console::Info("Option 3"); });
}

void NarrativeOptionsTest::TriggerNarration() {
    auto request = std::make_shared<Services::E_Narrate>();
    request->text = narrationExample;
    request->narrationInteraction = std::make_shared<Services::OptionInteraction>(data);
    Services::Events::Trigger<Services::E_Narrate>(request);
}

}  // namespace Brem
