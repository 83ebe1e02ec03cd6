/*
 * Turns the hero's entering and leaving of a trigger into show and hide requests to ChatManager.
 * Entering checks the conditions and calls DisplayDialog, which builds the message on first use;
 * leaving passes that same cached message back to be hidden. `visible` links the two events, and
 * `numberOfPlays` enforces `playOnce`.
 */
#include "presentation/balloons/DisplayChat.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/balloons/ChatData.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "presentation/narration/GameplayLinks.hpp"

namespace Brem {

namespace {
// A playOnce balloon without its own time stays a second plus this long per character.
constexpr float kMinDisplayTime = 1;
constexpr float kReadingTimeFactor = 0.15f;
}  // namespace

void DisplayChat::Describe(Engine::TypeBuilder<DisplayChat>& t) {
    t.Field("textToDisplay", &DisplayChat::textToDisplay)
        .Field("localizedString", &DisplayChat::localizedString)
        .Field("visible", &DisplayChat::visible)
        .Field("audioSource", &DisplayChat::audioSource)
        .Field("speaker", &DisplayChat::speaker)
        .Field("chatRequirements", &DisplayChat::chatRequirements)
        .Field("isKeyPrefix", &DisplayChat::isKeyPrefix)
        .Field("playOnce", &DisplayChat::playOnce)
        .Field("overridePlayOnceTime", &DisplayChat::overridePlayOnceTime)
        .Field("useString", &DisplayChat::useString)
        .Field("onLocalizationChange", &DisplayChat::onLocalizationChange)
        .Field("numberOfPlays", &DisplayChat::numberOfPlays);
}

Engine::SceneObject* DisplayChat::GetRequester() const {
    if (Engine::SceneObject* who = speaker.Get()) return who;
    return &Owner();
}

std::string DisplayChat::GetString() {
    if (useString) return textToDisplay;
    // The prefix marks the text as a localization term rather than words to show as they are.
    return std::string(ChatData::KeyPrefix) + localizedString;
}

// The kind of message is fixed at the first call, so later changes to `playOnce`, its time or the
// speaker have no effect until ForgetChatData. Without an own time, a `playOnce` message of 20
// characters gets 1 + 20 * 0.15 = 4 s.
std::shared_ptr<ChatData> DisplayChat::GetChatData() {
    if (chatData_) return chatData_;
    if (playOnce && overridePlayOnceTime > 0)
        chatData_ = std::make_shared<TimedChatData>(GetRequester(), overridePlayOnceTime, GetString(), false);
    else if (playOnce)
        chatData_ = std::make_shared<LinearCalulatedTimeReadingChatData>(
            GetRequester(), GetString(), kMinDisplayTime, kReadingTimeFactor, false, ChatImportances::Undefined);
    else chatData_ = std::make_shared<WithoutTimeReadingChatData>(GetRequester(), GetString(), false);
    // ChatManager may hold the message longer than this component lives, so the callback goes
    // through a handle and not `this`.
    Engine::Handle<DisplayChat> self(this);
    chatData_->onLocalizeEvent = [self] {
        if (DisplayChat* chat = self.Get()) chat->onLocalizationChange.Invoke();
    };
    return chatData_;
}

bool DisplayChat::FullfillsRequirements() {
    return TriggerRequirementUtils::AllRestrictionsSatisfied(chatRequirements);
}

void DisplayChat::DisplayDialog() {
    // The flag and the count change with the request, whether or not the balloon accepts the
    // message.
    visible = true;
    ++numberOfPlays;
    ChatManager::DisplayMessage(GetChatData());
    if (Engine::AudioSource* sound = audioSource.Get()) sound->Play();
}

void DisplayChat::HideMessage() {
    // Nothing was built, so there is nothing to hide; messages ranked above NPC are left up.
    if (!chatData_ || chatData_->importance > ChatImportances::NPC) return;
    ChatManager::HideMessage(chatData_);
}

void DisplayChat::RefreshChatDataString() {
    if (chatData_) chatData_->SetMessage(GetString());
}

void DisplayChat::SetTextToDisplay(std::string text) {
    // The text must be stored first, since the refresh reads it back through GetString. A message
    // not yet built picks it up when it is.
    textToDisplay = std::move(text);
    RefreshChatDataString();
}

void DisplayChat::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!GameplayLinks::IsHero(other.Owner())) return;
    // `visible` keeps a second hero collider from starting the dialog again while the first is
    // inside.
    if (!ChatManager::Enabled() || visible || !FullfillsRequirements()) return;
    if (playOnce && numberOfPlays > 0) return;
    DisplayDialog();
}

void DisplayChat::OnTriggerExit2D(Engine::Collider2D& other) {
    // A volume that did not start its dialog, for example because a requirement failed, sends no
    // hide request.
    if (!GameplayLinks::IsHero(other.Owner()) || !visible) return;
    visible = false;
    HideMessage();
}

// Asks for the hide here too, so that it does not depend on the hero leaving the volume.
void DisplayChat::OnDisable() { HideMessage(); }

void DisplayChat::OnDestroy() { HideMessage(); }

}  // namespace Brem
