/*
 * Writes a text to one banner label and plays it as a tween sequence: scale up, hold, scale down.
 * The public display calls all end in Show, and the localization key version first passes through
 * the string overload. The item overload stores the item before writing its name, which lets the
 * language callback write that name again later. Awake obtains the localization service and
 * subscribes to it; OnDestroy gives the subscription back.
 */
#include "world/interactables/TreasureTextManager.hpp"

#include "engine/Transform.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/Tweens.hpp"
#include "services/container/Core.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

void TreasureTextManager::Describe(Engine::TypeBuilder<TreasureTextManager>& t) {
    t.Field("text", &TreasureTextManager::text)
        .Field("holdTime", &TreasureTextManager::holdTime)
        .Field("currentItem", &TreasureTextManager::currentItem);
}

TreasureTextManager* TreasureTextManager::Instance() {
    // The result is null when the registered manager is of another class, so callers have to test
    // it.
    return dynamic_cast<TreasureTextManager*>(Services::ITreasureTextManager::Instance());
}

void TreasureTextManager::Awake() {
    Services::SceneSingleton<Services::ITreasureTextManager>::Register(*this);
    localization_ = Core::Get<Services::ILocalizationService>();
    if (localization_) {
        Engine::Handle<TreasureTextManager> self(this);
        // The callback holds a handle, not a bare pointer, and looks the manager up at each
        // language change.
        languageToken_ = localization_->AddOnLocalizeEvent([self] {
            if (TreasureTextManager* m = self.Get()) m->SetItemText();
        });
    }
}

void TreasureTextManager::OnDestroy() {
    // A token of 0 stands for no subscription; resetting it below makes a second call harmless.
    if (localization_ && languageToken_) localization_->RemoveOnLocalizeEvent(languageToken_);
    languageToken_ = 0;
}

void TreasureTextManager::SetItemText() {
    Engine::TextLabel* label = text.Get();
    if (!label || !localization_ || currentItem == ItemTypes::None) return;
    label->SetText(localization_->GetLocalizedItem(currentItem));
}

void TreasureTextManager::DisplayMessage(ItemTypes item) {
    // Set before SetItemText, which reads this field and returns early on None.
    currentItem = item;
    SetItemText();
    Show(holdTime, 0, {});
}

void TreasureTextManager::DisplayMessage(const std::string& message, float overrideTime, float initialDelay,
                                         std::function<void()> onComplete) {
    // A message of its own is not an item name: a language change leaves it alone.
    currentItem = ItemTypes::None;
    if (Engine::TextLabel* label = text.Get()) label->SetText(message);
    // Any negative time selects holdTime, so the default -1 holds for 3 unless the field was
    // changed. An explicit 0 is kept and gives no hold.
    Show(overrideTime >= 0 ? overrideTime : holdTime, initialDelay, std::move(onComplete));
}

void TreasureTextManager::DisplayMessageByLocalizationKey(const std::string& messageKey, float overrideTime,
                                                          std::function<void()> onComplete,
                                                          const std::vector<std::string>& parameters) {
    // Without a localization service the key itself serves as the pattern, and its placeholders
    // are still filled.
    const std::string pattern = localization_ ? localization_->GetLocalizedString(messageKey) : messageKey;
    DisplayMessage(FormatPositional(pattern, parameters), overrideTime, 0, std::move(onComplete));
}

void TreasureTextManager::Show(float hold, float initialDelay, std::function<void()> onComplete) {
    Engine::TextLabel* label = text.Get();
    if (!label) {
        // With no label there is nothing to animate, so the callback runs at once, inside this
        // call, and a caller waiting for the end still continues.
        if (onComplete) onComplete();
        return;
    }
    Engine::Transform& banner = label->GetTransform();
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetTarget(this);
    if (initialDelay > 0) s.AppendInterval(initialDelay);
    // The banner pops on its own clock, also while the game is slowed or stopped.
    s.Append(Engine::Tweens::Scale(banner, 1.0f, PopInTime)
                 .SetEase(Engine::Ease::OutBack)
                 .SetTimeDomain(Engine::TimeDomain::Unscaled));
    // The hold is the delay of this second tween. With a hold of 3 the pop-out starts 3.8 s after
    // the pop-in began and ends at 4.1 s.
    s.Append(Engine::Tweens::Scale(banner, 0.0f, PopOutTime)
                 .SetEase(Engine::Ease::OutExpo)
                 .SetDelay(hold)
                 .SetTimeDomain(Engine::TimeDomain::Unscaled));
    if (onComplete) s.AppendCallback(std::move(onComplete));
}

std::string TreasureTextManager::FormatPositional(const std::string& pattern,
                                                  const std::vector<std::string>& parameters) {
    std::string out;
    // One pass from left to right; inserted parameters are not scanned again. "{0} x{1}" with
    // "Gem" and "3" gives "Gem x3", while "{2}" stays as written because there is no third
    // parameter.
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const size_t close = pattern.find('}', i + 1);
            // An empty pair "{}" has its closing brace at i + 1 and is copied as plain text.
            if (close != std::string::npos && close > i + 1) {
                const std::string digits = pattern.substr(i + 1, close - i - 1);
                // At most three digits pass, so std::stoul sees 999 at the highest and cannot
                // throw.
                if (digits.find_first_not_of("0123456789") == std::string::npos && digits.size() < 4) {
                    const size_t index = std::stoul(digits);
                    if (index < parameters.size()) {
                        out += parameters[index];
                        // The loop's own increment then steps past the closing brace.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace Brem
