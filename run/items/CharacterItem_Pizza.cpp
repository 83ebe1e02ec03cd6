/*
 * Runs a delivery against the clock. OnStart starts the chronometer and sends the same time to the
 * on-screen timer; Update spoils the pizza when it runs out, unless Give has been called first.
 * Both endings hide the timer and take the pizza from the hero through RemoveItem, Spoil at once
 * and Give after its flight.
 */
#include "run/items/CharacterItem_Pizza.hpp"

#include <cmath>

#include "character/core/AnimationState.hpp"
#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void CharacterItem_Pizza::Describe(Engine::TypeBuilder<CharacterItem_Pizza>& t) {
    t.Field("throwForce", &CharacterItem_Pizza::throwForce)
        .Field("time", &CharacterItem_Pizza::time)
        .Field("rottenPizzaTemplate", &CharacterItem_Pizza::rottenPizzaTemplate);
}

void CharacterItem_Pizza::OnStart() {
    chronometer_.Start();
    Services::Events::Trigger<Services::E_UITimer_SetTime>(Services::E_UITimer_SetTime{time});
}

void CharacterItem_Pizza::Update() {
    // A pizza on its way to someone no longer spoils.
    if (!given_ && chronometer_.Passed(time)) Spoil();
}

void CharacterItem_Pizza::Spoil() {
    Hero* hero = OwnerHero();
    if (!hero) return;
    // Position and facing are read before RemoveItem, so the rotten pizza does not depend on the
    // item still having an owner.
    const Engine::Vec3 at = hero->GetTransform().Position();
    // A scale of -1 turns a throwForce.x of 100 into -100; truncation makes any scale between -1
    // and 1 a 0, with no sideways push.
    const float facing = std::trunc(hero->FacingScaleX());
    RemoveItem();
    if (rottenPizzaTemplate) {
        Engine::SceneObject* rotten = Engine::Templates::Instantiate(*rottenPizzaTemplate, nullptr, at);
        if (auto* body = rotten->GetComponentInChildren<Engine::Rigidbody2D>(true))
            body->AddForce({throwForce.x * facing, throwForce.y});
    }
    Services::Events::Trigger<Services::E_UITimer_Hide>();
    auto narration = std::make_shared<Services::E_Narrate>();
    narration->key = SpoiledNarration;
    Services::Events::Trigger<Services::E_Narrate>(narration);
}

void CharacterItem_Pizza::RemoveItem() {
    if (Hero* hero = OwnerHero()) hero->RemoveTreasure(ItemTypes::Pizza);
}

Engine::Promise<void> CharacterItem_Pizza::Give(Engine::Transform& to) {
    Engine::Promise<void> done;
    Hero* hero = OwnerHero();
    given_ = true;
    // Detached, the pizza no longer follows the hero while it flies.
    GetTransform().SetParent(nullptr, true);
    if (hero)
        if (Stridekit::Character* c = hero->GetCharacter()) {
            c->SetVelocityY(0);
            c->ForceAnimation(Stridekit::AnimationState::PICKUP, 1);
        }
    Services::Events::Trigger<Services::E_UITimer_Hide>();
    Engine::Handle<CharacterItem_Pizza> self(this);
    Engine::Transform& me = GetTransform();
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::Tweens::MoveY(me, 1, 1).SetRelative());
    // The destination is read once, when Give is called, so a recipient that walks off is not
    // followed.
    s.Append(Engine::Tweens::Move(me, to.Position(), 1).SetEase(Engine::Ease::InBack));
    // Shrinking starts 0.2 seconds before the flight ends at 2 and lasts until 2.1, which is when
    // the sequence completes.
    s.Insert(1.8, Engine::Tweens::Scale(me, 0, 0.3));
    s.OnComplete([self, done]() mutable {
        if (CharacterItem_Pizza* p = self.Get()) p->RemoveItem();
        // Resolved even when the item is already gone, so that whoever waits on the promise is not
        // left hanging.
        done.Resolve();
    });
    return done;
}

}  // namespace Brem
