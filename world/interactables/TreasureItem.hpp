#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "presentation/cinematics/SetPieceHooks.hpp"
#include "run/hero/HeroInterfaces.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class ObjectTemplate;
}

namespace Brem {

/// A treasure floating in the level (or rising out of a chest): the hero who touches it lifts it
/// over his head in the pick-up animation, the banner names it and the hero carries
/// `itemGrantedPrefab` from then on. A hero who carries its item already does not find it. A
/// cinematic picks it through its pick-up step (with `useTrigger` off).
class TreasureItem : public Engine::Component, public Engine::ITriggerListener, public IPickable,
                     public ITreasureItem {
public:
    ItemTypes skill = ItemTypes::None;
    std::shared_ptr<Engine::ObjectTemplate> itemGrantedPrefab;
    float amplitude = 0.05f;
    float floatSpeed = 1;
    float variation = 0;
    /// Picked inside a cinematic, which holds the hero's input itself.
    bool IsForCinematic = false;
    bool useTrigger = true;
    Engine::SceneEvent onItemPicked;
    Engine::SceneEvent BeforePick;
    Engine::Vec3 startPosition{};
    bool picked = false;

    static void Describe(Engine::TypeBuilder<TreasureItem>& t);

    Engine::Transform& PickTransform() override { return GetTransform(); }
    ItemTypes ItemToDisplay() override { return skill; }
    void OnItemPicked() override;
    void OnAnimationEnded() override {}

    /// The pick-up animation (an empty sequence when it was picked already).
    Engine::Sequence PickTreasure(Hero& picker) override;
    void ItemPickedAction();
    void DisableDuplicates();
    const std::shared_ptr<Engine::ObjectTemplate>& ItemGrantedPrefab() const { return itemGrantedPrefab; }

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void HideSprite();
};

}  // namespace Brem
