/*
 * Lets an object bob on a sine wave until it is picked, and runs its pick-up. A touch by the hero
 * raises the events that come first, then PickTreasure marks the item and hands it to the hero's
 * Pick; when the returned sequence completes, onItemPicked and E_ItemPicked are raised.
 * OnItemPicked activates the granted template on the hero and hides the sprite. An E_SetItemPicked
 * event for the same item switches the whole object off instead.
 */
#include "world/interactables/TreasureItem.hpp"

#include <cmath>

#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void TreasureItem::Describe(Engine::TypeBuilder<TreasureItem>& t) {
    t.Field("skill", &TreasureItem::skill)
        .Field("itemGrantedPrefab", &TreasureItem::itemGrantedPrefab)
        .Field("amplitude", &TreasureItem::amplitude)
        .Field("floatSpeed", &TreasureItem::floatSpeed)
        .Field("variation", &TreasureItem::variation)
        .Field("IsForCinematic", &TreasureItem::IsForCinematic)
        .Field("useTrigger", &TreasureItem::useTrigger)
        .Field("onItemPicked", &TreasureItem::onItemPicked)
        .Field("BeforePick", &TreasureItem::BeforePick);
}

void TreasureItem::Awake() {
    Engine::Handle<TreasureItem> self(this);
    Services::Events::Subscribe<Services::E_SetItemPicked>(&Owner(), [self](const Services::E_SetItemPicked& e) {
        TreasureItem* item = self.Get();
        if (item && e.item == item->skill) item->Owner().SetActive(false);
    });
}

// Update sets the position from this fixed point each time, so the bobbing cannot drift; moving
// the object by other means is overwritten while it floats.
void TreasureItem::Start() { startPosition = GetTransform().Position(); }

void TreasureItem::Update() {
    // After the pick the transform is left alone, so the pick-up can move it. An amplitude of zero
    // or below also leaves the position untouched.
    if (picked || !(amplitude > 0)) return;
    // With the defaults the item is 0.05 above its start after about 1.57 seconds, and one full
    // wave takes about 6.28. `variation` is added to the time, so items with different values bob
    // out of step.
    const float wave =
        std::sin((static_cast<float>(Engine::Time::TimeSinceStart()) + variation) * floatSpeed) * amplitude;
    GetTransform().SetPosition(startPosition + Engine::Vec3{0, wave, 0});
}

void TreasureItem::OnTriggerEnter2D(Engine::Collider2D& other) {
    // The Hero component must sit on the collider's own object; a collider on a child object is
    // ignored.
    Hero* hero = other.Owner().GetComponent<Hero>();
    if (!hero || !useTrigger || picked) return;
    // Both calls run before PickTreasure sets `picked` and starts the animation.
    Services::Events::Trigger<Services::E_CancelAction>();
    BeforePick.Invoke();
    Engine::Handle<TreasureItem> self(this);
    // These closing events belong to the trigger path alone; code that calls PickTreasure itself
    // gets the bare sequence and has to add its own ending.
    PickTreasure(*hero).OnComplete([self] {
        TreasureItem* item = self.Get();
        if (!item) return;
        item->onItemPicked.Invoke();
        Services::E_ItemPicked done;
        done.item = item->skill;
        Services::Events::Trigger<Services::E_ItemPicked>(done);
    });
}

// Setting `picked` stops the bobbing and a second pick, and the disabled collider ends further
// contacts. An item picked before returns without touching the picker.
Engine::Sequence TreasureItem::PickTreasure(Hero& picker) {
    if (picked) return Engine::Tweens::NewSequence();
    picked = true;
    if (Stridekit::Character* c = picker.GetCharacter()) c->SetVelocityY(0);
    if (auto* c = GetComponent<Engine::Collider2D>()) c->SetEnabled(false);
    return picker.Pick(*this, IsForCinematic);
}

// The skill needs both a hero and a template, but the sprite is hidden in either case.
void TreasureItem::OnItemPicked() {
    Hero* hero = Hero::Instance();
    if (hero && itemGrantedPrefab) hero->ActivateSkill(*itemGrantedPrefab);
    HideSprite();
}

void TreasureItem::HideSprite() {
    if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(false);
}

// Hides the picture only: it neither sets `picked` nor raises an event.
void TreasureItem::ItemPickedAction() { HideSprite(); }

void TreasureItem::DisableDuplicates() { HideSprite(); }

}  // namespace Brem
