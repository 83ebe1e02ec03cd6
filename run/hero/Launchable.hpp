#pragma once
#include <functional>
#include <span>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class AnimationCurve;
}

namespace Brem {

/// The part of an object that a cannon loads and shoots along a path (the hero, a cannonball).
/// While the cannon's loading animation runs, a substitute (the dummy) hops into the cannon in
/// place of the real object; then the real object flies the cannon's path with a trail, and the
/// end of the flight is reported to `onTravelFinished`.
class Launchable : public Engine::Component {
public:
    /// Shown during the loading animation; the object itself serves when none is set.
    Engine::Handle<Engine::SceneObject> dummy;

    static void Describe(Engine::TypeBuilder<Launchable>& t);

    bool Flying() const { return flying_; }
    /// Subscribers to the end of the flight; the id removes the callback again.
    int AddOnTravelFinished(std::function<void()> callback);
    void RemoveOnTravelFinished(int id);

    /// Adds the loading animation to the cannon's sequence (the dummy is put in place at once).
    virtual void PutInCannon(Engine::Sequence& sequence, Engine::Transform& cannon);
    /// The dummy in the real object's place, the real object hidden.
    virtual void PutDummy();
    virtual void ResetScale();
    /// The flight, started from a step of the cannon's running `sequence`: the real object and
    /// the trail fly `pathPoints` in `timeFlying` seconds; the dummy goes when the cannon's
    /// sequence is done.
    virtual void Launch(const Engine::Sequence& sequence, std::span<const Engine::Vec3> pathPoints, float timeFlying,
                        Engine::SceneObject* trail, const Engine::AnimationCurve& pathEaseCurve);

protected:
    void Start() override;
    void Update() override;

    virtual void HideReal() = 0;
    virtual void ShowReal() = 0;
    virtual void OnPathEnded() = 0;
    virtual void OnPathStart() = 0;

public:
    /// A failed shot (one second after the cannon started it) instead of a flight.
    virtual void OnCannonFail() = 0;

private:
    void SetSortingOrders(int own, int firstChild);
    void FlightEnded();

    bool flying_ = false;
    std::vector<std::pair<int, std::function<void()>>> onTravelFinished_;
    int nextId_ = 0;
    Engine::Sequence cannonSequence_;
    bool waitingForCannon_ = false;
    Engine::Handle<Engine::SceneObject> trail_;
};

}  // namespace Brem
