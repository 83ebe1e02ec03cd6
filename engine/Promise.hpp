#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// Errors that promises are commonly rejected with.
class InvalidCastError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};
class ArgumentError : public std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

template <class T> class Promise;

namespace detail {
template <class T> struct IsPromise : std::false_type {};
template <class F, class T> struct ThenResult { using type = std::invoke_result_t<F, const T&>; };
template <class F> struct ThenResult<F, void> { using type = std::invoke_result_t<F>; };
template <class T> struct IsPromise<Promise<T>> : std::true_type {};
template <class T> struct PromiseInner { using type = T; };
template <class T> struct PromiseInner<Promise<T>> { using type = T; };
}  // namespace detail

/// The message of an error held by a rejected promise.
std::string ErrorMessage(const std::exception_ptr& error);

/// A value that arrives now or later, or an error. Settles once; continuations attached after it
/// settled run at once, inside the attaching call. Main thread only; copies share one state.
/// `Promise<void>` carries no value.
template <class T> class Promise {
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
    struct State {
        enum class Phase { Pending, Resolved, Rejected } phase = Phase::Pending;
        std::optional<Stored> value;
        std::exception_ptr error;
        std::vector<std::function<void()>> continuations;
        // Callers hold the state while this runs, as a continuation may drop the last handle.
        void Settle() {
            auto list = std::move(continuations);
            continuations.clear();
            for (auto& c : list) c();
        }
    };

public:
    Promise() : state_(std::make_shared<State>()) {}

    template <class U = T>
    requires(!std::is_void_v<U>) static Promise Resolved(U value) {
        Promise p;
        p.Resolve(std::move(value));
        return p;
    }
    static Promise Resolved() requires std::is_void_v<T> {
        Promise p;
        p.Resolve();
        return p;
    }
    static Promise Rejected(std::exception_ptr error) {
        Promise p;
        p.Reject(std::move(error));
        return p;
    }
    template <class E>
    requires std::is_base_of_v<std::exception, E>
    static Promise Rejected(E error) { return Rejected(std::make_exception_ptr(std::move(error))); }

    template <class U = T>
    requires(!std::is_void_v<U>) void Resolve(U value) {
        if (state_->phase != State::Phase::Pending) return;
        state_->value = std::move(value);
        state_->phase = State::Phase::Resolved;
        auto keep = state_;
        keep->Settle();
    }
    void Resolve() requires std::is_void_v<T> {
        if (state_->phase != State::Phase::Pending) return;
        state_->value = true;
        state_->phase = State::Phase::Resolved;
        auto keep = state_;
        keep->Settle();
    }
    void Reject(std::exception_ptr error) {
        if (state_->phase != State::Phase::Pending) return;
        state_->error = std::move(error);
        state_->phase = State::Phase::Rejected;
        auto keep = state_;
        keep->Settle();
    }

    bool IsPending() const { return state_->phase == State::Phase::Pending; }
    bool IsResolved() const { return state_->phase == State::Phase::Resolved; }
    bool IsRejected() const { return state_->phase == State::Phase::Rejected; }
    /// The value of a resolved promise (throws std::logic_error otherwise).
    template <class U = T>
    requires(!std::is_void_v<U>) const U& Value() const {
        if (!IsResolved()) throw std::logic_error("Promise is not resolved");
        return *state_->value;
    }
    const std::exception_ptr& Error() const { return state_->error; }
    std::string ErrorText() const { return ErrorMessage(state_->error); }

    /// Runs `f` with the value once resolved. `f` may return nothing, a value or a promise; the
    /// result is a promise of that. A rejection (or an exception thrown by `f`) passes through.
    template <class F> auto Then(F f) const {
        using R = typename detail::ThenResult<F, T>::type;
        using Out = typename detail::PromiseInner<R>::type;
        Promise<Out> next;
        OnSettled([weak = Weak(), next, f = std::move(f)]() mutable {
            auto st = weak.lock();
            if (st->phase == State::Phase::Rejected) {
                next.Reject(st->error);
                return;
            }
            try {
                if constexpr (detail::IsPromise<R>::value) {
                    R inner = Invoke(f, st);
                    inner.Forward(next);
                } else if constexpr (std::is_void_v<R>) {
                    Invoke(f, st);
                    next.Resolve();
                } else {
                    next.Resolve(Invoke(f, st));
                }
            } catch (...) { next.Reject(std::current_exception()); }
        });
        return next;
    }

    /// Runs `f` with the error once rejected; the returned promise resolves after it (a value
    /// promise resolves with `f`'s result, which must then be a T).
    template <class F> Promise<T> Catch(F f) const {
        Promise<T> next;
        OnSettled([weak = Weak(), next, f = std::move(f)]() mutable {
            auto st = weak.lock();
            if (st->phase == State::Phase::Resolved) {
                if constexpr (std::is_void_v<T>) next.Resolve();
                else next.Resolve(*st->value);
                return;
            }
            try {
                if constexpr (std::is_void_v<T> || std::is_void_v<std::invoke_result_t<F, const std::exception_ptr&>>) {
                    f(st->error);
                    if constexpr (std::is_void_v<T>) next.Resolve();
                    else next.Reject(st->error);
                } else {
                    next.Resolve(f(st->error));
                }
            } catch (...) { next.Reject(std::current_exception()); }
        });
        return next;
    }

    /// Runs `f` when settled either way. The returned promise then settles like this one, or is
    /// rejected with what `f` throws (which never escapes into the settling call).
    template <class F> Promise<T> Finally(F f) const {
        Promise<T> next;
        OnSettled([weak = Weak(), next, f = std::move(f)]() mutable {
            try {
                f();
            } catch (...) {
                next.Reject(std::current_exception());
                return;
            }
            Promise(weak.lock()).Forward(next);
        });
        return next;
    }

    /// Settles `target` the same way as this promise.
    template <class U> void Forward(Promise<U> target) const {
        OnSettled([weak = Weak(), target]() mutable {
            auto st = weak.lock();
            if (st->phase == State::Phase::Rejected) target.Reject(st->error);
            else if constexpr (std::is_void_v<U>) target.Resolve();
            else target.Resolve(*st->value);
        });
    }

private:
    explicit Promise(std::shared_ptr<State> state) : state_(std::move(state)) {}
    // Continuations hold their promise's state weakly: they run only while a handle is settling
    // it or attaching to it, and a strong hold would keep an unsettled promise alive forever.
    std::weak_ptr<State> Weak() const { return state_; }
    template <class F> static decltype(auto) Invoke(F& f, const std::shared_ptr<State>& st) {
        if constexpr (std::is_void_v<T>) return f();
        else return f(*st->value);
    }
    void OnSettled(std::function<void()> fn) const {
        if (state_->phase == State::Phase::Pending) state_->continuations.push_back(std::move(fn));
        else fn();
    }
    std::shared_ptr<State> state_;
};

inline std::string ErrorMessage(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) { return e.what(); } catch (...) {
        return "unknown error";
    }
}

/// Rethrows the error held in `error` if it is an E, returning whether it was.
template <class E> bool ErrorIs(const std::exception_ptr& error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const E&) { return true; } catch (...) {
        return false;
    }
}

}  // namespace Engine
