#include "kit/ropes/RopeMotor.hpp"

#include <cmath>

#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/HingeJoint2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "kit/ropes/RopeSection.hpp"

namespace Stridekit {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
}

void RopeMotor::Init() {
    myBody = GetComponent<Engine::Rigidbody2D>();
    if (Engine::Rigidbody2D* body = myBody.Get()) body->SetBodyType(Engine::BodyType::Kinematic);
    Engine::HingeJoint2D* hinge = GetComponent<Engine::HingeJoint2D>();
    hinge_ = hinge;
    if (!hinge) {
        Engine::Console::Warning("RopeMotor needs a HingeJoint2D on the same scene object.");
        return;
    }
    max = hinge->UpperAngle();
    min = hinge->LowerAngle();
}

float RopeMotor::RateAt(float angle) const {
    if (slowDownModifier <= 0 || max == 0) return speed;
    return speed * std::cos(angle * (90.0f / max) * slowDownModifier * kDegToRad);
}

void RopeMotor::UpdateAngle() {
    Engine::HingeJoint2D* hinge = hinge_.Get();
    if (!hinge) return;
    Engine::Transform& t = GetTransform();
    const float angle = NormaliseAngle180(t.Rotation());
    float rate = RateAt(angle);
    // The cosine falls to nothing at the limit (and below it past the limit), which would hold
    // the swing there for good: keep a little of the speed, in its own direction.
    const float floor = std::fabs(speed) * MinimumRateShare;
    if (slowDownModifier > 0 && (rate * speed <= 0 || std::fabs(rate) < floor)) rate = speed >= 0 ? floor : -floor;
    const Engine::Rigidbody2D* connected = hinge->ConnectedBody();
    const Engine::Vec2 pivot = connected ? connected->GetTransform().Position2D() : hinge->WorldAnchor();
    // Turning about the axis (0, 0, -1): a positive rate turns clockwise.
    const float turn = -rate * TimeManager::FrameTime();
    const Engine::Vec2 offset = t.Position2D() - pivot;
    const float c = std::cos(turn * kDegToRad), s = std::sin(turn * kDegToRad);
    const Engine::Vec2 moved = pivot + Engine::Vec2{offset.x * c - offset.y * s, offset.x * s + offset.y * c};
    const float newRotation = t.Rotation() + turn;
    Engine::Rigidbody2D* body = myBody.Get();
    if (body && body->IsInSimulation()) {
        // Through the body, so that the sections hanging from it feel the swing's speed.
        body->MovePosition(moved);
        body->MoveRotation(newRotation);
    } else {
        t.RotateAround(pivot, turn);
    }
    const float newAngle = NormaliseAngle180(newRotation);
    // Only a swing that is still heading out turns: one that has just turned may need a few
    // frames to get back inside its limits.
    if ((newAngle >= max && turn > 0) || (newAngle <= min && turn < 0)) speed = -speed;
}

}  // namespace Stridekit
