#pragma once
// The everyday steps of cinematics: waiting, switching objects and components, scene-bound
// calls, sound and music, a camera shake, a punch of scale, the narration box's footer and
// vanishing, a speech balloon, a dialogue, a platform that deploys and the unlocking of a
// secondary goal. A skipped cinematic still starts the effect of each of them; only the music
// step stops its effect at its end.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "presentation/cinematics/CinematicStepBase.hpp"

namespace Engine {
class AudioSource;
class SceneObject;
}  // namespace Engine

namespace Brem {

class Dialogue;
namespace Services {
class IInputService;
}

/// A speech balloon over the speaker (the hero when none) for `time` seconds of game time; done
/// once it has been hidden. A skip stops nothing: the balloon hides after its time.
class DisplayChatCinematicStep : public CinematicStepBase {
public:
    float time = 0;
    Engine::Handle<Engine::SceneObject> requester;
    /// The localization term of the text.
    std::string message;
    bool done = false;

    bool IsDone() override { return done; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<DisplayChatCinematicStep>& t);

private:
    Engine::Sequence sequence_;
};

/// Invokes the bound calls, in order.
class ActionDelegateCinematicStep : public CinematicStepBase {
public:
    Engine::SceneEvent actionList;
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<ActionDelegateCinematicStep>& t);
};

/// Done once strictly more than `delay` unscaled seconds have passed since its start.
class DelayCinematicStep : public CinematicStepBase {
public:
    float delay = 1;
    bool IsDone() override { return delay < ElapsedTime(); }
    static void Describe(Engine::TypeBuilder<DelayCinematicStep>& t);
};

/// Raises E_WaitingInput, then waits for a key or action button to go down (one held from
/// before does not count).
class WaitInputCinematicStep : public CinematicStepBase {
public:
    bool IsDone() override;
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<WaitInputCinematicStep>&) {}

private:
    std::shared_ptr<Services::IInputService> input_;
};

PIXELRUN_ENUM(ComponentAction, int, Undefined = 0, Enable = 1, Disable = 2)

/// Enables or disables the listed components (Undefined leaves them as they are).
class EnableComponentCinematicStep : public CinematicStepBase {
public:
    ComponentAction action = ComponentAction::Undefined;
    std::vector<Engine::Handle<Engine::Component>> componentsToToggle;
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<EnableComponentCinematicStep>& t);
};

/// Inverts the active flag of each listed object.
class SwitchCinematicStep : public CinematicStepBase {
public:
    std::vector<Engine::Handle<Engine::SceneObject>> itemsToSwitch;
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<SwitchCinematicStep>& t);
};

/// Invokes the scene-bound event.
class EngineEventCinematicStep : public CinematicStepBase {
public:
    Engine::SceneEvent events;
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<EngineEventCinematicStep>& t);
};

/// Plays a sound and goes on.
class PlaySoundCinematicStep : public CinematicStepBase {
public:
    Engine::Handle<Engine::AudioSource> sound;
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<PlaySoundCinematicStep>& t);
};

/// Plays a source once (looping off) and waits until it is silent; a skip stops it.
class PlayMusicCinematicStep : public CinematicStepBase {
public:
    Engine::Handle<Engine::AudioSource> audioSource;
    bool IsDone() override;
    void RunStep(CinematicManager& manager) override;
    void EndStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<PlayMusicCinematicStep>& t);
};

/// Switches the scene's music with the default fade-out.
class SwitchMusicCinematicStep : public CinematicStepBase {
public:
    Engine::AudioClipRef clip;
    float loopAt = 0;
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<SwitchMusicCinematicStep>& t);
};

/// Shakes the camera and waits for the first E_CameraShakeComplete after its start.
class ScreenShakeCinematicStep : public CinematicStepBase {
public:
    Engine::ShakePreset shakePreset;
    bool shakeEnded = false;
    bool IsDone() override { return shakeEnded; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<ScreenShakeCinematicStep>& t);

private:
    bool listening_ = false;
};

/// A punch of the target's scale, `times` times over `duration` each (game time).
class PunchScaleCinematicStep : public CinematicStepBase {
public:
    Engine::Handle<Engine::SceneObject> target;
    float duration = 0.5f;
    Engine::Vec2 punch{0.2f, 0.2f};
    int vibrato = 24;
    /// The punch's elasticity (the tween library takes 0 to 1; more counts as 1).
    int randomness = 90;
    int times = 5;
    Engine::Ease ease = Engine::Ease::Linear;
    bool done = false;
    bool IsDone() override { return done; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<PunchScaleCinematicStep>& t);
};

/// Hides the narration box (E_VanishNarration).
class VanishTextCinematicStep : public CinematicStepBase {
public:
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<VanishTextCinematicStep>&) {}
};

/// Shows the narration box's footer (E_ShowInteraction).
class ShowInteractionCinematicStep : public CinematicStepBase {
public:
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<ShowInteractionCinematicStep>&) {}
};

/// Unlocks a secondary goal.
class UnlockOptionalProgressionCinematicStep : public CinematicStepBase {
public:
    std::string id;
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<UnlockOptionalProgressionCinematicStep>& t);
};

/// Deploys a platform and goes on after a share of its deploy time (unscaled), while the
/// platform keeps moving. `platform` is a component implementing IDeployablePlatform.
class MovePlatformCinematicStep : public CinematicStepBase {
public:
    Engine::Handle<Engine::Component> platform;
    float timePortionToCompleteStep = 0;
    /// Fixed when the manager wakes its steps.
    float calculatedTime = 0;
    bool IsDone() override { return ElapsedTime() > calculatedTime; }
    void AwakeStep(CinematicManager& manager) override;
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<MovePlatformCinematicStep>& t);
};

/// Shows a dialogue and waits for the first E_DialogueFinished after its start.
class CardGameDevDialogueCinematicStep : public CinematicStepBase {
public:
    std::shared_ptr<Dialogue> dialogue;
    bool finished = false;
    bool IsDone() override { return finished; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<CardGameDevDialogueCinematicStep>& t);

private:
    bool listening_ = false;
};

}  // namespace Brem
