#pragma once
#include "services/container/Core.hpp"
#include "services/events/IEventService.hpp"

namespace Brem::Services {

/// The bus as most components reach it: each call looks the event service up anew.
///
///   Events::Subscribe<E_ItemPicked>(&Owner(), [this](const E_ItemPicked& e) { OnPicked(e.item); });
///   Events::Trigger<E_ItemPicked>({ItemTypes::Key});
class Events {
public:
    template <class T>
    static void Subscribe(Engine::SceneObject* subscriber, std::function<void(const PayloadOf<T>&)> handler) {
        Core::Get<IEventService>()->template Subscribe<T>(subscriber, std::move(handler));
    }
    template <class T> static void Subscribe(Engine::SceneObject* subscriber, std::function<void()> handler) {
        Core::Get<IEventService>()->template Subscribe<T>(subscriber, std::move(handler));
    }
    template <class T> static void Trigger() { Core::Get<IEventService>()->template Trigger<T>(); }
    template <class T> static void Trigger(const PayloadOf<T>& data) {
        Core::Get<IEventService>()->template Trigger<T>(data);
    }
};

}  // namespace Brem::Services
