#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "services/container/Container.hpp"

namespace Brem {

namespace Services {
class ILogService;
}

/// Typed forms of the container with the default id.
class ContainerExtensions {
public:
    static constexpr std::string_view DEFAULT_ID = Container::DEFAULT_ID;

    template <class T> static std::shared_ptr<T> Get(Container& container) { return container.Get<T>(DEFAULT_ID); }
    template <class T> static void Provide(Container& container, std::function<std::shared_ptr<T>()> function) {
        container.Provide<T>(DEFAULT_ID, std::move(function));
    }
    template <class T> static void ProvideFactory(Container& container, std::function<std::shared_ptr<T>()> function) {
        container.ProvideFactory<T>(DEFAULT_ID, std::move(function));
    }
};

/// The one access point to the services.
///
/// Every lookup follows one rule: `Get<T>()` returns the service, never an empty pointer. A
/// service that is not there throws (ServiceMissingError outside the first scene, after the
/// warning and the reload of the first scene; NullReferenceError in it), so a caller inside an
/// engine callback is stopped there and reported by the engine instead of using nothing.
class Core {
public:
    static Brem::Container& Container();

    template <class T> static std::shared_ptr<T> Get() { return ContainerExtensions::Get<T>(Container()); }
    template <class T> static std::shared_ptr<T> Get(std::string_view id) { return Container().Get<T>(id); }
    template <class T> static void Provide(std::function<std::shared_ptr<T>()> function) {
        ContainerExtensions::Provide<T>(Container(), std::move(function));
    }
    template <class T> static void Provide(std::string_view id, std::function<std::shared_ptr<T>()> function) {
        Container().Provide<T>(id, std::move(function));
    }
    template <class T> static void ProvideFactory(std::function<std::shared_ptr<T>()> function) {
        ContainerExtensions::ProvideFactory<T>(Container(), std::move(function));
    }
    template <class T> static void ProvideFactory(std::string_view id, std::function<std::shared_ptr<T>()> function) {
        Container().ProvideFactory<T>(id, std::move(function));
    }

    /// The log service.
    static std::shared_ptr<Services::ILogService> Log();

    /// Starts over with an empty container (tests; the game never calls it). Objects handed out
    /// before live on with their holders.
    static void Reset();
};

}  // namespace Brem
