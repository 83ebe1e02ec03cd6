#include "kit/pushables/Pushable.hpp"

#include <algorithm>
#include <cmath>

#include "character/common/TimeManager.hpp"
#include "engine/Console.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"

namespace Stridekit {

void Pushable::Start() {
    Engine::Rigidbody2D* body = GetComponent<Engine::Rigidbody2D>();
    body2D = body;
    if (!body) {
        Engine::Console::Warning("A Pushable requires a Rigidbody2D");
        return;
    }
    mass = body->Mass();
    canRotate = !body->FreezeRotation();
}

void Pushable::ResetVelocity(Engine::Rigidbody2D& body) {
    // The push replaces the body's own sliding; a fall it has begun goes on, or a crate pushed
    // every frame over an edge would sink at the speed of one frame's gravity.
    const Engine::Vec2 v = body.Velocity();
    body.SetVelocity({0, std::min(v.y, 0.0f)});
}

void Pushable::Push(IMob&, Engine::Vec2 amount, bool isForce) {
    Engine::Rigidbody2D* body = body2D.Get();
    if (!body) return;
    if (resetVelocityOnPush) ResetVelocity(*body);
    if (isForce) {
        force = amount;
        forceSet = true;
    } else {
        targetPosition = amount;
        targetSet = true;
    }
    if (canRotate) {
        body->SetFreezeRotation(true);
        canRotateTimer = canRotateTime;
    }
}

void Pushable::FixedUpdate() {
    physicsUpdatedThisFrame = true;
    Engine::Rigidbody2D* body = body2D.Get();
    if (!body) return;
    const float step = Engine::Time::FixedDeltaTime();
    if (targetSet) {
        Engine::Vec2 velocity = body->Velocity();
        // Pushes never lift the body: unless it is falling below where the last push left it,
        // its vertical speed starts again from rest.
        if (!(body->Position().y < originalY)) velocity.y = 0;
        originalY = 0;
        body->SetMass(1);
        velocity.y += Engine::Physics2D::Gravity().y * body->GravityScale() * step;
        body->SetVelocity(velocity);
        // The body keeps falling while it is pushed.
        targetPosition.y += velocity.y * step;
        originalY = body->Position().y;
        body->MovePosition(body->Position() + targetPosition);
        targetPosition = {};
        targetSet = false;
    } else {
        body->SetMass(mass);
    }
    if (forceSet) {
        body->AddForce(force, Engine::ForceMode2D::Force);
        force = {};
        forceSet = false;
    }
    if (additionalDynamicFriction > 0 && !body->IsSleeping()) {
        const float vx = body->Velocity().x;
        if (std::fabs(vx) > 0.1f)
            body->AddForce({-vx * additionalDynamicFriction * step, 0}, Engine::ForceMode2D::Impulse);
    }
}

void Pushable::Update() {
    if (canRotateTimer <= 0) return;
    canRotateTimer -= TimeManager::FrameTime();
    if (canRotateTimer <= 0) {
        canRotateTimer = 0;
        if (Engine::Rigidbody2D* body = body2D.Get(); body && canRotate) body->SetFreezeRotation(false);
    }
}

void Pushable::LateUpdate() {
    Engine::Rigidbody2D* body = body2D.Get();
    if (body) {
        Engine::Transform& t = GetTransform();
        Engine::Vec3 p = t.Position();
        if (physicsUpdatedThisFrame || !targetSet) {
            const Engine::Vec2 at = body->Position();
            if (p.x != at.x || p.y != at.y) t.SetPosition({at.x, at.y, p.z});
        } else {
            t.SetPosition({p.x + targetPosition.x, p.y + targetPosition.y, p.z});
        }
    }
    physicsUpdatedThisFrame = false;
}

}  // namespace Stridekit
