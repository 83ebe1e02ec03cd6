#pragma once
#include <memory>

#include "services/container/MulticastEvent.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

namespace Services {
class IDataBase;
}

/// Options of the main database that hold for every slot: whether screamers (sudden frightening
/// images and sounds) are allowed. Read once, when the service is built.
class MainDatabaseOptionsProvider : public Services::IMainDatabaseOptionsService {
public:
    static constexpr const char* screamersAllowedKey = "screamersAllowed";

    MainDatabaseOptionsProvider();

    EventToken AddOnDataChanged(std::function<void(const Services::MainDatabaseOptionsData&)> listener) override {
        return onDataChanged_.Add(std::move(listener));
    }
    bool RemoveOnDataChanged(EventToken token) override { return onDataChanged_.Remove(token); }
    bool ScreamersAllowed() const override { return screamersAllowed_; }
    void SetScreamersAllowed(bool value, bool triggerChangedEvent) override;

private:
    void Reload();
    void Announce();

    std::shared_ptr<Services::IDataBase> db_;
    MulticastEvent<const Services::MainDatabaseOptionsData&> onDataChanged_;
    bool screamersAllowed_ = false;
};

}  // namespace Brem
