/*
 * Lets the hero pick up a treasure once. Touching it hands the pickup to the hero; OnItemPicked
 * activates the item's skill on the hero, and OnAnimationEnded announces the pick and hides the
 * object. An event naming the same item also marks it picked and hides it, without a touch.
 */
#include "app/testlevel/TreasurePickup.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"
#include "services/util/IResourceService.hpp"

namespace App {

using namespace Brem::Services;

void TreasurePickup::Awake() {
    Engine::Handle<TreasurePickup> self(this);
    // The callback captures a handle instead of this, so that it can check whether the pickup
    // still exists.
    Brem::Core::Get<IEventService>()->Subscribe<E_SetItemPicked>(&Owner(), [self](const E_SetItemPicked& e) {
        TreasurePickup* p = self.Get();
        if (p && e.item == p->item) {
            p->picked_ = true;
            p->Owner().SetActive(false);
        }
    });
}

void TreasurePickup::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (picked_) return;
    Brem::Hero* hero = other.Owner().GetComponent<Brem::Hero>();
    if (!hero) return;
    // Set before the hero takes over, so that another contact during the pick returns at once.
    picked_ = true;
    if (Stridekit::Character* c = hero->GetCharacter()) c->SetVelocityY(0);
    if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
    hero->Pick(*this, false);
}

void TreasurePickup::OnItemPicked() {
    Brem::Hero* hero = Brem::Hero::Instance();
    if (!hero) return;
    // A failed lookup or activation is logged and goes no further; OnAnimationEnded does not
    // depend on its success.
    try {
        hero->ActivateSkill(*Brem::Core::Get<IResourceService>()->GetItem(item));
    } catch (const std::exception& e) { Engine::Console::Error(std::string("A treasure gives nothing: ") + e.what()); }
}

void TreasurePickup::OnAnimationEnded() {
    E_ItemPicked picked;
    picked.item = item;
    Brem::Core::Get<IEventService>()->Trigger<E_ItemPicked>(picked);
    Owner().SetActive(false);
}

void TreasurePickup::Describe(Engine::TypeBuilder<TreasurePickup>& t) { t.Field("item", &TreasurePickup::item); }

}  // namespace App
