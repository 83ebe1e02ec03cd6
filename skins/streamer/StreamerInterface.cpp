/*
 * Connects interface pieces to the streamer service and the options. The layout switcher sets its
 * position when it starts and then follows switch events, while the requirement tests the same two
 * conditions whenever it is asked. Emote pictures travel through the service: the catcher stores
 * them there and each emote label reads them on waking, so the catcher has to wake first for a
 * label to get its pictures. The raffle controller makes itself reachable through a single shared
 * handle.
 */
#include "skins/streamer/StreamerInterface.hpp"

#include "engine/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void StreamerModeUISwitcher::Describe(Engine::TypeBuilder<StreamerModeUISwitcher>& t) {
    t.Field("normalModePosition", &StreamerModeUISwitcher::normalModePosition)
        .Field("streamerModePosition", &StreamerModeUISwitcher::streamerModePosition)
        .Field("normalModeRect", &StreamerModeUISwitcher::normalModeRect)
        .Field("streamerModeRect", &StreamerModeUISwitcher::streamerModeRect);
}

void StreamerModeUISwitcher::Awake() {
    Services::Events::Subscribe<Services::E_SwitchStreamerUI>(
        &Owner(), [this](const Services::E_SwitchStreamerUI& e) { SwitchToStreamerMode(e.active); });
}

void StreamerModeUISwitcher::Start() {
    // Both the option and the service's enabled state are needed here, whereas a later switch
    // event is obeyed as it comes, without asking either again.
    const bool streamer = Core::Get<Services::IOptionsService>()->TwitchSwitchUI() &&
                          Core::Get<Services::IStreamerService>()->enabled();
    SwitchToStreamerMode(streamer);
}

void StreamerModeUISwitcher::SwitchToStreamerMode(bool enabled) {
    Engine::RectTransform* rect = GetComponent<Engine::RectTransform>();
    // Without a rect transform there is nothing to lay out, and the call does nothing.
    if (!rect) return;
    rect->SetAnchoredPosition(enabled ? streamerModePosition : normalModePosition);
    rect->SetSizeDelta(enabled ? streamerModeRect : normalModeRect);
}

// The reverse of SwitchToStreamerMode: reads the current layout into the fields that a later
// switch applies. Without a rect transform the stored values stay as they were.
void StreamerModeUISwitcher::SetStreamerModePosition() {
    if (Engine::RectTransform* rect = GetComponent<Engine::RectTransform>()) {
        streamerModePosition = rect->AnchoredPosition();
        streamerModeRect = rect->SizeDelta();
    }
}

void StreamerModeUISwitcher::SetNormalPosition() {
    if (Engine::RectTransform* rect = GetComponent<Engine::RectTransform>()) {
        normalModePosition = rect->AnchoredPosition();
        normalModeRect = rect->SizeDelta();
    }
}

bool StreammerModeRequirement::CheckRequirement() {
    return Core::Get<Services::IOptionsService>()->TwitchSwitchUI() &&
           Core::Get<Services::IStreamerService>()->enabled();
}

void EmoteSpriteAssetCatcher::Awake() { Core::Get<Services::IStreamerService>()->SetSpriteAsset(emoteSpriteAssetBase); }

void TwitchEmoteText::Awake() {
    // Overriding hides the label's own wake-up, so it is called explicitly, before the emote
    // pictures are taken.
    Engine::TextLabel::Awake();
    spriteAsset = Core::Get<Services::IStreamerService>()->SpriteAsset();
}

// The base is built before msg_ exists, so it starts with an empty text. The real one is set in
// the body, from msg_ and not from msg, which has been moved from by then.
LinearCalulatedTimeReadingChatDataWithEmotes::LinearCalulatedTimeReadingChatDataWithEmotes(
    Engine::SceneObject* requester, Services::StreamChatMessage msg, float minDisplayTime, float readingTimeFactor,
    bool hideAutomatically, ChatImportances importance)
    : LinearCalulatedTimeReadingChatData(requester, "", minDisplayTime, readingTimeFactor, hideAutomatically,
                                         importance),
      msg_(std::move(msg)) {
    SetMessage(msg_.message);
}

namespace {
Engine::Handle<TwitchRaffleController>& RaffleInstance() {
    // A local static, created on first use, so it does not depend on the order in which globals
    // are initialised.
    static Engine::Handle<TwitchRaffleController> instance;
    return instance;
}
}  // namespace

TwitchRaffleController* TwitchRaffleController::instance() { return RaffleInstance().Get(); }

void TwitchRaffleController::Describe(Engine::TypeBuilder<TwitchRaffleController>& t) {
    t.Field("participantsCanvas", &TwitchRaffleController::participantsCanvas)
        .Field("participantsText", &TwitchRaffleController::participantsText)
        .Field("narrationText", &TwitchRaffleController::narrationText)
        .Field("joinedParticipants", &TwitchRaffleController::joinedParticipants)
        .Field("deactivatedOnDisabled", &TwitchRaffleController::deactivatedOnDisabled)
        .Field("debugJoinByTyping", &TwitchRaffleController::debugJoinByTyping);
}

// The latest controller to wake replaces an earlier one as the shared instance.
void TwitchRaffleController::Awake() { RaffleInstance() = Engine::Handle<TwitchRaffleController>(this); }

void TwitchRaffleController::OnDestroy() {
    // Cleared only by the controller it points to. If B woke after A, destroying A leaves B
    // registered.
    if (RaffleInstance().Get() == this) RaffleInstance() = {};
}

}  // namespace Brem
