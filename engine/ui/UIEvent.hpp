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

/// A call that an event makes by name, set in a scene or template file: the by-name message
/// `message` sent to the object `target` (its components that receive it; see Messages). An
/// event with one argument passes it with the message.
struct UIEventCall {
    Handle<SceneObject> target;
    std::string message;

    static void Describe(TypeBuilder<UIEventCall>& t);
};

/// An event of a UI component (a button's click, a slider's new value): the calls set in files
/// (`calls`, serialized) and the listeners added in code. Invoke runs the file's calls in their
/// order, then the code listeners in the order they were added. Listeners added or removed
/// while the event runs take effect from its next run. A call whose target is gone is skipped.
template <class... Args> class UIEvent {
public:
    std::vector<UIEventCall> calls;

    /// Adds a listener; returns an id for RemoveListener (never 0).
    int AddListener(std::function<void(Args...)> listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    /// False when no listener has that id.
    bool RemoveListener(int id) {
        for (auto& l : listeners_)
            if (l.id == id && l.fn) {
                l.fn = nullptr;
                dirty_ = true;
                Compact();
                return true;
            }
        return false;
    }
    /// Removes the listeners added in code (the file's calls stay).
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.fn = nullptr;
        dirty_ = true;
        Compact();
    }
    /// Listeners added in code.
    size_t ListenerCount() const {
        size_t n = 0;
        for (const auto& l : listeners_) n += l.fn ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        for (const UIEventCall& call : calls) {
            SceneObject* target = call.target.Get();
            if (!target || call.message.empty()) continue;
            if constexpr (sizeof...(Args) == 0) target->SendMessage(call.message);
            else if constexpr (sizeof...(Args) == 1) target->SendMessage(call.message, std::any(args...));
            else target->SendMessage(call.message);
        }
        ++depth_;
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i)
            if (listeners_[i].fn) listeners_[i].fn(args...);
        --depth_;
        Compact();
    }

    static void Describe(TypeBuilder<UIEvent>& t) { t.Field("calls", &UIEvent::calls); }

private:
    struct Listener {
        int id;
        std::function<void(Args...)> fn;
    };
    void Compact() {
        if (depth_ > 0 || !dirty_) return;
        std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
        dirty_ = false;
    }

    std::vector<Listener> listeners_;
    int nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace Engine
