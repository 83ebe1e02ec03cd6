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

class Hero;

/// A pressure plate that opens a heavy gate as far as the hero's weight pushes it: 1, plus one
/// per carried item that has weight, or 5 with the princess. From the required weight on the gate
/// stays open; an activation slams it shut and ends the run at the desert gate.
class BigDoorSwitch : public Engine::Component, public Engine::ITriggerListener {
public:
    Engine::Handle<Engine::SceneObject> switchTransform;
    Engine::Handle<Engine::SceneObject> doorTransform;
    /// Their positions when the switch starts.
    Engine::Vec3 switchStartPosition{};
    Engine::Vec3 doorStartPosition{};
    Engine::Handle<Hero> hero;
    bool pushAvailable = true;
    bool holdTheDoor = false;
    float lastWeight = 5;
    float requiredWeight = 5;
    float maxSwitchDisplacement = 0.8f;
    float maxDoorDisplacement = 4;
    /// Seconds per unit of weight.
    float pushTimeFactor = 2;
    float releaseTimeFactor = 0.5f;
    Engine::Tween switchTweener;
    Engine::Tween doorTweener;
    Engine::Handle<Engine::AudioSource> doorOpening;
    Engine::Handle<Engine::AudioSource> doorClosing;
    Engine::SceneEvent OnDoorClose;

    static void Describe(Engine::TypeBuilder<BigDoorSwitch>& t);

    /// The by-name message "Activate_": slams the gate and asks for the ending.
    void Activate_();
    void PushDoor(int weight);
    void ReleaseDoor();
    void QuickReleaseDoor();
    /// The weight the hero puts on the plate.
    static int WeightOf(const Hero& hero);

    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Start() override;

private:
    void StopTweens();
    void MoveBack(float seconds, Engine::Ease gateEase, bool withEnding);
};

}  // namespace Brem
