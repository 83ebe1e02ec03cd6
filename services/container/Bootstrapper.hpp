#pragma once
#include <memory>
#include <vector>

#include "services/container/BremProvider.hpp"
#include "services/container/Data.hpp"

namespace Brem::Services::Bootstrapper {

/// The start-up's ordered list of registration steps over the chosen edition data.
class Bootstrapper {
public:
    explicit Bootstrapper(std::shared_ptr<Data> data) : data_(std::move(data)) {}

    /// Appends a step; returns itself so that calls chain.
    Bootstrapper& Add(std::shared_ptr<IProvider> provider);
    /// Calls Provide on every step in the order added. An error from a step stops the loop and
    /// reaches the caller.
    void Init();

    const std::shared_ptr<Data>& GetData() const { return data_; }
    const std::vector<std::shared_ptr<IProvider>>& Providers() const { return providers_; }

private:
    std::shared_ptr<Data> data_;
    std::vector<std::shared_ptr<IProvider>> providers_;
};

/// A step that registers nothing (the platform services of editions that need none).
class AndroidServicesProvider : public IProvider {
public:
    void Provide(const std::shared_ptr<Data>&) override {}
};

}  // namespace Brem::Services::Bootstrapper
