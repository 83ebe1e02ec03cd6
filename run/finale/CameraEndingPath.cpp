/*
 * Moves the camera through a list of places as one coroutine, which hands narration, title cards,
 * screen transitions and the letterbox to other systems and waits on them. Prepare sets the stage,
 * Run starts Journey once, and Journey then treats each step alike: place the camera, start its
 * pans and zooms, narrate, wait, close the screen. The two tween sequences run beside the
 * coroutine, so a step's length comes from its seqTime and not from its moves. While `running` is
 * set, LateUpdate carries the hero along. Scene parts that are absent are skipped, so the journey
 * still reaches its end.
 */
#include "run/finale/CameraEndingPath.hpp"

#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/camera/CameraBoundaries.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/finale/EndGameNarrativeManager.hpp"
#include "run/finale/EndGameTitleManager.hpp"
#include "run/finale/FinalEndingStage.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/PlatformServices.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/events/IEventService.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

namespace FinalEndingStage {

// One set of links for the whole program, built on the first call and handed out by reference so
// that other code can fill it in. A link may be left empty: the path tests each one before calling
// it.
Links& Current() {
    static Links links;
    return links;
}

}  // namespace FinalEndingStage

void CameraEndingPath::Describe(Engine::TypeBuilder<CameraEndingPath>& t) {
    t.Field("letterboxAmount", &CameraEndingPath::letterboxAmount)
        .Field("boostTime", &CameraEndingPath::boostTime)
        .Field("firstObjectActive", &CameraEndingPath::firstObjectActive)
        .Field("endingSequenceSteps", &CameraEndingPath::endingSequenceSteps);
}

// Hides the steps' places at the outset, so that each is seen only during its own turn; Journey
// shows a place on arrival and hides it again once the screen has closed. A step without a target
// is passed over.
void CameraEndingPath::Awake() {
    camera = Engine::CameraRig::Instance();
    events = Core::Get<Services::IEventService>();
    music = GetComponent<Engine::AudioSource>();
    for (const EndingSequenceStep& step : endingSequenceSteps)
        if (Engine::SceneObject* place = step.seqTarget.Get()) place->SetActive(false);
}

// The sequences drive the rig's transform and the camera's size, which do not belong to this
// object, so they are stopped here rather than left running after it.
void CameraEndingPath::OnDestroy() {
    currentPaningSequence.Kill();
    currentZoomSequence.Kill();
}

Engine::CameraRig* CameraEndingPath::Rig() {
    // The rig may wake after the path; it is looked up again until found.
    if (!camera) camera = Engine::CameraRig::Instance();
    return camera.Get();
}

void CameraEndingPath::SetBackground(bool dark) {
    Services::IDarkBgController* background = Services::IDarkBgController::Instance();
    if (!background) return;
    if (dark) background->SetDarkBg();
    else background->SetLightBg();
}

// Each part is optional and skipped when absent. The camera's targets, rooms and boundaries have
// to go before Journey starts, since they would compete with the positions it sets. Journey's end
// puts back the letterbox but none of what is changed here.
void CameraEndingPath::Prepare() {
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseBlocked(true);
    if (Hero* hero = Hero::Instance()) hero->PrepareForFinalEnding();
    if (const auto& stop = FinalEndingStage::Current().stopAmbientMusic) stop();
    if (Engine::CameraRig* rig = Rig()) {
        rig->RemoveAllTargets();
        if (auto* rooms = rig->GetComponent<Engine::CameraRooms>()) rooms->SetEnabled(false);
        if (auto* boundaries = rig->GetComponent<Engine::CameraBoundaries>()) boundaries->SetEnabled(false);
    }
    SetBackground(true);
    if (Engine::SceneObject* first = firstObjectActive.Get()) first->SetActive(true);
}

// `running` is set before the routine starts because Journey clears it at its end; set afterwards,
// it could overwrite that.
void CameraEndingPath::Run() {
    // Once per scene: a journey under way or over is not started again.
    if (running || complete_) return;
    Core::Get<Services::IHeroSkinsService>()->Set(HeroSkinTypes::Normal);
    running = true;
    StartRoutine(Journey());
}

void CameraEndingPath::SetNarrativeVariant(int index, int variant) {
    if (index < 0 || index >= static_cast<int>(endingSequenceSteps.size())) {
        Engine::Console::Warning("CameraEndingPath in " + Owner().Name() + ": no step " + std::to_string(index) +
                                 " for a narration variant");
        return;
    }
    // The variant itself is not checked here but in StartNarration, when the step is reached. A
    // change made after the step's narration has begun has no effect on it.
    endingSequenceSteps[static_cast<size_t>(index)].narrationVariant = variant;
}

// The first step decides for all, so mixed flags become equal: true, false, false turns into three
// times false, and the next call makes them three times true. Journey sets these flags but does
// not read them.
void CameraEndingPath::ToggleActiveSteps() {
    if (endingSequenceSteps.empty()) return;
    const bool active = !endingSequenceSteps.front().active;
    for (EndingSequenceStep& step : endingSequenceSteps) step.active = active;
}

void CameraEndingPath::LateUpdate() {
    if (!running) return;
    Engine::CameraRig* rig = camera.Get();
    Hero* hero = Hero::Instance();
    if (!rig || !hero) return;
    // The hidden hero goes with the camera, so that what follows the hero (ambience, balloons,
    // the minimap) follows the journey; it keeps its own depth.
    const Engine::Vec3 at = rig->GetTransform().Position();
    Engine::Transform& place = hero->GetTransform();
    place.SetPosition({at.x, at.y, place.Position().z});
}

// Queues the step's pans one after another behind panDelay, without waiting for them. With a delay
// of 1 and pans of 2 and 3 seconds, the first runs from second 1 to 3 and the second from 3 to 6.
// Points take the camera's own depth, so a place's z never moves the camera nearer or farther.
void CameraEndingPath::StartPans(const EndingSequenceStep& step) {
    Engine::CameraRig* rig = camera.Get();
    if (!rig) return;
    Engine::Transform& place = rig->GetTransform();
    const float depth = place.Position().z;
    currentPaningSequence = Engine::Tweens::NewSequence();
    currentPaningSequence.AppendInterval(step.panDelay);
    std::vector<Engine::Vec3> points;
    for (const PanSecuenceStep& pan : step.panningTo) {
        points.clear();
        for (const auto& point : pan.path)
            if (const Engine::SceneObject* o = point.Get()) {
                const Engine::Vec3 p = o->GetTransform().Position();
                points.push_back({p.x, p.y, depth});
            }
        // A pan without points takes no time of the ones after it.
        if (points.empty()) continue;
        currentPaningSequence.Append(
            Engine::Tweens::Path(place, points, pan.time, Engine::PathType::Linear, Engine::PathMode::Full3D, 10)
                .SetEase(pan.ease));
    }
    currentPaningSequence.SetTarget(this);
}

// Built like the pans but on its own sequence, so zooms and pans overlap freely and each keeps its
// own delay.
void CameraEndingPath::StartZooms(const EndingSequenceStep& step) {
    Engine::CameraRig* rig = camera.Get();
    Engine::Camera* view = rig ? rig->GameCamera() : nullptr;
    if (!view) return;
    currentZoomSequence = Engine::Tweens::NewSequence();
    currentZoomSequence.AppendInterval(step.zoomDelay);
    for (const ZoomSecuenceStep& zoom : step.zoomTo) {
        // A negative size is no zoom, and takes no time of the ones after it.
        if (zoom.target < 0) continue;
        currentZoomSequence.Append(Engine::Tweens::OrthoSize(*view, zoom.target, zoom.time).SetEase(zoom.ease));
    }
    currentZoomSequence.SetTarget(this);
}

// Picks one localization term by the step's variant: with two narrations, 0 and 1 are valid and 2
// is reported. A step without narrations, or with an empty term, is silent by design and gives no
// warning.
void CameraEndingPath::StartNarration(const EndingSequenceStep& step) {
    const int variant = step.narrationVariant;
    if (variant < 0 || variant >= static_cast<int>(step.narrations.size())) {
        if (!step.narrations.empty())
            Engine::Console::Warning("CameraEndingPath in " + Owner().Name() + ": no narration variant " +
                                     std::to_string(variant));
        return;
    }
    const std::string& term = step.narrations[static_cast<size_t>(variant)];
    if (term.empty()) return;
    EndGameNarrativeManager::Narrate(Core::Get<Services::ILocalizationService>()->GetLocalizedString(term));
}

Engine::Routine CameraEndingPath::Journey() {
    Engine::CameraRig* rig = Rig();
    Engine::Camera* view = rig ? rig->GameCamera() : nullptr;
    if (!endingSequenceSteps.empty() && rig) {
        // The journey starts where the camera is, at its size.
        EndingSequenceStep& first = endingSequenceSteps.front();
        if (view) first.seqZoom = view->orthographicSize;
        // The first place becomes the rig's own object, replacing the target set in the scene.
        // That is why the loop below neither shows nor hides the place of step 0: hiding it would
        // switch the camera rig off.
        first.seqTarget = Engine::Handle<Engine::SceneObject>(&rig->Owner());
    }
    const FinalEndingStage::Links& stage = FinalEndingStage::Current();
    // An empty result means there is no letterbox to drive; it is then left alone both here and at
    // the end.
    savedLetterboxRange_ = stage.letterboxRange ? stage.letterboxRange() : std::nullopt;
    if (savedLetterboxRange_) {
        if (stage.setLetterboxRange) stage.setLetterboxRange(letterboxAmount);
        if (stage.setLetterbox) stage.setLetterbox(true);
    }
    if (Engine::AudioSource* source = music.Get()) source->Play();

    for (size_t i = 0; i < endingSequenceSteps.size(); ++i) {
        // This reference is held across the waits below, so the step list must not grow or shrink
        // while the journey runs.
        EndingSequenceStep& step = endingSequenceSteps[i];
        step.active = true;
        // A step without time is marked active but otherwise skipped whole: no move, narration,
        // transition or card.
        if (step.seqTime <= 0) continue;
        const bool first = i == 0;
        const Engine::Handle<Engine::SceneObject> target = step.seqTarget;
        if (Engine::SceneObject* place = target.Get(); place && rig) {
            if (!first) place->SetActive(true);
            // What the last place's moves had left to do is done before the camera leaves it.
            currentPaningSequence.Complete();
            currentZoomSequence.Complete();
            Engine::Transform& cameraPlace = rig->GetTransform();
            const Engine::Vec3 over = place->GetTransform().Position();
            cameraPlace.SetPosition({over.x, over.y, cameraPlace.Position().z});
            if (view && step.seqZoom > 0) view->orthographicSize = step.seqZoom;
            StartPans(step);
            StartZooms(step);
            SetBackground(step.setDarkBg);
        }

        if (first) {
            StartNarration(step);
        } else {
            // The flag is shared between the callback and the wait, so a callback that arrives
            // after this routine is gone still writes to live memory. The journey goes on only
            // once the callback has been called.
            auto opened = std::make_shared<bool>(false);
            Services::E_CameraTransitionEnter enter;
            enter.OnTransitionEnterEnded = [opened] { *opened = true; };
            Services::Events::Trigger<Services::E_CameraTransitionEnter>(enter);
            // Named, not a temporary of the co_await: the compiler would destroy it twice.
            Engine::WaitUntil untilOpen{[opened] { return *opened; }};
            co_await std::move(untilOpen);
            StartNarration(step);
        }
        // The time counts from the narration, after the screen has opened, while the pans started
        // before the opening. With an opening of 1 second and a seqTime of 5, the moves have 6
        // seconds before the exit begins.
        co_await Engine::WaitSeconds{step.seqTime};

        EndGameNarrativeManager::Vanish();
        auto closed = std::make_shared<bool>(false);
        const bool hide = !first;
        const bool card = step.useNarrativeMessage;
        const std::string message = step.narrativeMessage;
        const float cardTime = step.narrativeTime;
        Services::E_CameraTransitionExit exit;
        // Captures copies and a handle, not `this` or `step`, so it stays valid whatever happens
        // to the path meanwhile. Hiding the place and showing the card wait for the closed screen,
        // so neither is seen over the place.
        exit.OnTransitionExitEnded = [closed, target, hide, card, message, cardTime] {
            *closed = true;
            if (hide)
                if (Engine::SceneObject* place = target.Get()) place->SetActive(false);
            if (card) EndGameTitleManager::ShowTitle(message, cardTime);
        };
        Services::Events::Trigger<Services::E_CameraTransitionExit>(exit);
        // With a card, the wait is the card's time counted from the exit request; without one, it
        // lasts until the screen has closed.
        if (card) {
            co_await Engine::WaitSeconds{cardTime};
        } else {
            Engine::WaitUntil untilClosed{[closed] { return *closed; }};
            co_await std::move(untilClosed);
        }
    }

    if (savedLetterboxRange_) {
        if (stage.setLetterboxRange) stage.setLetterboxRange(*savedLetterboxRange_);
        if (stage.setLetterbox) stage.setLetterbox(false);
    }
    // Without a launcher the journey still counts as complete, so Run will not start it again.
    if (EndLauncher* launcher = GetComponent<EndLauncher>()) launcher->LaunchEnding();
    else Engine::Console::Warning("CameraEndingPath in " + Owner().Name() + ": no ending launcher on its object");
    running = false;
    complete_ = true;
}

}  // namespace Brem
