/*
 * Starts one effect per step in RunStep: a balloon, bound calls, toggled objects, sound, a tween,
 * an event on the bus, an unlock or a platform. Steps that wait for a tween or a bus event have a
 * callback set a flag, which their IsDone returns; others poll a source, the input service or the
 * elapsed time. The callbacks hold the step through a weak_ptr, so one that fires late finds
 * nothing to mark. Scene references are handles, resolved when needed and tested for null before
 * use.
 */
#include "presentation/cinematics/GeneralCinematicSteps.hpp"

#include <string>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "presentation/balloons/ChatData.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "presentation/cinematics/CinematicHooks.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "presentation/dialogue/Dialogue.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using namespace Services;

// --- speech balloon ---

void DisplayChatCinematicStep::Describe(Engine::TypeBuilder<DisplayChatCinematicStep>& t) {
    t.Field("time", &DisplayChatCinematicStep::time)
        .Field("requester", &DisplayChatCinematicStep::requester)
        .Field("message", &DisplayChatCinematicStep::message);
}

// Shows the balloon, waits and hides it in one tween sequence; done is set by the sequence's
// completion.
void DisplayChatCinematicStep::RunStep(CinematicManager&) {
    // The step owns sequence_, so a strong pointer captured in the sequence's callbacks could make
    // the two keep each other alive.
    std::weak_ptr<DisplayChatCinematicStep> self = WeakSelf<DisplayChatCinematicStep>();
    sequence_ = Engine::Tweens::NewSequence();
    sequence_
        .AppendCallback([self] {
            // If the step has gone before the callback runs, no balloon is shown.
            auto step = self.lock();
            if (!step) return;
            // The speaker is chosen when the balloon appears, not when the step starts. With
            // neither a requester nor a hero it stays null and is passed on as such.
            Engine::SceneObject* speaker = step->requester.Get();
            if (!speaker)
                if (Hero* hero = Hero::Instance()) speaker = &hero->Owner();
            // A term message: the balloon reads it in the current language.
            ChatManager::DisplayMessage(std::make_shared<WithoutTimeReadingChatData>(
                speaker, std::string(ChatData::KeyPrefix) + step->message, false));
        })
        .AppendInterval(time)
        .OnComplete([self] {
            // Hidden before the step is looked up, so the balloon goes away even if the step no
            // longer exists.
            ChatManager::HideMessage();
            if (auto step = self.lock()) step->done = true;
        });
}

// --- calls, objects and components ---

void ActionDelegateCinematicStep::Describe(Engine::TypeBuilder<ActionDelegateCinematicStep>& t) {
    t.Field("actionList", &ActionDelegateCinematicStep::actionList);
}

void ActionDelegateCinematicStep::RunStep(CinematicManager&) { actionList.Invoke(); }

void DelayCinematicStep::Describe(Engine::TypeBuilder<DelayCinematicStep>& t) {
    t.Field("delay", &DelayCinematicStep::delay);
}

void WaitInputCinematicStep::RunStep(CinematicManager&) {
    // Looked up when the step starts, so a step never holds a service of an earlier start-up.
    input_ = Core::Get<IInputService>();
    Events::Trigger<E_WaitingInput>();
}

// False until RunStep has fetched the service. After that the input is polled at the moment of
// each check.
bool WaitInputCinematicStep::IsDone() { return input_ && input_->AnyDown(); }

void EnableComponentCinematicStep::Describe(Engine::TypeBuilder<EnableComponentCinematicStep>& t) {
    t.Field("action", &EnableComponentCinematicStep::action)
        .Field("componentsToToggle", &EnableComponentCinematicStep::componentsToToggle);
}

void EnableComponentCinematicStep::RunStep(CinematicManager&) {
    // Without this return, Undefined would fail the comparison with Enable below and switch the
    // components off.
    if (action == ComponentAction::Undefined) return;
    for (const auto& handle : componentsToToggle)
        if (Engine::Component* c = handle.Get()) c->SetEnabled(action == ComponentAction::Enable);
}

void SwitchCinematicStep::Describe(Engine::TypeBuilder<SwitchCinematicStep>& t) {
    t.Field("itemsToSwitch", &SwitchCinematicStep::itemsToSwitch);
}

void SwitchCinematicStep::RunStep(CinematicManager&) {
    // The result depends on the state found: a second play reverses the first, and an object
    // listed twice ends as it began.
    for (const auto& handle : itemsToSwitch)
        if (Engine::SceneObject* o = handle.Get()) o->SetActive(!o->ActiveSelf());
}

void EngineEventCinematicStep::Describe(Engine::TypeBuilder<EngineEventCinematicStep>& t) {
    t.Field("events", &EngineEventCinematicStep::events);
}

void EngineEventCinematicStep::RunStep(CinematicManager&) { events.Invoke(); }

// --- sound and music ---

void PlaySoundCinematicStep::Describe(Engine::TypeBuilder<PlaySoundCinematicStep>& t) {
    t.Field("sound", &PlaySoundCinematicStep::sound);
}

void PlaySoundCinematicStep::RunStep(CinematicManager&) {
    if (Engine::AudioSource* s = sound.Get()) s->Play();
}

void PlayMusicCinematicStep::Describe(Engine::TypeBuilder<PlayMusicCinematicStep>& t) {
    t.Field("audioSource", &PlayMusicCinematicStep::audioSource);
}

void PlayMusicCinematicStep::RunStep(CinematicManager&) {
    if (Engine::AudioSource* s = audioSource.Get()) {
        // A looping source would keep IsPlaying true and the step would never be done. The flag is
        // not restored afterwards.
        s->loop = false;
        s->Play();
    }
}

bool PlayMusicCinematicStep::IsDone() {
    const Engine::AudioSource* s = audioSource.Get();
    // A missing source counts as silent, so it cannot hold the cinematic.
    return !s || !s->IsPlaying();
}

void PlayMusicCinematicStep::EndStep(CinematicManager& manager) {
    // An end without a skip leaves the source alone. Music inside a parallel step that ends early
    // therefore plays on.
    if (!manager.Skipped()) return;
    if (Engine::AudioSource* s = audioSource.Get()) s->Stop();
}

void SwitchMusicCinematicStep::Describe(Engine::TypeBuilder<SwitchMusicCinematicStep>& t) {
    t.Field("clip", &SwitchMusicCinematicStep::clip).Field("loopAt", &SwitchMusicCinematicStep::loopAt);
}

void SwitchMusicCinematicStep::RunStep(CinematicManager&) { MusicDirector::SwitchMusic(clip, loopAt, -1); }

// --- camera shake and punch ---

void ScreenShakeCinematicStep::Describe(Engine::TypeBuilder<ScreenShakeCinematicStep>& t) {
    t.Field("shakePreset", &ScreenShakeCinematicStep::shakePreset);
}

void ScreenShakeCinematicStep::RunStep(CinematicManager& manager) {
    // One listener for the life of the manager's object: the bus cannot take one away, and a
    // listener per start would pile up over replays.
    if (!listening_) {
        listening_ = true;
        std::weak_ptr<ScreenShakeCinematicStep> self = WeakSelf<ScreenShakeCinematicStep>();
        // Subscribed before the shake is triggered, so a completion raised during the trigger is
        // not missed. The listener is tied to the manager's object, which may outlive the step,
        // hence the weak pointer.
        Events::Subscribe<E_CameraShakeComplete>(&manager.Owner(), std::function<void()>([self] {
            // The event is taken without data, so the end of a shake started elsewhere sets the
            // flag as well.
            if (auto step = self.lock()) step->shakeEnded = true;
        }));
    }
    E_CameraShake shake;
    shake.shakePreset = shakePreset;
    Events::Trigger<E_CameraShake>(shake);
}

void PunchScaleCinematicStep::Describe(Engine::TypeBuilder<PunchScaleCinematicStep>& t) {
    t.Field("target", &PunchScaleCinematicStep::target)
        .Field("duration", &PunchScaleCinematicStep::duration)
        .Field("punch", &PunchScaleCinematicStep::punch)
        .Field("vibrato", &PunchScaleCinematicStep::vibrato)
        .Field("randomness", &PunchScaleCinematicStep::randomness)
        .Field("times", &PunchScaleCinematicStep::times)
        .Field("ease", &PunchScaleCinematicStep::ease);
}

void PunchScaleCinematicStep::RunStep(CinematicManager&) {
    Engine::SceneObject* o = target.Get();
    if (!o) {
        // Nothing to punch: the step must not hold the cinematic.
        done = true;
        return;
    }
    std::weak_ptr<PunchScaleCinematicStep> self = WeakSelf<PunchScaleCinematicStep>();
    // Only x and y are punched; z keeps its scale. With the default duration of 0.5 and 5 loops,
    // done is set after 2.5 seconds.
    Engine::Tweens::PunchScale(o->GetTransform(), Engine::Vec3(punch.x, punch.y, 0), duration, vibrato,
                               static_cast<float>(randomness))
        .SetEase(ease)
        .SetLoops(times)
        .OnComplete([self] {
            if (auto step = self.lock()) step->done = true;
        });
}

// --- narration box ---

void VanishTextCinematicStep::RunStep(CinematicManager&) { Events::Trigger<E_VanishNarration>(); }

void ShowInteractionCinematicStep::RunStep(CinematicManager&) { Events::Trigger<E_ShowInteraction>(); }

// --- secondary goals, platforms, dialogues ---

void UnlockOptionalProgressionCinematicStep::Describe(Engine::TypeBuilder<UnlockOptionalProgressionCinematicStep>& t) {
    t.Field("id", &UnlockOptionalProgressionCinematicStep::id);
}

void UnlockOptionalProgressionCinematicStep::RunStep(CinematicManager&) {
    // The result of Get is used directly, so the service has to be registered in Core before this
    // step runs.
    Core::Get<IOptionalProgressionService>()->Unlock(id);
}

void MovePlatformCinematicStep::Describe(Engine::TypeBuilder<MovePlatformCinematicStep>& t) {
    t.Field("platform", &MovePlatformCinematicStep::platform)
        .Field("timePortionToCompleteStep", &MovePlatformCinematicStep::timePortionToCompleteStep);
}

void MovePlatformCinematicStep::AwakeStep(CinematicManager& manager) {
    // The handle is typed as a plain component, so the interface is reached by a cast. It gives
    // null for an empty handle as well as for a component of another kind.
    auto* deployable = dynamic_cast<IDeployablePlatform*>(platform.Get());
    if (!deployable) {
        Engine::Console::Warning("MovePlatformCinematicStep in " + manager.Owner().Name() +
                                 " has no deployable platform");
        // calculatedTime keeps its 0, so the step is done as soon as any time has elapsed.
        return;
    }
    // A deploy time of 4 seconds and a portion of 0.25 give 1, and IsDone turns true once more
    // than 1 second has passed. A deploy time changed after waking is not picked up.
    calculatedTime = deployable->DeployTime() * timePortionToCompleteStep;
}

void MovePlatformCinematicStep::RunStep(CinematicManager&) {
    // Resolved again instead of being kept from AwakeStep, since the component may have been
    // destroyed in between.
    if (auto* deployable = dynamic_cast<IDeployablePlatform*>(platform.Get())) deployable->Activate();
}

void CardGameDevDialogueCinematicStep::Describe(Engine::TypeBuilder<CardGameDevDialogueCinematicStep>& t) {
    t.Field("dialogue", &CardGameDevDialogueCinematicStep::dialogue);
}

void CardGameDevDialogueCinematicStep::RunStep(CinematicManager& manager) {
    if (!listening_) {
        listening_ = true;
        std::weak_ptr<CardGameDevDialogueCinematicStep> self = WeakSelf<CardGameDevDialogueCinematicStep>();
        // As with the camera shake, there is one listener per step however often it is replayed,
        // and it is in place before the request goes out. The end of any dialogue sets the flag.
        Events::Subscribe<E_DialogueFinished>(&manager.Owner(), std::function<void()>([self] {
            if (auto step = self.lock()) step->finished = true;
        }));
    }
    // Each start makes its own request, so one that a listener still holds from an earlier start
    // is not altered.
    auto request = std::make_shared<E_Dialogue>();
    request->dialogue = dialogue;
    request->hideMapZone = false;
    Events::Trigger<E_Dialogue>(request);
}

}  // namespace Brem
