#pragma once
#include <memory>
#include <type_traits>

#include "services/container/Core.hpp"

namespace Brem::Services::Bootstrapper {

class Data;

/// One step of the start-up: registers one service with the container.
class IProvider : public std::enable_shared_from_this<IProvider> {
public:
    virtual ~IProvider() = default;
    /// `data` is the edition data, empty when none could be loaded.
    virtual void Provide(const std::shared_ptr<Data>& data) = 0;
};

/// A step that registers TInterface under the default id with a creation function that asks the
/// step for the implementation on the first lookup. The step is kept alive by its registration.
/// Steps are made with std::make_shared.
template <class TInterface> class BremProvider : public IProvider {
public:
    void Provide(const std::shared_ptr<Data>& data) override {
        auto self = std::static_pointer_cast<BremProvider>(shared_from_this());
        Core::Provide<TInterface>([self, data]() { return self->GetInstance(data); });
    }

    virtual std::shared_ptr<TInterface> GetInstance(const std::shared_ptr<Data>& data) = 0;
};

/// Registers TInterface, built as a new TImplementation.
template <class TInterface, class TImplementation> class BremProviderInterface : public BremProvider<TInterface> {
    static_assert(std::is_base_of_v<TInterface, TImplementation>, "the implementation must implement the interface");

public:
    std::shared_ptr<TInterface> GetInstance(const std::shared_ptr<Data>&) override {
        return std::make_shared<TImplementation>();
    }
};

/// Registers a class under its own type, built with its constructor without arguments.
template <class TClass> class BremProviderClass : public BremProvider<TClass> {
public:
    std::shared_ptr<TClass> GetInstance(const std::shared_ptr<Data>&) override { return std::make_shared<TClass>(); }
};

/// Registers a class under its own type, answered with an object made beforehand.
template <class TClass> class BremProviderClassInstanced : public BremProvider<TClass> {
public:
    explicit BremProviderClassInstanced(std::shared_ptr<TClass> instance) : instance_(std::move(instance)) {}
    std::shared_ptr<TClass> GetInstance(const std::shared_ptr<Data>&) override { return instance_; }

private:
    std::shared_ptr<TClass> instance_;
};

/// The edition data that a step reads; a step of a start-up that found no edition data fails
/// here, on the first lookup of its service.
const Data& RequireData(const std::shared_ptr<Data>& data);

}  // namespace Brem::Services::Bootstrapper
