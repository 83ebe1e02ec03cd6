#pragma once
#include <string>
#include <vector>

#include "character/core/AnimationState.hpp"
#include "character/core/Damage.hpp"
#include "character/input/ButtonState.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/responders/EventResponse.hpp"
#include "kit/responders/GenericResponder.hpp"
#include "kit/responders/KitEvents.hpp"

namespace Stridekit {

/// Listens, while enabled, to the event `eventName` of the component of type `typeName` on
/// `sender` (for example TriggerEntered of a Trigger, ItemCollected of an ItemManager) and runs
/// its actions for every raise that passes its filters. A type or event that cannot be found
/// leaves the responder silent.
class EventResponder : public GenericResponder {
public:
    Engine::Handle<Engine::SceneObject> sender;
    std::string typeName;
    std::string eventName;
    std::vector<EventResponse> actions;
    /// Animation events; NONE lets all through.
    AnimationState animationStateFilter = static_cast<AnimationState>(0);
    /// Damage events; NONE lets all through.
    DamageType damageTypeFilter = DamageType::NONE;
    /// Button events; ANY lets all through.
    ButtonState buttonStateFilter = ButtonState::NONE;
    /// A name the event carries (attack, phase, state, item type, activation identifier); empty
    /// lets all through.
    std::string stringFilter;
    /// The least amount of an item event; 0 lets all through.
    int32_t intFilter = 0;

    const KitEvents::Event* eventInfo = nullptr;
    KitEvents::Id handler = 0;
    Engine::Handle<Engine::Component> sendingComponent;

    void DoImmediateAction(const EventResponse& action, const EventArgs* args) override;
    virtual void AddHandler();
    virtual void RemoveHandler();
    virtual void HandleEvent(Engine::Component& sender, const EventArgs* args);
    virtual bool ApplyFilters(const EventResponse& action, const EventArgs* args);

    static void Describe(Engine::TypeBuilder<EventResponder>& t) {
        t.Field("sender", &EventResponder::sender)
            .Field("typeName", &EventResponder::typeName)
            .Field("eventName", &EventResponder::eventName)
            .Field("actions", &EventResponder::actions)
            .Field("animationStateFilter", &EventResponder::animationStateFilter)
            .Field("damageTypeFilter", &EventResponder::damageTypeFilter)
            .Field("buttonStateFilter", &EventResponder::buttonStateFilter)
            .Field("stringFilter", &EventResponder::stringFilter)
            .Field("intFilter", &EventResponder::intFilter);
    }

protected:
    void OnEnable() override { AddHandler(); }
    void OnDisable() override { RemoveHandler(); }

private:
    bool subscribed_ = false;
};

}  // namespace Stridekit
