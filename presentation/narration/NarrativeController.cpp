/*
 * Runs the narration box: a request is shown, typed out, held for a while and then either vanished
 * or left with its options. Requests arrive as events and go to Narrate, which sets up header,
 * footer and surroundings and starts one routine for the timed part. The current request is kept
 * so that a vanish can undo what that request changed in the scene. Typing speed follows the slot
 * options through a listener. Awake must run first, since it fetches the services and creates the
 * text writer.
 */
#include "presentation/narration/NarrativeController.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/localization/Localization.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UIImage.hpp"
#include "presentation/narration/FooterController.hpp"
#include "presentation/narration/GameplayLinks.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/FTUXComponent.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/IEventService.hpp"

namespace Brem {

using Services::E_Narrate;
using Services::NarrationBehaviour;

void NarrativeController::Describe(Engine::TypeBuilder<NarrativeController>& t) {
    t.Field("OnEndVanishing", &NarrativeController::OnEndVanishing)
        .Field("OnStartVanishing", &NarrativeController::OnStartVanishing)
        .Field("OnEndDisplaying", &NarrativeController::OnEndDisplaying)
        .Field("OnEndNarrating", &NarrativeController::OnEndNarrating)
        .Field("skippableNarration", &NarrativeController::skippableNarration)
        .Field("stayTime", &NarrativeController::stayTime)
        .Field("textSpeed", &NarrativeController::textSpeed)
        .Field("inputSpeedFactor", &NarrativeController::inputSpeedFactor)
        .Field("header", &NarrativeController::header)
        .Field("narrativeText", &NarrativeController::narrativeText)
        .Field("footer", &NarrativeController::footer)
        .Field("background", &NarrativeController::background)
        .Field("charWroteRules", &NarrativeController::charWroteRules)
        .Field("startDelay", &NarrativeController::startDelay)
        .Field("endDelay", &NarrativeController::endDelay)
        .Field("moveAnimation", &NarrativeController::moveAnimation)
        .Field("FTUX", &NarrativeController::FTUX);
}

// Covers a controller that goes away without OnDestroy. After OnDestroy the token is 0, so the
// listener is not removed a second time.
NarrativeController::~NarrativeController() {
    if (slotOptions_ && slotToken_) slotOptions_->RemoveOnDataChanged(slotToken_);
}

void NarrativeController::Awake() {
    if (!moveAnimation) moveAnimation = GetComponent<Engine::TweenAnimation>();
    if (!FTUX) FTUX = GetComponent<Services::FTUXComponent>();
    if (Engine::UIImage* image = background.Get()) {
        // The alpha set in the scene is remembered as the target of the fade in, and the box
        // starts out transparent.
        backgroundAlpha_ = image->Alpha();
        image->SetAlpha(0);
    }
    events_ = Core::Get<Services::IEventService>();
    input_ = Core::Get<Services::IInputService>();
    slotOptions_ = Core::Get<Services::ISlotOptionsService>();
    // The writer's speed is the box's own speed times the player's scale: 20 with a scale of 1.5
    // gives 30. Refresh uses the same product when the options change.
    textWriter_ = std::make_unique<TextWriter>(narrativeText.Get(), charWroteRules,
                                               textSpeed * slotOptions_->TextSpeedScale(), inputSpeedFactor);

    Engine::SceneObject* self = &Owner();
    events_->Subscribe<E_Narrate>(self, std::function<void(const std::shared_ptr<E_Narrate>&)>(
                                            [this](const std::shared_ptr<E_Narrate>& e) { Narrate(e); }));
    events_->Subscribe<Services::E_StopNarration>(self, std::function<void()>([this] { StopNarration(); }));
    events_->Subscribe<Services::E_VanishNarration>(self, std::function<void()>([this] { VanishNarration(); }));
    events_->Subscribe<Services::E_ShowInteraction>(self, std::function<void()>([this] { ShowInteraction(); }));
    // This listener captures the controller and is removed by token, so the token must be kept
    // until the controller goes.
    slotToken_ = slotOptions_->AddOnDataChanged([this](const Services::SlotOptionsData& d) { Refresh(d); });
}

void NarrativeController::OnDestroy() {
    if (slotOptions_ && slotToken_) slotOptions_->RemoveOnDataChanged(slotToken_);
    slotToken_ = 0;
}

void NarrativeController::Update() {
    if (skippableNarration && input_ && textWriter_ && input_->AnyKeyDown()) textWriter_->SkipNarration();
}

void NarrativeController::Refresh(const Services::SlotOptionsData& data) {
    if (textWriter_) textWriter_->SetSpeed(data.textSpeedScale * textSpeed);
}

void NarrativeController::DisablePause(bool disabled) { GameplayLinks::DisablePause(disabled); }

void NarrativeController::Narrate(const std::shared_ptr<E_Narrate>& request) {
    if (!request) return;
    // The request's value replaces the one set in the scene, even when it is zero.
    stayTime = request->overrideStayTime;
    DisablePause(true);

    // Replaced before anything is shown, as RestoreGameplayElements reads the hide and letterbox
    // settings from here when the box vanishes.
    current_ = request;
    const auto interaction = request->narrationInteraction;
    interactions_ = interaction ? interaction->GetInteractions() : std::vector<Services::NarrationInteractionData>{};

    if (Engine::TextLabel* line = header.Get()) {
        const bool hasHeader = !request->header.empty();
        line->SetEnabled(hasHeader);
        if (hasHeader) line->SetText(request->header);
    }

    if (FooterController* f = footer.Get()) {
        // The content is set before the footer is shown. With no entries the footer keeps its old
        // content, and interactionVisible alone decides whether it is seen.
        f->SetInteractions(interactions_, request->forceOptions);
        f->SetVisible(request->interactionVisible);
    }

    if (request->hideMapZone) events_->Trigger<Services::E_VisibleCameraZone>({false});
    if (request->useLetterBox) GameplayLinks::SetLetterbox(true);

    // One narration at a time: the earlier one's typing and waits end here, so its end step can
    // never vanish the box under the new text.
    if (routine_) StopRoutine(routine_);
    routine_ = 0;
    narrating_ = true;
    routine_ = StartRoutine(NarrationRoutine(request));
}

// Literal text wins over a key. Without either, or with a key that has no translation, the result
// is empty and the routine skips the typing.
std::string NarrativeController::TextOf(const E_Narrate& request) const {
    if (request.text && !request.text->empty()) return *request.text;
    if (!request.key || request.key->empty()) return {};
    // The current language's text: a player of any of the game's languages reads the box in it.
    Engine::Localization& tables = Engine::Localization::Current();
    std::string text;
    if (tables.TryTranslate(*request.key, text)) tables.ApplyGlobalParameters(text);
    return text;
}

Engine::Routine NarrativeController::NarrationRoutine(std::shared_ptr<E_Narrate> request) {
    // The old text is cleared before the box appears, so it is not seen during the start delay.
    if (textWriter_) textWriter_->Clear();
    SetVisible(true);

    co_await Engine::WaitSeconds{startDelay};

    const std::string text = TextOf(*request);
    if (!text.empty() && textWriter_) {
        // A speed of zero or less would leave nothing to type with, so the default is used
        // instead.
        const float firstSpeed = textSpeed > 0 ? textSpeed : DefaultTypingSpeed;
        co_await textWriter_->WriteText(text, firstSpeed);
    }

    // EndOnInput replaces the end delay with a wait for the hero's jump, and shows the footer
    // first so that the player sees the prompt.
    if (request->behaviour == NarrationBehaviour::EndOnInput) {
        if (FooterController* f = footer.Get()) f->SetVisible(true);
        co_await Engine::WaitUntil{[] { return GameplayLinks::HeroJumpDown(); }};
    } else {
        co_await Engine::WaitSeconds{endDelay};
    }

    const double noted = Engine::Time::TimeSinceStart();
    // The stay time is copied, so the wait keeps the length it began with. The comparison is
    // strict: a stay of 0 ends as soon as the clock has moved past the noted time.
    const float stay = stayTime;
    co_await Engine::WaitUntil{[noted, stay] { return Engine::Time::TimeSinceStart() - noted > stay; }};

    // The routine is forgotten before the events and callbacks below, as one of them may start
    // another narration, and Narrate would otherwise stop this routine while it is still running.
    narrating_ = false;
    routine_ = 0;
    // Three ways to end. Without options the box vanishes and the end is reported. Options with
    // Secuential bring up the footer and leave the box open, with no finished event from here.
    // Options with another behaviour report the end and also leave the box open.
    if (interactions_.empty()) {
        VanishNarration();
        events_->Trigger<Services::E_NarrationFinished>();
        OnEndNarrating.Invoke();
    } else if (request->behaviour == NarrationBehaviour::Secuential) {
        if (FooterController* f = footer.Get()) f->SetVisible(true);
        OnEndNarrating.Invoke();
    } else {
        events_->Trigger<Services::E_NarrationFinished>();
        OnEndNarrating.Invoke();
    }
}

void NarrativeController::StopNarration() {
    // Stopping the routine drops its remaining waits and end steps, so it raises no finished event
    // after this.
    if (routine_) StopRoutine(routine_);
    routine_ = 0;
    narrating_ = false;
    if (Engine::TweenAnimation* move = moveAnimation.Get()) move->Rewind();
}

void NarrativeController::ShowInteraction() {
    if (FooterController* f = footer.Get()) f->SetVisible(true);
}

// Without a move animation the duration is 0, so the background fade is given no time.
double NarrativeController::MoveDuration() const {
    const Engine::TweenAnimation* move = moveAnimation.Get();
    return move ? move->duration : 0.0;
}

void NarrativeController::SetVisible(bool visible) {
    // A fade the other way that has not ended must not end later over this one: a vanish that
    // finished under a new narration would put the gameplay elements back while the box shows.
    fade_.Kill();
    Engine::TweenAnimation* move = moveAnimation.Get();
    Engine::UIImage* image = background.Get();
    if (visible) {
        // The move animation and the background fade run side by side over the same duration; the
        // end callbacks hang on the fade. With no background image they are invoked at once.
        if (move) move->Restart();
        if (!image) {
            OnEndDisplaying.Invoke();
            return;
        }
        fade_ = Engine::Tweens::Fade(*image, backgroundAlpha_, MoveDuration()).OnComplete([this] {
            OnEndDisplaying.Invoke();
        });
    } else {
        OnStartVanishing.Invoke();
        if (move) move->PlayBackwards();
        if (!image) {
            RestoreGameplayElements();
            OnEndVanishing.Invoke();
            return;
        }
        fade_ = Engine::Tweens::Fade(*image, 0, MoveDuration()).OnComplete([this] {
            // The gameplay elements come back before the callback, so its listeners find the pause
            // lock already released.
            RestoreGameplayElements();
            OnEndVanishing.Invoke();
        });
    }
}

void NarrativeController::RestoreGameplayElements() {
    // Only what the request asked for is undone: a request that left the map zone alone does not
    // show it here. The pause lock is released in each case, as Narrate sets it for each request.
    if (current_) {
        if (current_->hideMapZone) events_->Trigger<Services::E_VisibleCameraZone>({true});
        if (current_->useLetterBox) GameplayLinks::SetLetterbox(false);
    }
    DisablePause(false);
}

void NarrativeController::VanishNarration() {
    // The vanish starts before the completion action runs. If that action raises another
    // narration, showing the box kills this fade; in the reverse order, the vanish would hide the
    // new text.
    SetVisible(false);
    if (FooterController* f = footer.Get()) f->SetVisible(false);
    if (Services::FTUXComponent* step = FTUX.Get()) step->TriggerEvent();
    if (current_ && current_->OnNarrationComplete) {
        // The action may raise the next narration, which replaces the current request.
        const auto request = current_;
        request->OnNarrationComplete();
    }
}

}  // namespace Brem
