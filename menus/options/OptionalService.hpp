#pragma once
#include <memory>

#include "services/container/Core.hpp"

namespace Brem {

/// The service when the start-up registered one, else none (and no missing-service handling):
/// for the menu's widgets, which also stand in reduced set-ups (a tool, a test of one row) and
/// leave alone what a service they lack would own.
template <class T> std::shared_ptr<T> OptionalService() {
    if (!Core::Container().CheckDuplicatedClass(TypeOf<T>(), Container::DEFAULT_ID)) return nullptr;
    return Core::Get<T>();
}

}  // namespace Brem
