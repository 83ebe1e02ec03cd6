#pragma once
#include <memory>

#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "proto/items/CharacterItem.hpp"

namespace Engine {
class BoxCollider2D;
class ObjectTemplate;
}  // namespace Engine

namespace Proto {

/// The bomb skill: never used by the action button. Once the skill is gained the item's volume
/// works, and each time it meets an object named "BombArea" it puts a bomb down there.
class CharacterItem_Bomb : public CharacterItem, public Engine::ITriggerListener {
public:
    static constexpr const char* kBombAreaName = "BombArea";

    std::shared_ptr<Engine::ObjectTemplate> bombPrefab;
    bool isNextToBomb = false;
    Engine::Handle<Engine::BoxCollider2D> box;
    bool isWithdrawed = false;

    static void Describe(Engine::TypeBuilder<CharacterItem_Bomb>& t);

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Update() override;
    void OnWithdraw() override { isWithdrawed = true; }
};

/// A bomb put down by the bomb item. Its animation calls Explode: boulders and bomb areas close
/// to it go, and it leaves its explosion behind.
class Bomb : public Engine::Component {
public:
    static constexpr float kBlastRadius = 1.5f;

    std::shared_ptr<Engine::ObjectTemplate> explosionParticles;

    static void Describe(Engine::TypeBuilder<Bomb>& t);

    void Explode();
};

}  // namespace Proto
