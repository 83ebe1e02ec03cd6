#pragma once
// Music, sounds and camera shakes that the mini-game's world starts as the hero goes about.

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "proto/world/TriggerArea.hpp"

namespace Engine {
class AudioSource;
class CameraShaker;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Proto {

class Hero;

/// Its music plays while the hero is inside.
class MusicArea : public TriggerArea {
public:
    Engine::Handle<Engine::AudioSource> source;

    static void Describe(Engine::TypeBuilder<MusicArea>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
};

/// The first thing to come in starts its sound and stops another one.
class SoundTrigger : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Handle<Engine::AudioSource> source;
    Engine::Handle<Engine::AudioSource> sourceToStop;
    bool playing = false;

    static void Describe(Engine::TypeBuilder<SoundTrigger>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
};

/// Shakes the camera with one of the rig's presets whenever something comes in.
class ShakeTrigger : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Handle<Engine::CameraShaker> shake;
    int presetIndex = 0;

    static void Describe(Engine::TypeBuilder<ShakeTrigger>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
};

/// The hero's steps, called by its walking animation: a splashing step while it swims.
class FootstepSounds : public Engine::Component {
public:
    Engine::AudioClipRef swimSound;
    Engine::AudioClipRef footstepsSound;
    Engine::Handle<Engine::AudioSource> audioSource;
    Engine::Handle<Hero> hero;

    static void Describe(Engine::TypeBuilder<FootstepSounds>& t);

    void PlayFootstep();

protected:
    void Awake() override;
};

}  // namespace Proto
