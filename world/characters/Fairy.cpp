/*
 * Flies an object along a closed-form curve and turns its death into effects, a corpse and a count
 * for the run. Update advances a phase and places the object at GetPathPoint, while a hug pauses
 * that through the moving flag. Damage and the end of a hug both lead to SpawnCorpse, which works
 * once and destroys the object last.
 */
#include "world/characters/Fairy.hpp"

#include <cmath>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/items/Damage.hpp"
#include "world/WorldRandom.hpp"

namespace Brem {

void Fairy::Describe(Engine::TypeBuilder<Fairy>& t) {
    t.Field("width", &Fairy::width)
        .Field("height", &Fairy::height)
        .Field("speed", &Fairy::speed)
        .Field("lissajous", &Fairy::lissajous)
        .Field("moving", &Fairy::moving)
        .Field("bloodParticles", &Fairy::bloodParticles)
        .Field("corpsePrefab", &Fairy::corpsePrefab)
        .Field("rotationPower", &Fairy::rotationPower)
        .Field("horizontalLaunchPower", &Fairy::horizontalLaunchPower)
        .Field("verticalLaunchPower", &Fairy::verticalLaunchPower)
        .Field("canTriggerMassacreEnding", &Fairy::canTriggerMassacreEnding)
        .Field("onKilledFairySound", &Fairy::onKilledFairySound);
}

void Fairy::Start() {
    spriteRenderer = GetComponentInChildren<Engine::SpriteRenderer>(true);
    startPosition = GetTransform().Position();
    previousPosition = startPosition;
    // Spreads the starting phases so fairies do not fly in step; a draw of 0.25 starts at phase
    // 25.
    startPhase = WorldRandom::Range(0, 1) * 100;
    currentPhase = startPhase;
    // Far in the past, so the 0.1 second test in SpawnCorpse passes even at time zero.
    lastParticlesTime = -1e9;
}

// Stays within width and height of the start point. With 6, 3 and a lissajous of 3, phase 0 is 6
// to the right, and phase pi/2 is 3 straight below.
Engine::Vec3 Fairy::GetPathPoint(float phase) const {
    return startPosition + Engine::Vec3{width * std::cos(phase), height * std::sin(lissajous * phase), 0};
}

void Fairy::Update() {
    if (!moving) return;
    // The phase stands still while moving is false, so flight resumes from the same point of the
    // curve.
    currentPhase += Engine::Time::DeltaTime() * speed;
    Engine::Transform& t = GetTransform();
    previousPosition = t.Position();
    const Engine::Vec3 next = GetPathPoint(currentPhase);
    t.SetPosition(next);
    // Flips when moving left: from x 5 to 4 the difference is 1, above 0.
    if (Engine::SpriteRenderer* sprite = spriteRenderer.Get()) sprite->flipX = previousPosition.x - next.x > 0;
}

void Fairy::OnHugEnd() {
    moving = true;
    SpawnCorpse();
}

void Fairy::OnDamage(const Damage&) { SpawnCorpse(); }

void Fairy::SpawnCorpse() {
    // A hit and a hug's end can both arrive; without this the fairy would count twice.
    if (hasSpawnedCorpse) return;
    hasSpawnedCorpse = true;
    if (Engine::AudioSource* sound = onKilledFairySound.Get()) sound->Play();
    const Engine::Transform& at = GetTransform();
    const double now = Engine::Time::TimeSinceStart();
    if (bloodParticles && now - lastParticlesTime > 0.1) {
        if (Engine::SceneObject* o = Engine::Templates::Instantiate(*bloodParticles, nullptr, at.Position()))
            o->GetTransform().SetRotation(at.Rotation());
        lastParticlesTime = now;
    }
    if (corpsePrefab) {
        // The corpse hangs from the fairy's parent, not the fairy, so it outlives the Destroy
        // below.
        if (Engine::SceneObject* corpse = Engine::Templates::Instantiate(*corpsePrefab, at.Parent(), at.Position())) {
            corpse->GetTransform().SetRotation(at.Rotation());
            std::vector<Engine::Rigidbody2D*> bodies;
            corpse->GetComponentsInChildren<Engine::Rigidbody2D>(bodies);
            for (Engine::Rigidbody2D* body : bodies) {
                // With both powers at 10, the x force lies between -10 and 10 and the y force
                // between 0 and 20.
                body->AddForce(WorldRandom::InsideUnitCircle() * horizontalLaunchPower +
                               Engine::Vec2{0, verticalLaunchPower});
                // Centred on zero for spin either way: a draw of 0.8 with power 10 gives 3.
                body->AddTorque((WorldRandom::Range(0, 1) - 0.5f) * rotationPower);
            }
        }
    }
    if (GameplayDirector* director = GameplayDirector::Instance()) {
        ++director->currentFairyMassacreCount;
        // Fairies that cannot trigger the ending still add to the count, so a later one that can
        // may find the threshold already passed.
        if (canTriggerMassacreEnding && director->currentFairyMassacreCount >= director->fairyMassacreThreeshold)
            GameplayDirector::LoadEnding(EndingTypes::KillAllFairies, 0.5f);
    }
    GetWorld().Destroy(&Owner());
}

}  // namespace Brem
