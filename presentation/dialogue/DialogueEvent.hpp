#pragma once
#include <memory>

#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/dialogue/Dialogue.hpp"
#include "services/events/EventBindings.hpp"

namespace Brem {

/// A dialogue request set in a scene (the first line's asset), for an event triggerer to raise:
/// how a level starts a dialogue from an option or a trigger without code.
class DialogueEvent : public Services::SimpleEventContainer<Services::E_Dialogue> {
public:
    std::shared_ptr<Dialogue> dialogue;
    bool hideMapZone = true;

    static void Describe(Engine::TypeBuilder<DialogueEvent>& t) {
        t.Field("dialogue", &DialogueEvent::dialogue).Field("hideMapZone", &DialogueEvent::hideMapZone);
    }

    void TriggerEvent() override {
        eventInstance->dialogue = dialogue;
        eventInstance->hideMapZone = hideMapZone;
        SimpleEventContainer::TriggerEvent();
    }
};

}  // namespace Brem
