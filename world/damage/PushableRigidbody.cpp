/*
 * Turns hits and breaks into a launch of the body. OnDamage and Break each work out a direction
 * away from the source, and Push applies the force, the spin and the rate-limited spawn.
 */
#include "world/damage/PushableRigidbody.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "run/hero/Hero.hpp"
#include "world/WorldRandom.hpp"

namespace Brem {

void PushableRigidbody::Describe(Engine::TypeBuilder<PushableRigidbody>& t) {
    t.Field("spawnOnPush", &PushableRigidbody::spawnOnPush)
        .Field("rb", &PushableRigidbody::rb)
        .Field("horizontalLaunchPower", &PushableRigidbody::horizontalLaunchPower)
        .Field("verticalLaunchPower", &PushableRigidbody::verticalLaunchPower)
        .Field("rotationPower", &PushableRigidbody::rotationPower);
}

void PushableRigidbody::Initialize() {
    if (initialized) return;
    initialized = true;
    if (!rb.Get()) rb = GetComponent<Engine::Rigidbody2D>();
    // Counting from now means that pushes in the first 0.25 s spawn nothing.
    lastParticlesTime = Engine::Time::TimeSinceStart();
}

void PushableRigidbody::OnDamage(const Damage& damage) {
    const Engine::Transform* source = damage.Source();
    if (!source) return;
    Push((GetTransform().Position() - source->Position()).xy());
}

void PushableRigidbody::Push(Engine::Vec2 direction) {
    if (Engine::Rigidbody2D* body = rb.Get()) {
        // Only the direction matters, not the distance: (3, 4) becomes (0.6, 0.8), and with both
        // powers at 100 the force is (60, 180).
        body->AddForce(direction.Normalized() * horizontalLaunchPower + Engine::Vec2{0, 1} * verticalLaunchPower);
        // Centred on zero, so the spin can go either way: -5 to 5 at a power of 10.
        body->AddTorque((WorldRandom::Range(0, 1) - 0.5f) * rotationPower);
    }
    const double now = Engine::Time::TimeSinceStart();
    if (spawnOnPush && now - lastParticlesTime > 0.25) {
        if (Engine::SceneObject* spawned = Engine::Templates::Instantiate(*spawnOnPush, nullptr, GetTransform().Position()))
            spawned->GetTransform().SetRotation(GetTransform().Rotation());
        lastParticlesTime = now;
    }
}

void PushableRigidbody::Break() {
    // Break can arrive before Start has run, and Push needs rb.
    Initialize();
    Engine::Vec2 away{};
    if (Hero* hero = Hero::Instance()) away = (GetTransform().Position() - hero->GetTransform().Position()).xy();
    Push(away);
}

}  // namespace Brem
