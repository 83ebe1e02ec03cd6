#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace Brem {

/// Token of one handler added to a MulticastEvent; 0 names no handler.
using EventToken = std::uint64_t;

/// An event with any number of handlers, called in the order they were added. Adding returns a
/// token that removes that one handler again; the same callable added twice is two handlers.
///
/// Raising calls the handlers present when the raise began. A handler added during a raise
/// waits for the next one; a handler removed during a raise is not called any more. A handler
/// that throws ends the raise and the error reaches the raiser. No allocation while raising.
template <class... Args> class MulticastEvent {
public:
    using Handler = std::function<void(Args...)>;

    MulticastEvent() = default;
    MulticastEvent(const MulticastEvent&) = delete;
    MulticastEvent& operator=(const MulticastEvent&) = delete;

    /// Adds a handler; an empty one is ignored (token 0).
    EventToken Add(Handler handler) {
        if (!handler) return 0;
        EventToken token = ++lastToken_;
        entries_.push_back({token, std::move(handler)});
        ++live_;
        return token;
    }

    /// Removes the handler of the token; false when it is not (or no longer) there.
    bool Remove(EventToken token) {
        if (token == 0) return false;
        for (auto& e : entries_) {
            if (e.token != token) continue;
            e.token = 0;
            --live_;
            if (raising_ == 0) Compact();
            return true;
        }
        return false;
    }

    bool HasHandlers() const { return live_ > 0; }
    size_t Count() const { return live_; }

    void Invoke(Args... args) {
        // Entries live in a deque, so appending during the raise moves none of them; removed
        // entries are only marked until the outermost raise ends.
        struct Depth {
            MulticastEvent& e;
            explicit Depth(MulticastEvent& ev) : e(ev) { ++e.raising_; }
            ~Depth() {
                if (--e.raising_ == 0) e.Compact();
            }
        } depth(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& e = entries_[i];
            if (e.token != 0) e.handler(args...);
        }
    }

private:
    struct Entry {
        EventToken token;
        Handler handler;
    };

    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return e.token == 0; });
    }

    std::deque<Entry> entries_;
    EventToken lastToken_ = 0;
    size_t live_ = 0;
    int raising_ = 0;
};

}  // namespace Brem
