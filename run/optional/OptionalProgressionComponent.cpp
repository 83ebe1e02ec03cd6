/*
 * Lets a button click, a hit or a direct call end in the same Unlock, which logs the id and hands
 * it to the optional progression service.
 */
#include "run/optional/OptionalProgressionComponent.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "run/items/Damage.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

void OptionalProgressionComponent::Unlock() {
    Core::Log()->Info("Unlocking " + id);
    Core::Get<Services::IOptionalProgressionService>()->Unlock(id);
}

void OnButtonClickedProgression::Awake() {
    Engine::Button* button = GetComponent<Engine::Button>();
    if (!button) {
        Engine::Console::Error(Owner().Name() + ": OnButtonClickedProgression needs a Button on its object");
        return;
    }
    // Held as a handle so that OnDestroy can tell whether the button still exists; after the early
    // return above it stays empty and nothing is removed.
    button_ = button;
    listener_ = button->onClick.AddListener([this] { Unlock(); });
}

void OnButtonClickedProgression::OnDestroy() {
    if (Engine::Button* button = button_.Get()) button->onClick.RemoveListener(listener_);
    button_ = {};
}

void OnDamagedProgression::OnDamage(const Damage& damage) {
    Engine::Console::Info(EnumUtils<ItemTypes>::ToString(damage.item));
    // With `withItem` set and `item` Sword, a Shotgun hit is logged but unlocks nothing.
    if (!withItem || damage.item == item) Unlock();
}

}  // namespace Brem
