/*
 * Wraps a value or an exception in a promise that is settled from the start, for callers with
 * nothing to wait for.
 */
#pragma once
#include <exception>
#include <utility>

#include "engine/Promise.hpp"

namespace Brem::Services {

/// Promises made already settled.
class PromiseUtils {
public:
    static Engine::Promise<void> CreateDummyPromise() { return Engine::Promise<void>::Resolved(); }
    template <class T> static Engine::Promise<T> CreateDummyPromise(T resolveReturn) {
        return Engine::Promise<T>::Resolved(std::move(resolveReturn));
    }
    static Engine::Promise<void> CreateDummyPromiseRejected(std::exception_ptr e) {
        return Engine::Promise<void>::Rejected(std::move(e));
    }
    // T has to be spelled out, as the exception gives nothing to deduce it from; without it the
    // void form is chosen.
    template <class T> static Engine::Promise<T> CreateDummyPromiseRejected(std::exception_ptr e) {
        return Engine::Promise<T>::Rejected(std::move(e));
    }
};

}  // namespace Brem::Services
