/*
 * Drives one ending screen from the opening transition to the return to the title. Start fills the
 * labels and subscribes to language and pause changes, while Update reveals the text by elapsed
 * time and then waits for input. The pause callbacks switch the component off and on, which halts
 * Update and its input lock. The subscriptions live until OnDestroy gives their tokens back.
 */
#include "proto/endings/EndingManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/text/Utf16.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PrototypeServices.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Proto {

namespace {
std::string Fill(std::string pattern, const std::string& marker, const std::string& value) {
    // The search resumes behind the inserted value, so a value that itself contains the marker
    // cannot make the loop run forever.
    for (size_t at = pattern.find(marker); at != std::string::npos; at = pattern.find(marker, at + value.size()))
        pattern.replace(at, marker.size(), value);
    return pattern;
}
}  // namespace

void EndingManager::Describe(Engine::TypeBuilder<EndingManager>& t) {
    t.Field("localizedEndingText", &EndingManager::localizedEndingText)
        .Field("localizedProgressionText", &EndingManager::localizedProgressionText)
        .Field("endingIndex", &EndingManager::endingIndex)
        .Field("text", &EndingManager::text)
        .Field("progressionText", &EndingManager::progressionText)
        .Field("maxCount", &EndingManager::maxCount)
        .Field("textSpeed", &EndingManager::textSpeed);
}

void EndingManager::Awake() { loadedAt_ = Engine::Time::TimeSinceStart(); }

void EndingManager::Start() {
    // The loop exists to take the first enabled transition; the break keeps others from playing as
    // well.
    for (Engine::ScreenTransition* t : GetWorld().Enabled<Engine::ScreenTransition>()) {
        t->PlayEnter();
        break;
    }
    RefreshTexts();
    // The services may call back after this component is gone, so the callbacks hold a handle and
    // look it up on each call.
    const Engine::Handle<EndingManager> self(this);
    localization_ = Brem::Core::Get<Brem::Services::ILocalizationService>();
    localize_ = localization_->AddOnLocalizeEvent([self] {
        if (EndingManager* me = self.Get()) me->RefreshTexts();
    });
    proto_ = Brem::Core::Get<Brem::Services::IPrototypeService>();
    // The lock before input counts does not run on while the pause popup is open.
    pause_ = proto_->AddOnPause([self] {
        if (EndingManager* me = self.Get()) me->SetEnabled(false);
    });
    unpause_ = proto_->AddOnUnpause([self] {
        if (EndingManager* me = self.Get()) me->SetEnabled(true);
    });
}

void EndingManager::OnDestroy() {
    // A zero token means no subscription was made, as when the component is destroyed before its
    // Start.
    if (localization_ && localize_) localization_->RemoveOnLocalizeEvent(localize_);
    if (proto_ && pause_) proto_->RemoveOnPause(pause_);
    if (proto_ && unpause_) proto_->RemoveOnUnpause(unpause_);
}

void EndingManager::RefreshTexts() {
    // This method is public and may run before Start has fetched the service.
    if (!localization_) localization_ = Brem::Core::Get<Brem::Services::ILocalizationService>();
    Brem::Services::ILocalizationService* localization = localization_.get();
    const std::string ending = localization->GetLocalizedString(localizedEndingText);
    if (Engine::TextLabel* t = text.Get()) t->SetText(ending);
    if (Engine::TextLabel* p = progressionText.Get()) {
        std::string progression = localization->GetLocalizedString(localizedProgressionText);
        // With endingIndex 3, a pattern of "{0}/{1}" becomes "3/{1}" and then "3/8".
        progression = Fill(Fill(progression, "{0}", std::to_string(endingIndex)), "{1}", std::to_string(totalEndingCount));
        p->SetText(progression);
    }
    // Update caps the visible characters at this length, so it has to follow each change of
    // language.
    textLenght = Engine::Utf16Length(ending);
}

void EndingManager::Update() {
    const double seconds = Engine::Time::TimeSinceStart() - loadedAt_;
    // At 15 characters a second, 0.5 s gives 7.5, rounded up to 8; the clamp stops the count at
    // the end of the text.
    currentIndex = std::clamp(static_cast<int>(std::ceil(seconds * textSpeed)), 0, textLenght);
    if (Engine::TextLabel* t = text.Get()) t->maxVisibleCharacters = currentIndex;
    // The frame that takes the counter past the limit still returns, so input is first read one
    // update later.
    if (counter <= maxCount) {
        counter += Engine::Time::DeltaTime();
        return;
    }
    if (leaving_ || !Brem::Core::Get<Brem::Services::IInputService>()->AnyDown()) return;
    // Set before the request, so further input while the title loads does not ask for it again.
    leaving_ = true;
    Brem::Core::Get<Brem::Services::ISceneService>()->GoToTitle();
}

}  // namespace Proto
