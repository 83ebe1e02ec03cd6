/*
 * Subscribes to one named event of a component on the sender and runs the configured actions for
 * each raise that passes the filters. AddHandler resolves the type, component and event by name
 * and keeps what it found for the next enable; RemoveHandler undoes the subscription with the id
 * that add returned. A raise goes through HandleEvent, then ApplyFilters, then either straight to
 * DoImmediateAction or into the delayed routine of GenericResponder, which ends in the same
 * virtual DoImmediateAction.
 */
#include "kit/responders/EventResponder.hpp"

#include "character/core/EventRecords.hpp"
#include "character/input/TouchControls.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "kit/activation/ActivationEventArgs.hpp"
#include "kit/enemies/SequenceTypes.hpp"
#include "kit/items/ItemTypes.hpp"

namespace Stridekit {

void EventResponder::AddHandler() {
    if (subscribed_) return;
    // The callback holds a handle, not this, so a raise that comes after the responder is gone
    // finds null and does nothing.
    const Engine::Handle<EventResponder> self(this);
    auto handle = [self](Engine::Component& s, const EventArgs* args) {
        if (EventResponder* r = self.Get()) r->HandleEvent(s, args);
    };
    // Reuses the earlier lookup while the component still exists; otherwise the search below runs
    // afresh. An id of 0 from add means not subscribed, so the next call tries again.
    if (eventInfo && sendingComponent.Get()) {
        handler = eventInfo->add(*sendingComponent.Get(), handle);
        subscribed_ = handler != 0;
        return;
    }
    Engine::SceneObject* object = sender.Get();
    const Engine::TypeInfo* type = KitEvents::FindType(typeName);
    if (!object || !type) return;
    sendingComponent = KitEvents::FindComponent(*object, *type);
    Engine::Component* component = sendingComponent.Get();
    const KitEvents::Event* event = component ? KitEvents::FindEvent(*type, eventName) : nullptr;
    if (!event) return;
    eventInfo = event;
    handler = event->add(*component, handle);
    subscribed_ = handler != 0;
}

void EventResponder::RemoveHandler() {
    if (!subscribed_) return;
    if (Engine::Component* component = sendingComponent.Get(); component && eventInfo)
        eventInfo->remove(*component, handler);
    subscribed_ = false;
}

void EventResponder::HandleEvent(Engine::Component&, const EventArgs* args) {
    for (size_t i = 0; i < actions.size(); ++i) {
        // The copy and the index keep the loop valid if an action changes the actions list while
        // it runs.
        const EventResponse action = actions[i];
        if (!ApplyFilters(action, args)) continue;
        if (action.delay == 0) DoImmediateAction(action, args);
        else StartRoutine(DoDelayedAction(action, args));
    }
}

bool EventResponder::ApplyFilters(const EventResponse&, const EventArgs* args) {
    if (!args) return true;
    const auto named = [this](const std::string& name) { return stringFilter.empty() || stringFilter == name; };
    const auto damaged = [this](const DamageInfoEventArgs& d) {
        const DamageInfo* info = d.GetDamageInfo();
        return damageTypeFilter == DamageType::NONE || (info && info->GetDamageType() == damageTypeFilter);
    };
    if (const auto* a = dynamic_cast<const AnimationEventArgs*>(args))
        return animationStateFilter == AnimationState::NONE || animationStateFilter == a->State();
    // Has to come before the DamageInfoEventArgs test: this type converts to that one, so the
    // other order would skip the attack name.
    if (const auto* e = dynamic_cast<const ExtraDamageInfoEventArgs*>(args))
        return named(e->AttackName()) && damaged(*e);
    if (const auto* d = dynamic_cast<const DamageInfoEventArgs*>(args)) return damaged(*d);
    if (const auto* b = dynamic_cast<const ButtonEventArgs*>(args))
        return buttonStateFilter == ButtonState::ANY || buttonStateFilter == b->State;
    if (const auto* a = dynamic_cast<const AttackEventArgs*>(args)) return named(a->Name());
    if (const auto* p = dynamic_cast<const PhaseEventArgs*>(args)) return named(p->PhaseName);
    if (const auto* s = dynamic_cast<const StateEventArgs*>(args)) return named(s->StateName);
    // With intFilter 3, an item event of amount 3 passes and one of amount 2 does not.
    if (const auto* i = dynamic_cast<const ItemEventArgs*>(args))
        return named(i->Type) && (intFilter == 0 || i->Amount >= intFilter);
    if (const auto* g = dynamic_cast<const ActivationEventArgs*>(args)) return named(g->ItemId());
    return true;
}

void EventResponder::DoImmediateAction(const EventResponse& action, const EventArgs* args) {
    if (action.responseType == EventResponseType::DEBUG_LOG) {
        const Engine::SceneObject* from = sender.Get();
        Engine::Console::Info("Got event from sender " + std::string(from ? from->Name() : "null") +
                              ", arguments: " + (args ? DescribeArgs(args) : std::string("null")));
        return;
    }
    GenericResponder::DoImmediateAction(action, args);
}

}  // namespace Stridekit
