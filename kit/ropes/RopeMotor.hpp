#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class HingeJoint2D;
class Rigidbody2D;
}  // namespace Engine

namespace Stridekit {

/// Swings a rope section back and forth on its hinge, between the hinge's angle limits,
/// optionally slowing towards them.
class RopeMotor : public Engine::Component {
public:
    /// The least share of `speed` the slow-down leaves, so that a swing that slows to nothing
    /// towards its limit still reaches it and turns.
    static constexpr float MinimumRateShare = 0.05f;

    /// Degrees per second, signed.
    float speed = 33;
    /// Above 0: the swing slows towards the limits (1: to nothing at the upper limit).
    float slowDownModifier = 0;
    Engine::Handle<Engine::Rigidbody2D> myBody;
    /// The hinge's upper and lower angle limits.
    float max = 0;
    float min = 0;

    virtual void Init();
    /// One frame of the swing.
    virtual void UpdateAngle();
    /// The swing rate at an angle, in degrees per second: `speed`, or with a slow-down
    /// `speed` x cos(angle x (90 / max) x slowDownModifier).
    float RateAt(float angle) const;

    static void Describe(Engine::TypeBuilder<RopeMotor>& t) {
        t.Field("speed", &RopeMotor::speed).Field("slowDownModifier", &RopeMotor::slowDownModifier);
    }

protected:
    void Start() override { Init(); }
    void Update() override { UpdateAngle(); }

private:
    Engine::Handle<Engine::HingeJoint2D> hinge_;
};

}  // namespace Stridekit
