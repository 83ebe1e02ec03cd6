/*
 * Gathers the start-up's steps with Add, then Init hands each one the same edition data, which may
 * be null until a step asks for it through RequireData.
 */
#include "services/container/Bootstrapper.hpp"

#include <stdexcept>

namespace Brem::Services::Bootstrapper {

Bootstrapper& Bootstrapper::Add(std::shared_ptr<IProvider> provider) {
    // Refused here because Init calls through every pointer without a check.
    if (!provider) throw std::invalid_argument("Bootstrapper::Add was given no provider");
    providers_.push_back(std::move(provider));
    return *this;
}

void Bootstrapper::Init() {
    for (const auto& provider : providers_) provider->Provide(data_);
}

const Data& RequireData(const std::shared_ptr<Data>& data) {
    if (!data) throw NullReferenceError("No edition data was loaded at start-up");
    return *data;
}

}  // namespace Brem::Services::Bootstrapper
