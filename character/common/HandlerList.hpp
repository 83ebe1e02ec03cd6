#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

#include "engine/TypeNamespace.hpp"

namespace Engine {
class Component;
}

namespace Stridekit {

inline const Engine::TypeNamespace kTypeNamespace{"Stridekit"};

/// Base of every event record of the character engine; carries nothing itself.
class EventArgs {
public:
    virtual ~EventArgs() = default;
};

/// The handlers of one event of a component, called in subscription order inside the raising
/// call with the sender and the event record. Raising allocates nothing; a handler added while
/// the event is being raised is first called at the next raise, and one removed during a raise
/// is not called any more.
template <class TArgs, class TSender = Engine::Component> class HandlerList {
public:
    using Handler = std::function<void(TSender& sender, const TArgs& args)>;
    using Id = int;

    /// Adds a handler; the id removes it again.
    Id Add(Handler handler) {
        const Id id = nextId_++;
        entries_.push_back({id, std::move(handler)});
        return id;
    }
    /// Removes the handler with that id; false when it is not (or no longer) there.
    bool Remove(Id id) {
        for (auto& e : entries_) {
            if (e.id == id && e.handler) {
                e.handler = nullptr;
                dirty_ = true;
                if (raising_ == 0) Compact();
                return true;
            }
        }
        return false;
    }
    bool HasHandlers() const {
        for (const auto& e : entries_)
            if (e.handler) return true;
        return false;
    }
    size_t Count() const {
        size_t n = 0;
        for (const auto& e : entries_)
            if (e.handler) ++n;
        return n;
    }
    void Clear() {
        for (auto& e : entries_) e.handler = nullptr;
        dirty_ = true;
        if (raising_ == 0) Compact();
    }

    void Raise(TSender& sender, const TArgs& args) {
        const size_t count = entries_.size();
        ++raising_;
        try {
            for (size_t i = 0; i < count; ++i) {
                // Copying the function could allocate; the entry is kept alive instead and only
                // cleared (never erased) while a raise is running.
                if (entries_[i].handler) entries_[i].handler(sender, args);
            }
        } catch (...) {
            --raising_;
            if (raising_ == 0 && dirty_) Compact();
            throw;
        }
        --raising_;
        if (raising_ == 0 && dirty_) Compact();
    }

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.handler; });
        dirty_ = false;
    }

    // A deque keeps each entry in place when a handler adds another during a raise.
    std::deque<Entry> entries_;
    Id nextId_ = 1;
    int raising_ = 0;
    bool dirty_ = false;
};

}  // namespace Stridekit
