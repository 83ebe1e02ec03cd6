/*
 * Runs the ending scene from opening to exit. Awake fetches the configuration and takes the
 * ending's object out of the collection, Start hands it to DisplayEnding, and DisplayRoutine plays
 * the timed sequence. The scene is left either at the end of that routine or early from Update;
 * both go through Leave, which lets only the first request pass. The configuration is static and
 * outlives the director, while the global time scale is changed along the way and has to be back
 * at 1 on every way out.
 */
#include "run/endingscene/EndingDirector.hpp"

#include <array>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/effects/ColorGrading.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Tweens.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/events/IEventService.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/log/ILogService.hpp"
#include "services/log/LogValue.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem {

using namespace Services;

EndingDirector* EndingDirector::instance_ = nullptr;
std::shared_ptr<EndingCinematicConfiguration> EndingDirector::cinematicConfiguration_;

// Also answers after the director is gone, because OnDestroy keeps the static configuration.
EndingTypes EndingDirector::currentLoadedEnding() {
    return cinematicConfiguration_ ? cinematicConfiguration_->ending : EndingTypes::None;
}

// One entry of the enum is None, which is no ending, so it is taken off the total.
int EndingDirector::TotalEndings() { return static_cast<int>(Engine::EnumInfo<EndingTypes>::entries.size()) - 1; }

void EndingDirector::Describe(Engine::TypeBuilder<EndingDirector>& t) {
    t.Field("debugEnding", &EndingDirector::debugEnding)
        .Field("endingsCollection", &EndingDirector::endingsCollection)
        .Field("endHaikuText", &EndingDirector::endHaikuText)
        .Field("endIndexText", &EndingDirector::endIndexText)
        .Field("gameOverText", &EndingDirector::gameOverText)
        .Field("pressAnyKey", &EndingDirector::pressAnyKey)
        .Field("mobileContinueButton", &EndingDirector::mobileContinueButton)
        .Field("gameOverTextPanel", &EndingDirector::gameOverTextPanel)
        .Field("endingNumber", &EndingDirector::endingNumber)
        .Field("skippingDelay", &EndingDirector::skippingDelay)
        .Field("endingMusic", &EndingDirector::endingMusic)
        .Field("loopAt", &EndingDirector::loopAt)
        .Field("itemsPerRow", &EndingDirector::itemsPerRow)
        .Field("debugMode", &EndingDirector::debugMode);
}

void EndingDirector::Awake() {
    instance_ = this;
    events_ = Core::Get<IEventService>();
    input_ = Core::Get<IInputService>();
    uiInput_ = Core::Get<IUIInputService>();
    // A change of input device repeats the last requested state, so the prompt and the button swap
    // without the display routine being involved.
    if (uiInput_->Available()) uiInputChanged_ = uiInput_->AddOnDataChanged([this] { ShowContinue(continueState_); });

    cinematicConfiguration_ = Core::Get<IEndingService>()->CinematicConfiguration();
    // Later code reads the configuration without a null check, so an empty one stands in when no
    // ending was prepared.
    if (!cinematicConfiguration_) cinematicConfiguration_ = std::make_shared<EndingCinematicConfiguration>();
    Engine::SceneObject* cameraObject = nullptr;
    // The rig's game camera is preferred and the main camera is the fallback. With neither, both
    // effect handles stay empty and their steps are skipped.
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance(); rig && rig->GameCamera())
        cameraObject = &rig->GameCamera()->Owner();
    else if (Engine::Camera* main = Engine::Camera::Main()) cameraObject = &main->Owner();
    if (cameraObject) {
        colorEffect_ = Engine::Handle<Engine::ColorGrading>(cameraObject->GetComponent<Engine::ColorGrading>());
        cameraTransitions_ =
            Engine::Handle<Engine::ScreenTransition>(cameraObject->GetComponent<Engine::ScreenTransition>());
    }
    textWriter_.emplace(endHaikuText.Get(), TextWriter::NarrationRules(), NarrationSpeed);
    // The number starts transparent; DisplayRoutine fades it in after the narration.
    if (Engine::TextLabel* number = endIndexText.Get()) number->color.a = 0;

    // A debug director shows its own ending whatever the service holds.
    TakeEndingObject(debugMode ? debugEnding : cinematicConfiguration_->ending);
}

// The children of the collection must stand in ending-value order without gaps: ending 1 is child
// 0, ending 7 is child 6. Taking one out shifts those after it, so a second call on the same
// collection would pick the wrong child.
void EndingDirector::TakeEndingObject(EndingTypes ending) {
    endingType_ = ending;
    currentEndingBehaviour_ = {};
    if (ending == EndingTypes::None || !endingsCollection) return;
    Engine::Transform* child =
        endingsCollection->GetTransform().GetChild(static_cast<size_t>(static_cast<int>(ending) - 1));
    if (!child) return;
    child->SetParent(nullptr, true);
    currentEndingBehaviour_ = Engine::Handle<EndingBehaviour>(child->Owner().GetComponent<EndingBehaviour>());
}

void EndingDirector::Start() {
    ShowContinue(false);
    chronometer_.Start();
    // The music director of the presentation plays `endingMusic` from `loopAt` once it exists.
    // The on-screen button shows only while the ending may be left early (never on the first
    // frame, as no time has passed).
    if (Engine::SceneObject* button = mobileContinueButton.Get(); button && TouchContinue())
        button->SetActive(MayLeaveEarly());

    // The debug ending replaces the service's configuration, so that currentLoadedEnding and the
    // time scale match what is shown. With None there is nothing to display, and the scene simply
    // stays.
    if (debugMode) {
        if (debugEnding == EndingTypes::None) return;
        cinematicConfiguration_ = std::make_shared<EndingCinematicConfiguration>();
        cinematicConfiguration_->ending = debugEnding;
        cinematicConfiguration_->timeScale = 1;
    }
    if (EndingBehaviour* behaviour = currentEndingBehaviour_.Get()) DisplayEnding(*behaviour);
    else Core::Log()->Error("Couldn't find ending behaviour");
}

// The texts are fetched again before the routine reads them, and the camera drops its earlier
// targets so that it centres on this ending alone. The routine's id is kept for Update, which may
// have to stop it.
void EndingDirector::DisplayEnding(EndingBehaviour& behaviour) {
    behaviour.endingData.ForceRefreshStrings();
    if (Engine::CameraRig* rig = Engine::CameraRig::Instance()) {
        rig->RemoveAllTargets();
        rig->AddTarget(behaviour.GetTransform());
        rig->CenterOnTargets();
    }
    if (Engine::ColorGrading* grading = colorEffect_.Get(); grading && !behaviour.endingData.LutTexture.empty())
        grading->SetDefaultLut(behaviour.endingData.LutTexture);
    display_ = StartRoutine(DisplayRoutine(Engine::Handle<EndingBehaviour>(&behaviour)));
}

// The localized format receives the number as {0} and the total as {1}. If a translation has a
// broken format, the error is logged and plain text is used, such as "3/40" for number 3 of 40.
std::string EndingDirector::NumberText(const EndingData& data) const {
    const int number = Core::Get<IProgressionService>()->GetEndingNumber(data.endingType);
    const std::string format = Core::Get<ILocalizationService>()->GetLocalizedString(endingNumber);
    const std::array<LogValue, 2> args{LogValue(number), LogValue(TotalEndings())};
    try {
        return FormatComposite(format, LogArgs(args));
    } catch (const FormatError&) {
        Core::Log()->Error("The ending number's text '{0}' ({1}) does not take a number and a total", format,
                           endingNumber);
        return std::to_string(number) + "/" + std::to_string(TotalEndings());
    }
}

// Plays the ending in fixed order: skin and texts, opening of the screen, delay, narration, wait
// for the animation, number and game-over panel, then the wait for a key. Update can stop it at
// any of the waits, so nothing after a wait is certain to run.
Engine::Routine EndingDirector::DisplayRoutine(Engine::Handle<EndingBehaviour> behaviour) {
    const double start = Engine::Time::TimeSinceStart();
    const EndingData& data = behaviour->endingData;
    const EndingTypes ending = data.endingType;
    const float animationDelay = data.animationDelay;
    // Copied because typing spans many frames, and a language change meanwhile would replace the
    // cached text.
    const std::string narration = data.Narration();
    std::shared_ptr<IHeroSkinsService> skins = Core::Get<IHeroSkinsService>();
    // Remembered before the ending may change the skin, since Leave hands this one to its
    // completion.
    previousHeroSkin_ = skins->Current();
    if (!Core::Get<ISessionService>()->IsInitialTextReaded(ending) &&
        data.changeSkinMode == ChangeSkinModes::BeforeEnding)
        skins->Set(data.skinToChange);
    if (Engine::TextLabel* title = gameOverText.Get()) title->SetText(data.Title());
    if (Engine::TextLabel* number = endIndexText.Get()) number->SetText(NumberText(data));

    // The screen opens on real time while the scene stands still.
    Engine::Time::SetTimeScale(0);
    if (Engine::ScreenTransition* transition = cameraTransitions_.Get()) transition->PlayEnter();
    // Must be an unscaled wait: at time scale 0 a scaled one would never end.
    co_await Engine::WaitUnscaledSeconds{0.5f};

    Engine::Time::SetTimeScale(cinematicConfiguration_->timeScale);
    // Scaled, so the text speed option shortens it: a delay of 5 at time scale 2 takes 2.5 real
    // seconds.
    co_await Engine::WaitSeconds{animationDelay};
    co_await textWriter_->WriteText(narration, NarrationSpeed);
    // Waits for the animation to report its end, but no longer than AnimationCap counted from the
    // start of the routine. The delay and the typing use up part of that time, so after a long
    // narration the wait may end at once.
    co_await Engine::WaitUntil{[behaviour, start] {
        return !behaviour || behaviour->animationCompleted ||
               Engine::Time::TimeSinceStart() - start >= static_cast<double>(AnimationCap);
    }};

    if (Engine::TextLabel* number = endIndexText.Get()) Engine::Tweens::Fade(*number, 1, 0.5);
    // Told in the log, so that a play of the game (a test, a bug report) shows which ending it met.
    Core::Log()->Debug("The ending scene shows ending {0}: {1}", NumberText(data), data.Title());
    co_await Engine::WaitSeconds{1};
    // Runs on unscaled time, so the panel drops at the same speed whatever the text speed.
    if (Engine::SceneObject* panel = gameOverTextPanel.Get())
        Engine::Tweens::LocalMove(panel->GetTransform(), {0, 0, 0}, 1)
            .SetEase(Engine::Ease::OutBounce)
            .SetTimeDomain(Engine::TimeDomain::Unscaled);
    co_await Engine::WaitSeconds{2};

    ShowContinue(true);
    // A debug director doesn't wait for a key and leaves by itself.
    if (!debugMode) co_await Engine::WaitUntil{[this] { return input_->AnyKeyDown(); }};

    Engine::Time::SetTimeScale(1);
    // FinalizeRun unlocks the ending before this scene loads, so an ending reached in a run passes
    // this check. An ending shown without being unlocked gives no achievement.
    if (!debugMode && Core::Get<IProgressionService>()->IsEndingUnlocked(ending))
        Core::Get<IAchievementService>()->UnlockAchievement(ending);
    // The routine is ending by itself, so its id is cleared before leaving and there is nothing
    // left to stop.
    display_ = 0;
    Leave();
}

// Handles the early exit. While the on-screen button is visible, a key press is ignored here.
void EndingDirector::Update() {
    if (leaving_ || !MayLeaveEarly() || ContinueButtonShown() || !input_->AnyKeyDown()) return;
    // Leaving early ends the display, so that its own end cannot ask to leave again.
    if (display_ != 0) StopRoutine(display_);
    display_ = 0;
    // The object is normally the one the ending service holds, and the completion in Leave reads
    // this flag only when it runs.
    cinematicConfiguration_->skippable = false;
    Engine::Time::SetTimeScale(1);
    Leave();
}

// Strictly later than the delay: with a skippingDelay of 2, exactly 2 seconds is still too early.
bool EndingDirector::MayLeaveEarly() const {
    return cinematicConfiguration_ && cinematicConfiguration_->skippable && chronometer_.TimeElapsed() > skippingDelay;
}

// The end of the routine and Update can both ask to leave, even on the same key press; the flag
// keeps the exit to a single one.
void EndingDirector::Leave() {
    if (leaving_) return;
    // Never set back, as a director leaves its scene once.
    leaving_ = true;
    // The completion may run after the scene is gone: it keeps what it needs.
    std::shared_ptr<EndingCinematicConfiguration> configuration = cinematicConfiguration_;
    const SkinDataInfo skin = previousHeroSkin_;
    // The closing `false` leaves the transition unblocked, unlike the one LoadEnding triggers. The
    // next step is chosen inside the completion, once the screen has closed. A thank-you ending
    // makes the service build a new configuration, but the captured pointer still holds that of
    // the ending being left.
    Events::Trigger<E_CameraTransitionExit>(E_CameraTransitionExit{[configuration, skin] {
                                                                       if (ThankYouIsDue())
                                                                           ShowThankYou();
                                                                       else
                                                                           Core::Get<ISceneService>()->ExitEnding();
                                                                       if (configuration->skippable)
                                                                           Core::Get<IHeroSkinsService>()->Set(skin);
                                                                   },
                                                                   false});
}

// Due when every value from 1 up to the one before ThankYouForPlaying is unlocked; endings with
// higher values don't count. The values below it must have no gaps, since each number is asked
// about. Once the thank-you ending itself is unlocked the answer is false, which keeps it from
// following itself forever.
bool EndingDirector::ThankYouIsDue() {
    std::shared_ptr<IProgressionService> progression = Core::Get<IProgressionService>();
    if (progression->IsEndingUnlocked(EndingTypes::ThankYouForPlaying)) return false;
    for (int value = 1; value < static_cast<int>(EndingTypes::ThankYouForPlaying); ++value)
        if (!progression->IsEndingUnlocked(static_cast<EndingTypes>(value))) return false;
    return true;
}

void EndingDirector::ShowThankYou() {
    // The thank-you ending comes as a run's ending does: announced, unlocked, then shown in
    // this scene again; leaving it goes on as leaving any ending does.
    EndingCinematicConfiguration thanks;
    thanks.ending = EndingTypes::ThankYouForPlaying;
    // No transition is asked for because the screen is already closed at this point; the unlock
    // and the scene change therefore happen within this call.
    Core::Get<IEndingService>()->FinalizeRun(0, thanks, false);
}

// The mode is asked for only when the UI input is available.
bool EndingDirector::TouchContinue() const { return uiInput_->Available() && uiInput_->Mode() != UIInputMode::Gamepad; }

// Looks at the whole hierarchy, because ShowContinue hides the button by switching off its parent.
bool EndingDirector::ContinueButtonShown() const {
    const Engine::SceneObject* button = mobileContinueButton.Get();
    return button && button->ActiveInHierarchy();
}

// Shows either the touch button or the key prompt, never both. The state is stored first so that a
// later device change can repeat it.
void EndingDirector::ShowContinue(bool state) {
    continueState_ = state;
    Engine::SceneObject* button = mobileContinueButton.Get();
    // A button without a parent is its own container. That is why the container is switched on
    // before the button gets its state: the other order would leave the button visible when
    // `state` is false.
    Engine::SceneObject* container =
        button && button->GetTransform().Parent() ? &button->GetTransform().Parent()->Owner() : button;
    Engine::SceneObject* prompt = pressAnyKey.Get();
    if (TouchContinue()) {
        if (container) container->SetActive(true);
        if (button) button->SetActive(state);
        if (prompt) prompt->SetActive(false);
    } else {
        if (container) container->SetActive(false);
        if (prompt) prompt->SetActive(state);
    }
}

void EndingDirector::Initialize() {
    if (Engine::TextLabel* number = endIndexText.Get()) {
        // A fade still running would raise the alpha again after it is set to 0.
        Engine::Tweens::KillTarget(*number);
        number->color.a = 0;
    }
}

// The scene may go while the routine holds time at 0, and the time scale outlives the scene, so it
// is restored here too.
void EndingDirector::OnDestroy() {
    Engine::Time::SetTimeScale(1);
    if (uiInputChanged_ != 0) uiInput_->RemoveOnDataChanged(uiInputChanged_);
    // When the ending scene loads again for the thank-you ending, the next director may already
    // have registered; its entry is left alone.
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace Brem
