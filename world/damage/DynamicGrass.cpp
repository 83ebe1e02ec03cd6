/*
 * Sways a four-vertex grass quad and cuts it on a hit. Trigger contacts call PushBush, which adds
 * speed and marks the grass as animating; Update then integrates that speed into an offset and
 * writes it to the mesh until the grass has gone unpushed for timeToRelax seconds. The mesh is
 * rebuilt from startVertices each time, so Start must have captured the rest pose before any sway
 * shows.
 */
#include "world/damage/DynamicGrass.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "run/hero/Hero.hpp"
#include "world/WorldRandom.hpp"
#include "world/progress/Milestones.hpp"

namespace Brem {

void DynamicGrass::Describe(Engine::TypeBuilder<DynamicGrass>& t) {
    t.Field("grassShardParticles", &DynamicGrass::grassShardParticles)
        .Field("meshFilter", &DynamicGrass::meshFilter)
        .Field("pushAmount", &DynamicGrass::pushAmount)
        .Field("randomAmount", &DynamicGrass::randomAmount)
        .Field("stiffness", &DynamicGrass::stiffness)
        .Field("dampening", &DynamicGrass::dampening)
        .Field("timeToRelax", &DynamicGrass::timeToRelax);
}

void DynamicGrass::Start() {
    if (!meshFilter.Get()) meshFilter = GetComponent<Engine::MeshFilter>();
    Engine::MeshFilter* mesh = meshFilter.Get();
    if (!mesh || mesh->vertices.size() < 4) {
        // Nothing to sway: the grass still cuts.
        Engine::Console::Warning("DynamicGrass " + Owner().Name() + " needs a mesh of at least four vertices");
        // startVertices stays empty here, which is what makes UpdateMesh return early.
        return;
    }
    startVertices = mesh->vertices;
}

void DynamicGrass::OnTriggerEnter2D(Engine::Collider2D&) { PushBush(); }

void DynamicGrass::OnTriggerExit2D(Engine::Collider2D&) { PushBush(); }

// Pushes add up: a second one during a sway adds to the current speed and restarts the relax time.
// Without a hero only the random part acts.
void DynamicGrass::PushBush() {
    animating = true;
    lastPushTime = Engine::Time::TimeSinceStart();
    Engine::Vec2 heroVelocity{};
    if (Hero* hero = Hero::Instance())
        if (const Stridekit::Character* character = hero->GetCharacter()) heroVelocity = character->Velocity();
    currentDeltaSpeed += WorldRandom::InsideUnitCircle() * randomAmount +
                         Engine::Vec2{heroVelocity.x, heroVelocity.y * 0.25f} * pushAmount;
}

void DynamicGrass::Update() {
    if (!animating) return;
    if (Engine::Time::TimeSinceStart() - lastPushTime < timeToRelax) {
        IntegrateDelta();
    } else {
        // Offset and speed are cleared before the last UpdateMesh, so the vertices land exactly on
        // the rest pose.
        animating = false;
        currentDelta = {};
        currentDeltaSpeed = {};
    }
    UpdateMesh();
}

void DynamicGrass::IntegrateDelta() {
    const float dt = Engine::Time::DeltaTime();
    // Speed changes before the offset uses it. With stiffness 0.01 and a 0.03 s frame, an offset
    // of 1 takes 0.01 off the speed before dampening.
    currentDeltaSpeed -= currentDelta * stiffness * dt / 0.03f;
    currentDeltaSpeed *= dampening;
    currentDelta += currentDeltaSpeed * dt;
}

void DynamicGrass::UpdateMesh() {
    Engine::MeshFilter* mesh = meshFilter.Get();
    if (!mesh || startVertices.size() < 4) return;
    std::vector<Engine::Vec3>& vertices = mesh->vertices;
    vertices = startVertices;
    for (size_t i : {size_t{1}, size_t{3}})
        vertices[i] = startVertices[i] + Engine::Vec3{currentDelta.x, currentDelta.y, 0};
}

void DynamicGrass::OnDamage(const Damage&) {
    // Progress counts only when the direct parent carries the manager; other grass is simply cut.
    if (Engine::Transform* parent = GetTransform().Parent())
        if (auto* patch = parent->Owner().GetComponent<MilestoneProgressionManager>()) patch->Progress();
    const Engine::Vec3 place = GetTransform().Position();
    GetWorld().Destroy(&Owner());
    if (grassShardParticles) Engine::Templates::Instantiate(*grassShardParticles, nullptr, place);
}

}  // namespace Brem
