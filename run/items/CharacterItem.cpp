/*
 * Runs the use cycle that the item kinds build on: Use switches from the idle look to the active
 * one and calls OnUse, and Withdraw switches back and calls OnWithdraw, by a direct call or after
 * actionDuration. Whether a use runs and whether the item holds the hero's control are tracked
 * apart, because MakeUnavailable ends the first without giving back the second. DestroyDarkstone
 * is a separate timed scene that works on the hero and one carried item.
 */
#include "run/items/CharacterItem.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/RunEvents.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/util/TweenerUtils.hpp"

namespace Brem {

void CharacterItem::Describe(Engine::TypeBuilder<CharacterItem>& t) {
    t.Field("removeControlWhileInUse", &CharacterItem::removeControlWhileInUse)
        .Field("actionDuration", &CharacterItem::actionDuration)
        .Field("itemType", &CharacterItem::itemType)
        .Field("displayPosition", &CharacterItem::displayPosition)
        .Field("soundOnUse", &CharacterItem::soundOnUse)
        .Field("hasWeight", &CharacterItem::hasWeight);
}

Hero* CharacterItem::OwnerHero() const { return owner_.Get(); }

void CharacterItem::Awake() {
    // Looked up once, so the item has to be under its hero already when it wakes.
    owner_ = GetComponentInParent<Hero>();
    col2D_ = GetComponentInChildren<Engine::Collider2D>(true);
    idleSprite_ = GetComponent<Engine::SpriteRenderer>();
    // A source set on the template wins; the item's own is the fallback, and without either the
    // use is silent.
    if (!soundOnUse.Get()) soundOnUse = GetComponent<Engine::AudioSource>();
    if (Engine::Transform* first = GetTransform().GetChild(0)) activeObject_ = &first->Owner();
    // Idle until used: the active look hidden, the collider off.
    if (Engine::SceneObject* active = activeObject_.Get()) active->SetActive(false);
    if (Engine::Collider2D* c = col2D_.Get()) c->SetEnabled(false);
    Engine::Handle<CharacterItem> self(this);
    Services::Events::Subscribe<Services::E_CancelAction>(&Owner(), [self] {
        if (CharacterItem* item = self.Get()) item->Cancel();
    });
    // Last, so a kind's own step finds the handles filled and the idle state set.
    OnAwake();
}

void CharacterItem::Start() { OnStart(); }

void CharacterItem::Use(std::any data) {
    if (inUse_) return;
    Hero* hero = owner_.Get();
    // An item made unavailable during a use still holds the control it took then.
    if (removeControlWhileInUse && hero && !holdsControl_) {
        hero->SetInputState(HeroInputState::Disabled);
        holdsControl_ = true;
    }
    if (Engine::AudioSource* sound = soundOnUse.Get()) sound->Play();
    if (Engine::Collider2D* c = col2D_.Get()) c->SetEnabled(true);
    if (Engine::SpriteRenderer* idle = idleSprite_.Get()) idle->SetEnabled(false);
    if (Engine::SceneObject* active = activeObject_.Get()) active->SetActive(true);
    // Set before OnUse, so that a kind can already withdraw from inside its own step.
    inUse_ = true;
    OnUse(data);
    // Read after the use: some kinds set their duration while they start.
    if (actionDuration > 0) Invoke("Withdraw", actionDuration);
}

// While withdrawing is prevented, a timed call is dropped and not repeated: lifting the prevention
// does not end the use by itself.
void CharacterItem::Withdraw() {
    if (withdrawPrevented_ || !inUse_) return;
    if (Engine::Collider2D* c = col2D_.Get()) c->SetEnabled(false);
    ReturnControl();
    if (Engine::SpriteRenderer* idle = idleSprite_.Get()) idle->SetEnabled(true);
    if (Engine::SceneObject* active = activeObject_.Get()) active->SetActive(false);
    inUse_ = false;
    // Comes after the state is reset, so the kind's step sees a finished use and could start a new
    // one.
    OnWithdraw();
}

void CharacterItem::ReturnControl() {
    if (!holdsControl_) return;
    // Cleared first, so a use that took control once gives it back once, whether the withdraw or
    // the destruction gets here first.
    holdsControl_ = false;
    if (Hero* hero = owner_.Get()) hero->SetInputState(HeroInputState::Enabled);
}

void CharacterItem::OnDestroy() { ReturnControl(); }

// Leaves holdsControl_ as it is. Withdraw does nothing once inUse_ is false, so control held at
// this point comes back when a later use is withdrawn or the item is destroyed.
void CharacterItem::MakeUnavailable() {
    if (Engine::SpriteRenderer* idle = idleSprite_.Get()) idle->SetEnabled(false);
    if (Engine::SceneObject* active = activeObject_.Get()) active->SetActive(false);
    inUse_ = false;
    if (Engine::Collider2D* c = col2D_.Get()) c->SetEnabled(false);
}

void CharacterItem::PrepareToSacrifice() {
    GetTransform().SetLocalPosition({});
    if (Engine::SpriteRenderer* idle = idleSprite_.Get()) {
        idle->sortingOrder = 100;
        // The sprite may be hidden by a use or by MakeUnavailable, so it is switched on again.
        idle->SetEnabled(true);
    }
}

// Without a dark stone nothing happens at all, and the narration is not shown either. The steps
// run after this call returns, so they hold handles and their own copies of the template pointer
// and the text.
void ItemUtils::DestroyDarkstone(Hero& hero, std::shared_ptr<Engine::ObjectTemplate> fx, const std::string& narration) {
    CharacterItem* stone = hero.GetItem(ItemTypes::DarkStone);
    if (!stone) return;
    Engine::Handle<Hero> heroHandle(&hero);
    Engine::Handle<CharacterItem> stoneHandle(stone);
    Engine::Transform& stoneTransform = stone->GetTransform();
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // At a time scale of 0.03 the remaining steps would take about 33 times as long on scaled
    // time.
    s.SetTimeDomain(Engine::TimeDomain::Unscaled);
    s.AppendInterval(0.36);
    s.AppendCallback([heroHandle, stoneHandle] {
        if (Hero* h = heroHandle.Get()) h->SetInputState(HeroInputState::Disabled);
        if (CharacterItem* d = stoneHandle.Get())
            if (auto* sprite = d->GetComponent<Engine::SpriteRenderer>()) sprite->sortingOrder = 100;
    });
    s.Append(TweenerUtils::DOTimeScale(0.03f, 0.2f));
    // Joined to the slowdown, so both start together and the longer rise sets the length of 0.7.
    // The target height is computed now, before the first wait, not when the rise begins.
    s.Join(Engine::Tweens::MoveY(stoneTransform, stoneTransform.Position().y + 3, 0.7));
    s.AppendInterval(0.3);
    s.Append(Engine::Tweens::ShakePosition(stoneTransform, 0.5, {0.3f, 0.3f, 0}, 50, 90, false, true));
    s.AppendCallback([heroHandle, stoneHandle, fx] {
        CharacterItem* d = stoneHandle.Get();
        // The stone's position is read before the hero loses it in the next step. This comes about
        // 1.86 seconds in: 0.36 + 0.7 + 0.3 + 0.5.
        if (fx && d) Engine::Templates::Instantiate(*fx, nullptr, d->GetTransform().Position());
        if (Hero* h = heroHandle.Get()) h->RemoveTreasure(ItemTypes::DarkStone);
    });
    s.OnComplete([heroHandle, narration] {
        auto request = std::make_shared<Services::E_Narrate>();
        request->text = narration;
        Services::Events::Trigger<Services::E_Narrate>(request);
        if (Hero* h = heroHandle.Get()) h->SetInputState(HeroInputState::Enabled);
        // Outside the hero check, so time returns to normal speed even if the hero is gone by
        // then.
        TweenerUtils::DOTimeScale(1, 0.3f);
    });
}

}  // namespace Brem
