#pragma once
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// One action that a scene binds to an event: the by-name message `method` sent to `target`
/// (every component of the object that answers to the name receives it; see Messages).
struct SceneCall {
    Handle<SceneObject> target;
    std::string method;

    static void Describe(TypeBuilder<SceneCall>& t);
};

/// An event whose listeners are bound in scene data, or added in code. In a file it is an object
/// with the list of bound calls:
///
///   "OnEventTriggered": {"calls": [{"target": 12, "method": "TriggerTimeout"}]}
///
/// Invoke() sends the bound calls in order, then runs the code listeners in the order added. A
/// call whose object is gone or inactive, or that no component answers, does nothing (a message
/// nobody receives is no error). An event with an argument passes it to each bound call's message
/// (a receiver registered with a parameter of that type) and to each code listener.
template <class... Args> class BasicSceneEvent {
    static_assert(sizeof...(Args) <= 1, "a bound message carries one argument at most");

public:
    std::vector<SceneCall> calls;

    /// Adds a code listener; returns its id for RemoveListener (0 for an empty one, not added).
    int AddListener(std::function<void(Args...)> listener) {
        if (!listener) return 0;
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    bool RemoveListener(int id) {
        return std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; }) > 0;
    }
    void Invoke(Args... args) {
        // Copies, so that a listener that changes the lists (or destroys this event's owner) does
        // not pull them from under the loop.
        const std::vector<SceneCall> bound = calls;
        const auto listeners = listeners_;
        for (const SceneCall& call : bound) {
            SceneObject* target = call.target.Get();
            if (!target) continue;
            if constexpr (sizeof...(Args) == 0) target->SendMessage(call.method);
            else target->SendMessage(call.method, std::any(args...));
        }
        for (const auto& [id, listener] : listeners) listener(args...);
    }
    bool HasListeners() const { return !calls.empty() || !listeners_.empty(); }

    static void Describe(TypeBuilder<BasicSceneEvent>& t) { t.Field("calls", &BasicSceneEvent::calls); }

private:
    std::vector<std::pair<int, std::function<void(Args...)>>> listeners_;
    int lastId_ = 0;
};

using SceneEvent = BasicSceneEvent<>;
/// A scene event with one bool argument.
using BoolSceneEvent = BasicSceneEvent<bool>;

}  // namespace Engine
