/*
 * Writes the level timer's current time to a label on every Update. Init requires the active time
 * manager to be a TimeManagerWithTimer and otherwise asks the world to destroy the owning object.
 */
#include "kit/hud/UITimer.hpp"

#include <cmath>

#include "engine/Console.hpp"
#include "engine/World.hpp"
#include "engine/text/TextLabel.hpp"
#include "kit/hud/HudFormat.hpp"
#include "kit/level/TimeManagerWithTimer.hpp"

namespace Stridekit::Extras {

void UITimer::Init() {
    if (!counterText) counterText = GetComponent<Engine::TextLabel>();
    timer = dynamic_cast<TimeManagerWithTimer*>(TimeManager::Instance());
    if (!timer) {
        Engine::Console::Warning("UITimer cannot work unless the Manager is a TimeManagerWithTimer. Destroying.");
        GetWorld().Destroy(&Owner());
    }
}

void UITimer::UpdateText() {
    TimeManagerWithTimer* clock = timer.Get();
    Engine::TextLabel* text = counterText.Get();
    if (!clock || !text) return;
    const float left = clock->CurrentTime();
    // Rounding up turns 4.2 into 5, so a positive time never shows as 0.
    if (convertTimeToInt) text->SetText(FormatWithOneArgument(formatString, static_cast<int>(std::ceil(left))));
    else text->SetText(FormatWithOneArgument(formatString, left));
}

}  // namespace Stridekit::Extras
