#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Brem {

/// The per-frame registry: one component, kept across scene loads, that runs its list of actions
/// every frame. A second copy removes only its own component.
class GlobalUpdate : public Engine::Component {
public:
    using Action = std::function<void()>;

    /// Adds an action to the live instance; returns its token (0 for an empty action, which is
    /// ignored). The same action added twice runs twice. std::logic_error without a live instance.
    static EventToken Add(Action action);
    /// Removes the action of the token; false when it is not in the list (or the token is 0).
    /// std::logic_error without a live instance.
    static bool Remove(EventToken token);

    /// The live instance, or nullptr.
    static GlobalUpdate* Instance();

    EventToken AddAction(Action action);
    bool RemoveAction(EventToken token);
    size_t ActionCount() const { return callbacks_.size(); }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Action> action;  // shared, so that a run survives changes to the list
    };
    std::vector<Entry> callbacks_;
    EventToken lastToken_ = 0;
};

/// Keeps its scene object across scene loads, once: a second one destroys its whole object.
class Singleton : public Engine::Component {
public:
    static Singleton* Instance();

protected:
    void Awake() override;
};

}  // namespace Brem
