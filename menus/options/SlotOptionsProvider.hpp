#pragma once
#include <memory>
#include <string>

#include "services/container/MulticastEvent.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

namespace Services {
class ISaveSlotService;
}

/// The options of the current save slot: the narration text-speed factor, read from the slot
/// when the service is built and on every slot change, and announced each time.
class SlotOptionsProvider : public Services::ISlotOptionsService {
public:
    static constexpr const char* textSpeedScaleKey = "textSpeedScale";
    /// What a slot without a stored factor reads.
    static constexpr float kDefaultTextSpeedScale = 1.2f;

    SlotOptionsProvider();
    ~SlotOptionsProvider() override;
    SlotOptionsProvider(const SlotOptionsProvider&) = delete;
    SlotOptionsProvider& operator=(const SlotOptionsProvider&) = delete;

    EventToken AddOnDataChanged(std::function<void(const Services::SlotOptionsData&)> listener) override {
        return onDataChanged_.Add(std::move(listener));
    }
    bool RemoveOnDataChanged(EventToken token) override { return onDataChanged_.Remove(token); }
    float TextSpeedScale() const override { return textSpeedScale_; }
    void SetTextSpeedScale(float speed, bool triggerChangedEvent) override;

private:
    void Reload();
    void Announce();

    std::shared_ptr<Services::ISaveSlotService> slots_;
    EventToken slotChange_ = 0;
    MulticastEvent<const Services::SlotOptionsData&> onDataChanged_;
    // A load the database rejects leaves this as it was, so before the first load it is the
    // value of a slot that stores none rather than 0 (narrations would never type out).
    float textSpeedScale_ = kDefaultTextSpeedScale;
};

}  // namespace Brem
