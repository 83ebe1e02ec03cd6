#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class AudioSource;
}

namespace Brem {

/// A tall door that rises one step per unlocked ending of the slot while the hero stands on its
/// switch, out of 99 steps: it opens fully only for a slot with 99 endings or more.
class UltimateDoor : public Engine::Component {
public:
    Engine::Handle<Engine::AudioSource> raisingAudioSource;
    float delayBetweenSounds = 0.2f;
    /// Its position when it starts, and 11.5 units above.
    Engine::Vec3 startPosition{};
    Engine::Vec3 finalPosition{};
    int openAmount = 0;
    int maxAmount = 99;
    float raisingStepTime = 0.5f;
    bool raising = false;
    bool fullyRaised = false;
    /// The slot's count of unlocked endings, read when the door starts.
    int unlockedEndings = 0;
    Engine::Tween tweener;
    Engine::SceneEvent OnDoorClose;
    Engine::SceneEvent OnDoorOpened;

    static constexpr float Travel = 11.5f;

    static void Describe(Engine::TypeBuilder<UltimateDoor>& t);

    /// One step up, when no step is in flight and the endings allow another.
    void OpenContinously();
    /// Back down (a fully raised door only when forced).
    void Close(bool forceClose);

protected:
    void Start() override;
};

/// The plate under the ultimate door: while something stands on it the door rises step by step.
class UltimateDoorSwitch : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Handle<UltimateDoor> ultimateDoor;
    static void Describe(Engine::TypeBuilder<UltimateDoorSwitch>& t) {
        t.Field("ultimateDoor", &UltimateDoorSwitch::ultimateDoor);
    }
    void OnTriggerStay2D(Engine::Collider2D& other) override;
};

/// A volume that lets the ultimate door down when something enters it.
class UltimateDoorCloseTrigger : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Handle<UltimateDoor> ultimateDoor;
    bool forceClose = false;
    static void Describe(Engine::TypeBuilder<UltimateDoorCloseTrigger>& t) {
        t.Field("ultimateDoor", &UltimateDoorCloseTrigger::ultimateDoor).Field("forceClose", &UltimateDoorCloseTrigger::forceClose);
    }
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

/// One tile of the row beside the ultimate door: its child index i under its parent stands for
/// ending i + 1, and its marker shows when that ending is unlocked.
class UltimateDoorTile : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> unlockedMarker;
    static void Describe(Engine::TypeBuilder<UltimateDoorTile>& t) {
        t.Field("unlockedMarker", &UltimateDoorTile::unlockedMarker);
    }

protected:
    void Start() override;
};

}  // namespace Brem
