#pragma once
#include <memory>
#include <string>
#include <vector>

#include "run/optional/OptionalProgressionSet.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/ISaveSlotService.hpp"

namespace Brem {

/// The secondary goals of the current slot (see IOptionalProgressionService), over every
/// OptionalProgressionSet asset of the content, in the order the resources load them.
///
/// The sets are initialized again on every slot change, after the progression service has
/// reloaded the new slot (it is looked up before this service listens). An id that an earlier
/// set already holds is reported when the service is built and left out of the later set, so
/// that it is counted once. With no set at all, a slot is worth 0.
class OptionalProgressionProvider : public Services::IOptionalProgressionService {
public:
    OptionalProgressionProvider();
    ~OptionalProgressionProvider() override;
    OptionalProgressionProvider(const OptionalProgressionProvider&) = delete;
    OptionalProgressionProvider& operator=(const OptionalProgressionProvider&) = delete;

    EventToken AddOnOptionalProgressionUnlocked(std::function<void(const std::string&)> listener) override {
        return OnOptionalProgressionUnlocked.Add(std::move(listener));
    }
    bool RemoveOnOptionalProgressionUnlocked(EventToken token) override {
        return OnOptionalProgressionUnlocked.Remove(token);
    }
    int ProgressValue() const override;
    void ProgressionValueFromSlot(int slot, std::function<void(int)> callback) override;
    bool IsUnlocked(const std::string& id) const override;
    void Unlock(const std::string& id) override;

    const std::vector<std::shared_ptr<OptionalProgressionSet>>& Sets() const { return data_; }

private:
    void InitSets();
    void DropRepeatedIds();

    MulticastEvent<const std::string&> OnOptionalProgressionUnlocked;
    std::vector<std::shared_ptr<OptionalProgressionSet>> data_;
    std::shared_ptr<Services::IProgressionService> progression_;
    std::shared_ptr<Services::ISaveSlotService> slots_;
    EventToken slotChange_ = 0;
};

}  // namespace Brem
