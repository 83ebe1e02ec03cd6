#pragma once
#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "run/hero/HeroInterfaces.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace App {

/// A loose item lying in the level, standing in for the world's treasure items: when the hero
/// touches its trigger collider (once), the hero's pick-up animation brings it in, the hero gains
/// the item of its kind (the item template the resource service holds for it) and the loose item
/// disappears. A hero coming back with that kind (E_SetItemPicked) finds it gone.
class TreasurePickup : public Engine::Component, public Engine::ITriggerListener, public Brem::IPickable {
public:
    static void Describe(Engine::TypeBuilder<TreasurePickup>& t);

    Brem::ItemTypes item = Brem::ItemTypes::None;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    Engine::Transform& PickTransform() override { return GetTransform(); }
    Brem::ItemTypes ItemToDisplay() override { return item; }
    void OnItemPicked() override;
    void OnAnimationEnded() override;

    bool Picked() const { return picked_; }

protected:
    void Awake() override;

private:
    bool picked_ = false;
};

}  // namespace App
