/*
 * Turns a head hit from below into a routine that pays out, then lifts the block and lets it fall
 * back over several frames. The collision hook lets through head rays of characters only, and
 * isInNudge drops hits that come while a bump is still running. The remaining count, filled at
 * Init, decides whether a hit still pays. Init must come first, because the bump uses the resting
 * position and launch speed stored there.
 */
#include "kit/platforms/SpawnOnHeadbutt.hpp"

#include <cmath>

#include "character/common/TimeManager.hpp"
#include "character/core/BasicRaycast.hpp"
#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "kit/items/Item.hpp"
#include "kit/items/ItemManager.hpp"
#include "kit/items/RandomItemSpawner.hpp"

namespace Stridekit {

void SpawnOnHeadbutt::Init() {
    Platform::Init();
    initialPosition = GetTransform().Position();
    const float gravity = Engine::Physics2D::Gravity().y;
    // From v squared = 2gh: a gravity of -8 and a nudge of 0.25 give a speed of 2. The condition
    // keeps the root's argument positive.
    initialVelocity = gravity < 0 && nudgeAmount > 0 ? std::sqrt(-2 * gravity * nudgeAmount) : 0.0f;
    spawnsRemaining = numberToSpawn;
    // The spawner pays out exactly as many times as the block does.
    if (RandomItemSpawner* spawner = randomItemSpawner.Get()) spawner->numberToSpawn = numberToSpawn;
}

bool SpawnOnHeadbutt::CustomCollide(PlatformCollisionArgs& args) {
    if (args.RaycastCollider && args.RaycastCollider->GetRaycastType() == RaycastType::HEAD) {
        if (auto* character = dynamic_cast<Character*>(args.Character)) DoHeadbutt(*character);
    }
    return false;
}

void SpawnOnHeadbutt::DoHeadbutt(Character& character) {
    if (isInNudge) return;
    StartRoutine(DoNudge(&character));
}

Engine::Routine SpawnOnHeadbutt::DoNudge(Character* character) {
    isInNudge = true;
    // The count goes below zero once the block is spent, so the tests for 0 or more let the last
    // hit pay. With one to spawn, the first hit makes it 0 and pays, the second makes it -1 and
    // pays nothing.
    --spawnsRemaining;
    if (spawnsRemaining == 0) ShowStopSpawningSprite();
    if (Item* item = itemToAdd.Get(); item && spawnsRemaining >= 0) {
        if (ItemManager* manager = character ? character->Owner().GetComponentInChildren<ItemManager>() : nullptr)
            manager->CollectItem(*item);
        else Engine::Console::Warning("Tried to add an item but the item manager was not found");
    }
    if (RandomItemSpawner* spawner = randomItemSpawner.Get(); spawner && spawnsRemaining >= 0) {
        // A failed spawn ends the payouts early: with the count at 0, the next hit takes it to -1.
        if (!spawner->Spawn()) {
            spawnsRemaining = 0;
            ShowStopSpawningSprite();
        }
    }
    OnFired(character);
    if (Engine::Collider2D* damage = damageCollider.Get()) damage->SetEnabled(true);

    const float gravity = Engine::Physics2D::Gravity().y;
    Engine::Transform& t = GetTransform();
    if (nudgeAmount > 0 && gravity < 0) {
        velocity = initialVelocity;
        Engine::Vec3 p = t.Position();
        // Runs through the whole rise, then through the fall until the block is at or below its
        // resting height.
        do {
            const float dt = TimeManager::FrameTime();
            p.y += velocity * dt;
            velocity += gravity * dt;
            t.SetPosition(p);
            co_await Engine::NextFrame{};
        } while (velocity > 0 || p.y > initialPosition.y);
        // Back exactly where it rests, so that bump after bump does not let it creep down.
        p.y = initialPosition.y;
        t.SetPosition(p);
    } else {
        // Without a bump the routine still waits a frame, so that the damage collider stays
        // enabled across it.
        co_await Engine::NextFrame{};
    }
    if (Engine::Collider2D* damage = damageCollider.Get()) damage->SetEnabled(false);
    isInNudge = false;
}

void SpawnOnHeadbutt::ShowStopSpawningSprite() {
    if (spawnsRemaining != 0 || !spawningStoppedSprite) return;
    if (auto* renderer = Owner().GetComponentInChildren<Engine::SpriteRenderer>())
        renderer->sprite = spawningStoppedSprite;
    else Engine::Console::Warning("spawningStoppedSprite was not set as no SpriteRenderer could be found");
}

}  // namespace Stridekit
