#pragma once
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/SceneObject.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// An event of a UI component (a button's click, a slider's new value): the calls bound in files
/// (`calls`, serialized in the form of SceneEvent: {"calls": [{"target": ..., "method": ...}]})
/// and the listeners added in code. Invoke sends the bound calls in their order (by-name messages,
/// see Messages; an event with one argument passes it with the message), then runs the code
/// listeners in the order they were added. Listeners added or removed while the event runs take
/// effect from its next run. A call whose object is gone or inactive does nothing.
template <class... Args> class UIEvent {
public:
    std::vector<SceneCall> calls;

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
        // By index: a call may change the list.
        for (size_t i = 0; i < calls.size(); ++i) {
            SceneObject* target = calls[i].target.Get();
            if (!target || !target->ActiveInHierarchy() || calls[i].method.empty()) continue;
            if constexpr (sizeof...(Args) == 1) target->SendMessage(calls[i].method, std::any(args...));
            else target->SendMessage(calls[i].method);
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
