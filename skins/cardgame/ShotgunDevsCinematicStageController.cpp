/*
 * Runs the developers' group entrance and exit, and the shot that ends the run. Show and hide both
 * go through `Animate`, which shuffles the list, replaces the previous sequence and lines up one
 * callback per visible developer with a random pause after each. A last callback clears the
 * animating flag and, for a hide, switches the stage off. The shot runs on a sequence of its own,
 * started once the camera transition has ended.
 */
#include "skins/cardgame/ShotgunDevsCinematicStageController.hpp"

#include <algorithm>
#include <utility>

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "skins/cardgame/ShotgunDevController.hpp"
#include "world/WorldRandom.hpp"

namespace Brem {

void ShotgunDevsCinematicStageController::Describe(Engine::TypeBuilder<ShotgunDevsCinematicStageController>& t) {
    t.Field("disableOnStart", &ShotgunDevsCinematicStageController::disableOnStart)
        .Field("showAll", &ShotgunDevsCinematicStageController::showAll)
        .Field("developerAnimationDurationRange", &ShotgunDevsCinematicStageController::developerAnimationDurationRange)
        .Field("delayBetweenAnimations", &ShotgunDevsCinematicStageController::delayBetweenAnimations)
        .Field("shotgunDevs", &ShotgunDevsCinematicStageController::shotgunDevs);
}

void ShotgunDevsCinematicStageController::Awake() {
    shootSound = GetComponent<Engine::AudioSource>();
    // This sets the flag alone; an object becomes active at its developer's next `SetVisible`.
    if (showAll)
        for (auto& dev : shotgunDevs)
            if (ShotgunDevController* d = dev.Get()) d->showAnyway = true;
}

void ShotgunDevsCinematicStageController::Start() {
    // A cinematic that plays as soon as it is made shows the stage before its first frame: the
    // stage then stays as the show left it.
    if (disableOnStart && !animatedOnce_) Owner().SetActive(false);
}

void ShotgunDevsCinematicStageController::Show() {
    animatedOnce_ = true;
    Owner().SetActive(true);
    // The developers may not have had their first frame yet: they take their visibility now.
    for (auto& dev : shotgunDevs)
        if (ShotgunDevController* d = dev.Get()) d->RefreshVisible();
    // `Animate` skips inactive developers, so the visibility refresh has to come before it.
    Animate([](ShotgunDevController& dev, float duration) { dev.EnterAnimation(duration); }, {});
}

void ShotgunDevsCinematicStageController::Hide() {
    animatedOnce_ = true;
    Engine::Handle<ShotgunDevsCinematicStageController> self(this);
    Animate([](ShotgunDevController& dev, float duration) { dev.ExitAnimation(duration); },
            [self] {
                if (auto* stage = self.Get()) stage->Owner().SetActive(false);
            });
}

void ShotgunDevsCinematicStageController::ShuffleDevs() {
    const int n = static_cast<int>(shotgunDevs.size());
    // The random index is used directly on the list, so it must stay below n. An empty list skips
    // the loop and asks for no number.
    for (int i = 0; i < n; ++i) std::swap(shotgunDevs[static_cast<std::size_t>(i)],
                                          shotgunDevs[static_cast<std::size_t>(WorldRandom::RangeInt(0, n))]);
}

void ShotgunDevsCinematicStageController::PrepareSequence() {
    ShuffleDevs();
    // The old sequence is finished and killed before its handle is overwritten. `animating_` is
    // set after that, so an end callback run by the completion cannot leave it false for the new
    // run.
    if (sequence.IsActive()) {
        sequence.Complete();
        sequence.Kill();
    }
    sequence = Engine::Tweens::NewSequence();
    timeMeasurer.Reset();
    animating_ = true;
}

void ShotgunDevsCinematicStageController::Animate(const std::function<void(ShotgunDevController&, float)>& animateDev,
                                                  std::function<void()> onAnimationComplete) {
    PrepareSequence();
    for (auto& dev : shotgunDevs) {
        ShotgunDevController* d = dev.Get();
        // Visibility is decided here, while the sequence is built, and not when the callback
        // fires. Skipped developers add no pause.
        if (!d || !d->Visible()) continue;
        const float duration = WorldRandom::Range(developerAnimationDurationRange.x, developerAnimationDurationRange.y);
        const float interval = WorldRandom::Range(delayBetweenAnimations.x, delayBetweenAnimations.y);
        timeMeasurer.totalDelay += interval;
        // The delay already includes the pause after this developer's own start, so the end time
        // falls that much after its animation. The maximum matters because an early long animation
        // can outlast a later short one: durations 1.3 and 0.8 with pauses of 0.4 give 1.7 and
        // then 1.6, so 1.7 stays.
        timeMeasurer.MaxAnimationTime = std::max(timeMeasurer.MaxAnimationTime, timeMeasurer.totalDelay + duration);
        Engine::Handle<ShotgunDevController> handle = dev;
        // The callback keeps its own copy of `animateDev`, since the referenced function may be
        // gone when the sequence reaches it. The handle covers a developer destroyed in the
        // meantime.
        sequence.AppendCallback([handle, animateDev, duration] {
            if (ShotgunDevController* c = handle.Get()) animateDev(*c, duration);
        });
        sequence.AppendInterval(interval);
    }
    Engine::Handle<ShotgunDevsCinematicStageController> self(this);
    // With no visible developer the time is 0 and this callback is all the sequence holds. The
    // flag is cleared before `done` runs, so an animation started from there keeps its own flag.
    sequence.InsertCallback(timeMeasurer.MaxAnimationTime, [self, done = std::move(onAnimationComplete)] {
        if (auto* stage = self.Get()) stage->animating_ = false;
        if (done) done();
    });
}

void ShotgunDevsCinematicStageController::Shoot() {
    // One shot per stage: a second bad end while the first is under way changes nothing.
    if (shot_) return;
    shot_ = true;
    Engine::Handle<ShotgunDevsCinematicStageController> self(this);
    Services::E_CameraTransitionExit exit;
    exit.blocked = false;
    exit.OnTransitionExitEnded = [self] {
        auto* stage = self.Get();
        if (!stage) return;
        float clip = 0;
        if (Engine::AudioSource* sound = stage->shootSound.Get())
            if (sound->Clip()) clip = sound->Clip()->Length();
        // Kept apart from `sequence`, which the next show or hide completes and kills. With a clip
        // of 1.2 seconds the sound starts at 0.5 and the run ends at 2.0; without a clip it ends
        // at 0.8.
        stage->shotSequence_ = Engine::Tweens::NewSequence();
        stage->shotSequence_.AppendInterval(ShotDelay)
            .AppendCallback([self] {
                if (auto* s = self.Get())
                    if (Engine::AudioSource* sound = s->shootSound.Get()) sound->Play();
            })
            .AppendInterval(clip + AfterShotDelay)
            .AppendCallback([] { GameplayDirector::EndGame(false); });
    };
    Services::Events::Trigger<Services::E_CameraTransitionExit>(exit);
}

}  // namespace Brem
