#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace Engine {

using RoutineId = uint64_t;

/// Seconds of scaled time; the game's time scale stretches them (time scale 0 never ends them).
struct WaitSeconds {
    float seconds;
};
/// Seconds of real time, unaffected by the time scale.
struct WaitUnscaledSeconds {
    float seconds;
};
/// Resumes on the first later frame where the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
};
/// Resumes on the first later frame where the condition no longer holds.
struct WaitWhile {
    std::function<bool()> condition;
};
/// Resumes on the next frame.
struct NextFrame {};
/// Seconds of a clock the game keeps itself (a pausable game time whose frame step the engine
/// does not know), counted on a timer of the caller's. While the timer has not reached `until`,
/// each frame waited adds `frameTime()` to it (or takes it off, counting down, when
/// `countDown`), and the routine goes on in the first frame where it has; when it already has,
/// the routine goes on at once, waiting no frame. The step is taken before the frame waited, as
/// in `while (t < until) { t += frameTime(); co_await NextFrame{}; }`. The timer is the caller's
/// so that others can watch it run (an attack's elapsed time) and must outlive the wait;
/// `alsoWhile`, when given, must hold too for the wait to go on (a wait that an event ends
/// early) and is asked first.
struct WaitClockTime {
    float (*frameTime)();
    float* timer;
    float until = 0;
    bool countDown = false;
    std::function<bool()> alsoWhile = {};
};

/// A routine: a coroutine hosted by a component and resumed by the world once per frame, after
/// the frame callbacks. `co_await NextFrame{}`, `co_await WaitSeconds{0.5f}`, ... or
/// `co_await OtherRoutine()` (which runs the other routine to its end first).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Child {
        Handle handle;
    };
    struct Scaled {
        double until;
    };
    struct Unscaled {
        double until;
    };
    struct Condition {
        std::function<bool()> fn;
        bool expect;
    };
    struct Clock {
        WaitClockTime wait;
        /// True while the timer has not reached its end (and alsoWhile holds).
        bool Pending() const;
        void Step() const;
    };
    using Wait = std::variant<std::monostate, Scaled, Unscaled, Condition, Child, Clock>;

    struct promise_type {
        Wait wait;
        int64_t suspendedFrame = 0;
        std::exception_ptr error;

        /// Routine frames come from pools of freed frames, one per size, so that routines
        /// started frame after frame allocate nothing once a frame of their size was freed.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            /// True when there is nothing to wait for: the routine goes on without suspending.
            bool ready = false;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitSeconds w);
        Awaiter await_transform(WaitUnscaledSeconds w);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(WaitClockTime w);
        Awaiter await_transform(Routine child);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    /// Resumes the routine if what it waits for has come (in a frame after it suspended).
    /// Returns true when the routine has finished. Rethrows an exception it raised.
    static bool Step(Handle h, int64_t frame, double time, double unscaledTime);
    /// Destroys a routine and every child it is waiting on.
    static void DestroyChain(Handle h);

private:
    void Reset() {
        if (handle_) DestroyChain(std::exchange(handle_, {}));
    }
    Handle handle_;
};

}  // namespace Engine
