#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class Animator;
class AudioSource;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

namespace Services {
class IEventService;
}

/// The dark lord: idle until activated, then walking (his steps are the walking animation's
/// events, on DarkLordSteps).
class DarkLord : public Engine::Component {
public:
    Engine::Handle<Engine::SpriteRenderer> idleSprite;
    Engine::Handle<Engine::SpriteRenderer> walkingSprite;
    Engine::Handle<Engine::Animator> idleAnimator;
    Engine::Handle<Engine::Animator> walkingAnimator;
    bool isWalking = false;

    static void Describe(Engine::TypeBuilder<DarkLord>& t);

    /// The by-name message "Activate_".
    void Activate_() { StartWalking(); }
    void StartWalking();
    void StopWalking();

protected:
    void Start() override;

private:
    void Show(bool walking);
};

/// The walking dark lord's feet (a child of his object): each step moves him one pixel right,
/// and each footfall shakes the camera.
class DarkLordSteps : public Engine::Component {
public:
    Engine::AudioClipRef darkLordStepSound;
    Engine::ShakePreset darkLordStepPreset;
    /// Looked up when it starts.
    Engine::Handle<Engine::AudioSource> audioSource;
    std::shared_ptr<Services::IEventService> events;

    static void Describe(Engine::TypeBuilder<DarkLordSteps>& t);

    void StepOnePixelRight();
    void StepShake();

protected:
    void Start() override;
};

/// The elevator button of the lair: pressing it takes the player's input away for `time` seconds.
class DarkLordElevatorButton : public Engine::Component {
public:
    float time = 0;

    static void Describe(Engine::TypeBuilder<DarkLordElevatorButton>& t) {
        t.Field("time", &DarkLordElevatorButton::time);
    }

    void DeactivateInputAtTime();
};

}  // namespace Brem
