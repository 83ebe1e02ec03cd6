#pragma once
#include <cstdint>

#include "character/core/Platform.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/items/Item.hpp"
#include "kit/items/RandomItemSpawner.hpp"

namespace Stridekit {

/// A block that pays out when a character hits it from below, bumping up and back each time;
/// once spent it shows its stopped sprite and only bumps.
class SpawnOnHeadbutt : public Platform {
public:
    /// Enabled during the bump, to hurt what stands on the block.
    Engine::Handle<Engine::Collider2D> damageCollider;
    /// Given straight to the inventory of the character that hits the block.
    Engine::Handle<Item> itemToAdd;
    /// Asked to throw items out on each paying hit.
    Engine::Handle<RandomItemSpawner> randomItemSpawner;
    /// Hits that pay out.
    int32_t numberToSpawn = 1;
    /// Shown once the block is spent.
    Engine::SpriteRef spawningStoppedSprite;
    /// Height of the bump in units; 0 or less: no bump.
    float nudgeAmount = 0.25f;
    bool isInNudge = false;
    float velocity = 0;
    /// The bump's starting speed, enough to rise `nudgeAmount` under the engine's gravity.
    float initialVelocity = 0;
    Engine::Vec3 initialPosition;
    int32_t spawnsRemaining = 0;

    void Init() override;
    bool CustomCollide(PlatformCollisionArgs& args) override;
    virtual void DoHeadbutt(Character& character);
    virtual void ShowStopSpawningSprite();

    static void Describe(Engine::TypeBuilder<SpawnOnHeadbutt>& t) {
        t.Field("damageCollider", &SpawnOnHeadbutt::damageCollider)
            .Field("itemToAdd", &SpawnOnHeadbutt::itemToAdd)
            .Field("randomItemSpawner", &SpawnOnHeadbutt::randomItemSpawner)
            .Field("numberToSpawn", &SpawnOnHeadbutt::numberToSpawn)
            .Field("spawningStoppedSprite", &SpawnOnHeadbutt::spawningStoppedSprite)
            .Field("nudgeAmount", &SpawnOnHeadbutt::nudgeAmount);
    }

protected:
    virtual Engine::Routine DoNudge(Character* character);
};

}  // namespace Stridekit
