/*
 * Types one narration at a time into a label and fades it out through a canvas group. Static calls
 * reach the manager that woke last and do nothing without one. Each new text first stops the fade
 * and the typing of the previous one, because both texts share the same writer, label and group.
 * The typing speed follows the slot options for as long as the manager listens to them.
 */
#include "run/finale/EndGameNarrativeManager.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

namespace {

Engine::Handle<EndGameNarrativeManager>& TheInstance() {
    static Engine::Handle<EndGameNarrativeManager> instance;
    return instance;
}

// How much a pressed key would speed the typing up; the journey's box takes no key, so it is
// only handed on.
constexpr float kIncreaseFactor = 2;

}  // namespace

void EndGameNarrativeManager::Describe(Engine::TypeBuilder<EndGameNarrativeManager>& t) {
    t.Field("TMComponent", &EndGameNarrativeManager::TMComponent)
        .Field("textSpeed", &EndGameNarrativeManager::textSpeed)
        .Field("startDelay", &EndGameNarrativeManager::startDelay)
        .Field("fadeTime", &EndGameNarrativeManager::fadeTime)
        .Field("charWroteRules", &EndGameNarrativeManager::charWroteRules);
}

EndGameNarrativeManager* EndGameNarrativeManager::Instance() { return TheInstance().Get(); }

void EndGameNarrativeManager::Narrate(const std::string& text) {
    if (EndGameNarrativeManager* manager = Instance()) manager->DoNarrate(text);
}

void EndGameNarrativeManager::Vanish() {
    if (EndGameNarrativeManager* manager = Instance()) manager->DoVanish();
}

EndGameNarrativeManager::~EndGameNarrativeManager() { Unlisten(); }

void EndGameNarrativeManager::Awake() {
    TheInstance() = Engine::Handle<EndGameNarrativeManager>(this);
    group_ = GetComponent<Engine::CanvasGroup>();
    if (!group_) group_ = Owner().AddComponent<Engine::CanvasGroup>();
    slotOptions_ = Core::Get<Services::ISlotOptionsService>();
    // Without the options service the factor is 1. A textSpeed of 20 with a factor of 1.5 gives
    // 30; a later change of the options recomputes it from textSpeed, so factors do not pile up.
    const float scale = slotOptions_ ? slotOptions_->TextSpeedScale() : 1;
    writer_ = std::make_unique<TextWriter>(TMComponent.Get(), charWroteRules, textSpeed * scale, kIncreaseFactor);
    if (slotOptions_)
        slotToken_ = slotOptions_->AddOnDataChanged([this](const Services::SlotOptionsData& data) {
            if (writer_) writer_->SetSpeed(textSpeed * data.textSpeedScale);
        });
}

void EndGameNarrativeManager::Start() {
    if (Engine::TextLabel* label = TMComponent.Get()) label->Owner().SetActive(false);
}

void EndGameNarrativeManager::OnDestroy() {
    Unlisten();
    fade_.Kill();
}

// Runs from both OnDestroy and the destructor; zeroing the token makes the second call harmless.
// The listener captures `this`, so it must be removed before the object goes.
void EndGameNarrativeManager::Unlisten() {
    if (slotOptions_ && slotToken_) slotOptions_->RemoveOnDataChanged(slotToken_);
    slotToken_ = 0;
}

// The fade is killed before the alpha is set, or it would go on pulling the box back to 0. The old
// typing stops before the writer is cleared, so that it cannot add characters to the new text.
void EndGameNarrativeManager::DoNarrate(const std::string& text) {
    fade_.Kill();
    if (typing_) StopRoutine(typing_);
    typing_ = 0;
    if (Engine::TextLabel* label = TMComponent.Get()) label->Owner().SetActive(true);
    if (writer_) writer_->Clear();
    if (Engine::CanvasGroup* group = group_.Get()) group->SetAlpha(1);
    typing_ = StartRoutine(Typing(text));
}

// Takes the text by value because the coroutine outlives the call that started it. Clearing
// `typing_` at the end keeps DoNarrate from stopping a routine that has already finished.
Engine::Routine EndGameNarrativeManager::Typing(std::string text) {
    co_await Engine::WaitSeconds{startDelay};
    if (writer_) co_await writer_->WriteText(std::move(text), FirstFrameSpeed);
    typing_ = 0;
}

// Only the alpha changes: the label stays active and keeps its text until the next narration
// clears it.
void EndGameNarrativeManager::DoVanish() {
    Engine::CanvasGroup* group = group_.Get();
    if (!group) return;
    fade_.Kill();
    fade_ = Engine::Tweens::Fade(*group, 0, fadeTime);
}

}  // namespace Brem
