/*
 * Keeps the current slot's text speed in memory, reading it through Reload and writing it through
 * SetTextSpeedScale. Both end in Announce, which passes listeners the value held in the field.
 */
#include "menus/options/SlotOptionsProvider.hpp"

#include "services/container/Core.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

SlotOptionsProvider::SlotOptionsProvider() : slots_(Core::Get<Services::ISaveSlotService>()) {
    if (slots_) slotChange_ = slots_->AddOnSlotChange([this] { Reload(); });
    Reload();
}

SlotOptionsProvider::~SlotOptionsProvider() {
    // The slot listener captures this, so it must not outlive the provider.
    if (slots_) slots_->RemoveOnSlotChange(slotChange_);
}

void SlotOptionsProvider::Reload() {
    if (slots_) {
        slots_->Load<float>(slots_->CurrentSlot(), textSpeedScaleKey, kDefaultTextSpeedScale)
            .Then([this](float speed) { textSpeedScale_ = speed; })
            .Catch([](const std::exception_ptr& error) {
                if (auto log = Core::Log())
                    log->Error("The text speed of the slot cannot be read: {0}", Engine::ErrorMessage(error));
            });
    }
    Announce();
}

// With triggerChangedEvent false the value is still kept and saved, but listeners are not told.
void SlotOptionsProvider::SetTextSpeedScale(float speed, bool triggerChangedEvent) {
    textSpeedScale_ = speed;
    if (slots_) slots_->Save<float>(slots_->CurrentSlot(), textSpeedScaleKey, speed);
    if (triggerChangedEvent) Announce();
}

void SlotOptionsProvider::Announce() {
    // During construction nobody can have subscribed yet, so the first Reload raises nothing.
    if (onDataChanged_.HasHandlers()) onDataChanged_.Invoke(Services::SlotOptionsData{textSpeedScale_});
}

}  // namespace Brem
