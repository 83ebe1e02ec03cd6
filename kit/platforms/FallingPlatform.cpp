/*
 * Starts a single delayed fall when something first stands on the block. Foot hits count as
 * standing, the first Parent call starts the timer, and the timer's end releases the body if asked
 * and then raises the fired event.
 */
#include "kit/platforms/FallingPlatform.hpp"

#include "character/core/BasicRaycast.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "kit/platforms/ParentOnStandPlatform.hpp"

namespace Stridekit {

void FallingPlatform::Init() {
    Platform::Init();
    const Engine::Vec3 s = GetTransform().LossyScale();
    if (s.x != 1 || s.y != 1 || s.z != 1) Engine::Console::Error(MovingPlatformScaleMessage);
    body2D = GetComponent<Engine::Rigidbody2D>();
    if (fallAsBody && !body2D)
        Engine::Console::Error("A FallingPlatform that falls as a rigidbody must have rigidbody attached!");
}

bool FallingPlatform::CustomCollide(PlatformCollisionArgs& args) {
    return args.RaycastCollider && args.RaycastCollider->GetRaycastType() == RaycastType::FOOT;
}

void FallingPlatform::Parent(IMob&) {
    // The flag is not cleared when the mob leaves, so stepping off does not stop the fall.
    if (timerHasStarted) return;
    timerHasStarted = true;
    StartRoutine(Fall());
}

Engine::Routine FallingPlatform::Fall() {
    co_await Engine::WaitSeconds{fallDelay};
    if (fallAsBody) {
        if (Engine::Rigidbody2D* body = body2D.Get()) {
            body->SetBodyType(Engine::BodyType::Dynamic);
            body->SetGravityScale(1);
        }
    }
    // Fires with or without a body, and passes no mob, so responders must accept null.
    OnFired(nullptr);
}

}  // namespace Stridekit
