#pragma once
#include <optional>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/Chronometer.hpp"

namespace Brem {

class Hero;

/// Cold water: a hero who floats motionless in it for `timeToTriggerEnding` seconds launches the
/// ending of the EndLauncher on the same object. Any movement in the water starts the count
/// again; leaving pauses it and entering starts it from 0. The launch happens once: after it the
/// count stops, so the launcher's cinematic is not started again frame after frame.
class SwimAreaHypothermia : public Engine::Component, public Engine::ITriggerListener {
public:
    float timeToTriggerEnding = 0;
    std::optional<Chronometer> chronometer;
    Engine::Handle<Hero> hero;
    bool inWater = false;
    /// The ending has been launched.
    bool launched = false;

    static void Describe(Engine::TypeBuilder<SwimAreaHypothermia>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace Brem
