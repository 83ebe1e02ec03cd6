#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "services/container/ContainerErrors.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/container/TypeName.hpp"

namespace Brem {

/// The service type a registration is keyed by (the interface type, or a class type).
using ServiceType = const TypeName&;

/// An object held or made by the container, with the type it was registered as.
class ServiceObject {
public:
    ServiceObject() = default;
    template <class T> ServiceObject(std::shared_ptr<T> object)  // NOLINT: converting on purpose
        : object_(std::move(object)), type_(&TypeOf<T>()) {}

    explicit operator bool() const { return object_ != nullptr; }
    /// The type the object was made as (nullptr for no object made by a typed function).
    const TypeName* Type() const { return type_; }

    /// The object as a T; empty for no object; ServiceCastError for an object of another type.
    template <class T> std::shared_ptr<T> As() const {
        if (!object_) return nullptr;
        if (type_ != &TypeOf<T>())
            throw ServiceCastError("Unable to cast object of type '" + type_->FullName() + "' to type '" +
                                   TypeOf<T>().FullName() + "'.");
        return std::static_pointer_cast<T>(object_);
    }

private:
    std::shared_ptr<void> object_;
    const TypeName* type_ = nullptr;
};

/// Called with the service type and the id of a registration.
using ContainerClassEvent = MulticastEvent<ServiceType, std::string_view>;

/// The registry of services. For each key (service type, id) it holds either a creation function,
/// whose object is built on the first lookup and then kept (a lazily built single instance), or
/// a factory, called on every lookup. Main thread only.
class Container {
public:
    using CreationFunction = std::function<ServiceObject()>;

    static constexpr std::string_view DEFAULT_ID = "base";

    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    ContainerClassEvent OnClassProvided;
    ContainerClassEvent OnFactoryProvided;
    ContainerClassEvent OnClassReplaced;
    ContainerClassEvent OnFactoryReplaced;

    void Provide(ServiceType type, std::string_view id, CreationFunction function);
    void ProvideFactory(ServiceType type, std::string_view id, CreationFunction function);

    /// The object of the key (see the lookup rules in Container.cpp). Never empty: a missing
    /// service throws ServiceMissingError outside the first scene and NullReferenceError in it.
    ServiceObject Get(ServiceType type, std::string_view id);

    template <class T> void Provide(std::string_view id, std::function<std::shared_ptr<T>()> function) {
        Provide(TypeOf<T>(), id, Wrap<T>(std::move(function)));
    }
    template <class T> void ProvideFactory(std::string_view id, std::function<std::shared_ptr<T>()> function) {
        ProvideFactory(TypeOf<T>(), id, Wrap<T>(std::move(function)));
    }
    template <class T> std::shared_ptr<T> Get(std::string_view id) { return Get(TypeOf<T>(), id).template As<T>(); }

    bool CheckDuplicatedClass(ServiceType type, std::string_view id) const;
    void SetClassConstructor(ServiceType type, std::string_view id, CreationFunction function);
    void RemoveClassConstructor(ServiceType type, std::string_view id);
    void SetClassFactory(ServiceType type, std::string_view id, CreationFunction function);
    void RemoveClassFactory(ServiceType type, std::string_view id);

    /// Whether the key holds a built object (tests and diagnostics).
    bool IsBuilt(ServiceType type, std::string_view id) const;
    /// Keys with a creation function or a factory.
    size_t RegistrationCount() const;
    /// Keys with a built object.
    size_t BuiltCount() const;
    /// Whether the missing-service fall-back has asked for the first scene.
    bool LoadingFirstScene() const { return loadingFirstScene_; }

private:
    struct IdHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V> using ById = std::unordered_map<std::string, V, IdHash, std::equal_to<>>;
    template <class V> using ByType = std::unordered_map<const TypeName*, ById<V>>;

    template <class T> static CreationFunction Wrap(std::function<std::shared_ptr<T>()> function) {
        if (!function) return {};
        return [fn = std::move(function)]() -> ServiceObject { return ServiceObject(fn()); };
    }

    ServiceObject Missing(ServiceType type, std::string_view id);

    ByType<CreationFunction> classConstructors_;
    ByType<CreationFunction> classFactories_;
    ByType<ServiceObject> instanceContainer_;
    // Keys whose creation function is running: a service that looks itself up again in its own
    // construction is a cycle, reported as a creation error instead of recursing without end.
    std::vector<std::pair<const TypeName*, std::string>> building_;
    bool loadingFirstScene_ = false;
};

}  // namespace Brem
