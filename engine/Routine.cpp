/*
 * Suspends and resumes coroutines frame by frame. A co_await goes through an await_transform
 * overload, which records in the promise what to wait for and the current frame. Step later tests
 * that record, clears it and resumes the body. A routine waiting on another owns it through that
 * record, so Step and DestroyChain recurse down the chain.
 */
#include "engine/Routine.hpp"

#include "engine/Time.hpp"

namespace Engine {

using P = Routine::promise_type;

namespace {

// Freed frames by size, in steps of 16 bytes up to 4 KiB; larger frames go to the heap each time.
// Each freed frame holds the link to the next one of its size. Never given back: the pools are
// as large as the most routines of each size that were alive at once.
constexpr std::size_t FrameStep = 16;
constexpr std::size_t PooledFrameSizes = 256;
struct FreeFrame {
    FreeFrame* next;
};
thread_local FreeFrame* t_freeFrames[PooledFrameSizes] = {};

// Rounds up: 100 bytes give (100 + 15) / 16 = 7, a block of 112 bytes.
std::size_t SizeClass(std::size_t size) { return (size + FrameStep - 1) / FrameStep; }

}  // namespace

void* P::operator new(std::size_t size) {
    const std::size_t k = SizeClass(size);
    if (k >= PooledFrameSizes) return ::operator new(size);
    if (FreeFrame* f = t_freeFrames[k]) {
        t_freeFrames[k] = f->next;
        return f;
    }
    // Allocates the rounded size, so that the block can later hold any frame of its class.
    return ::operator new(k* FrameStep);
}

void P::operator delete(void* frame, std::size_t size) noexcept {
    const std::size_t k = SizeClass(size);
    if (k >= PooledFrameSizes) {
        ::operator delete(frame);
        return;
    }
    auto* f = static_cast<FreeFrame*>(frame);
    // The link overwrites the start of the block, which no longer holds a live frame.
    f->next = t_freeFrames[k];
    t_freeFrames[k] = f;
}

P::Awaiter P::await_transform(NextFrame) {
    wait = std::monostate{};
    suspendedFrame = Time::FrameCount();
    return {};
}
P::Awaiter P::await_transform(WaitSeconds w) {
    // At time 10.0 a wait of 0.5 is due at 10.5: a frame at 10.4 keeps waiting, one at 10.52
    // resumes.
    wait = Scaled{Time::TimeSinceStart() + static_cast<double>(w.seconds)};
    suspendedFrame = Time::FrameCount();
    return {};
}
P::Awaiter P::await_transform(WaitUnscaledSeconds w) {
    wait = Unscaled{Time::UnscaledTimeSinceStart() + static_cast<double>(w.seconds)};
    suspendedFrame = Time::FrameCount();
    return {};
}
P::Awaiter P::await_transform(WaitUntil w) {
    wait = Condition{std::move(w.condition), true};
    suspendedFrame = Time::FrameCount();
    return {};
}
P::Awaiter P::await_transform(WaitWhile w) {
    wait = Condition{std::move(w.condition), false};
    suspendedFrame = Time::FrameCount();
    return {};
}
bool Routine::Clock::Pending() const {
    if (wait.alsoWhile && !wait.alsoWhile()) return false;
    // A timer exactly at `until` has reached it, in both directions.
    return wait.countDown ? *wait.timer > wait.until : *wait.timer < wait.until;
}

void Routine::Clock::Step() const {
    if (wait.countDown) *wait.timer -= wait.frameTime();
    else *wait.timer += wait.frameTime();
}

P::Awaiter P::await_transform(WaitClockTime w) {
    Clock clock{std::move(w)};
    if (!clock.Pending()) return {true};
    // With the timer at 0.9, `until` 1.0 and a frame time of 0.2, this moves it to 1.1 now and the
    // routine goes on next frame.
    clock.Step();
    wait = std::move(clock);
    suspendedFrame = Time::FrameCount();
    return {};
}
P::Awaiter P::await_transform(Routine child) {
    Routine::Handle h = child.Release();
    suspendedFrame = Time::FrameCount();
    wait = Child{h};
    // The child runs up to its first wait at once, like a routine that was just started.
    if (h) {
        h.resume();
        if (h.promise().error) {
            // Copied out first, since the original lives in the child's frame, destroyed next. The
            // rethrow surfaces at the parent's co_await, where the parent can catch it.
            auto err = h.promise().error;
            Routine::DestroyChain(h);
            wait = std::monostate{};
            std::rethrow_exception(err);
        }
        if (h.done()) {
            Routine::DestroyChain(h);
            wait = std::monostate{};
        }
    }
    // Still suspends when the child has already finished, so the parent goes on in a later frame.
    return {};
}

bool Routine::Step(Handle h, int64_t frame, double time, double unscaledTime) {
    P& p = h.promise();
    if (h.done()) return true;
    bool ready = false;
    // Tested before the frame check: the child's own suspendedFrame guards it, and the parent
    // resumes in the same call in which the child ends.
    if (auto* child = std::get_if<Child>(&p.wait)) {
        if (child->handle) {
            bool childDone = Step(child->handle, frame, time, unscaledTime);
            if (!childDone) return false;
            DestroyChain(child->handle);
            child->handle = {};
        }
        ready = true;
    } else if (frame <= p.suspendedFrame) {
        return false;
    } else if (std::holds_alternative<std::monostate>(p.wait)) {
        ready = true;
    } else if (auto* s = std::get_if<Scaled>(&p.wait)) {
        ready = time >= s->until;
    } else if (auto* u = std::get_if<Unscaled>(&p.wait)) {
        ready = unscaledTime >= u->until;
    } else if (auto* c = std::get_if<Condition>(&p.wait)) {
        ready = static_cast<bool>(c->fn()) == c->expect;
    } else if (auto* k = std::get_if<Clock>(&p.wait)) {
        ready = !k->Pending();
        if (!ready) k->Step();
    }
    if (!ready) return false;
    // Cleared before resuming, because the body may record its next wait during resume().
    p.wait = std::monostate{};
    h.resume();
    if (p.error) std::rethrow_exception(p.error);
    return h.done();
}

void Routine::DestroyChain(Handle h) {
    if (!h) return;
    // The wait holds a bare handle, so destroying only the parent would leak the child.
    if (auto* child = std::get_if<Child>(&h.promise().wait); child && child->handle) DestroyChain(child->handle);
    h.destroy();
}

}  // namespace Engine
