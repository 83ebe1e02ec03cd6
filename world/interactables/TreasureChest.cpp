/*
 * Offers the chest to the hero while he stands in its trigger, and turns an interaction into a
 * chain: walk to the side, face the chest, heave the lid, open it and release the content. Each
 * link runs later in a callback that looks up both the chest and the hero again, as either may be
 * gone by then. An E_SetItemPicked event for the chest's own item skips the chain and only opens
 * the lid. Pausing is disabled when the walk begins, and the hero's input is off from the heave
 * until the lid opens.
 */
#include "world/interactables/TreasureChest.hpp"

#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

namespace {
void SetPauseDisabled(bool disabled) {
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseDisabled(disabled);
}
}  // namespace

void TreasureChest::Describe(Engine::TypeBuilder<TreasureChest>& t) {
    t.Field("item", &TreasureChest::item)
        .Field("content", &TreasureChest::content)
        .Field("openSprite", &TreasureChest::openSprite)
        .Field("closeSprite", &TreasureChest::closeSprite)
        .Field("pickingChestPosition", &TreasureChest::pickingChestPosition)
        .Field("heroWalkingTimeout", &TreasureChest::heroWalkingTimeout)
        .Field("forceSound", &TreasureChest::forceSound)
        .Field("openSound", &TreasureChest::openSound)
        .Field("onChestOpen", &TreasureChest::onChestOpen)
        .Field("isOpen", &TreasureChest::isOpen);
}

void TreasureChest::Awake() {
    Engine::Handle<TreasureChest> self(this);
    Services::Events::Subscribe<Services::E_SetItemPicked>(&Owner(), [self](const Services::E_SetItemPicked& e) {
        if (TreasureChest* chest = self.Get()) chest->ChestOpenRequest(e.item);
    });
}

void TreasureChest::Start() {
    spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    collider = GetComponent<Engine::Collider2D>();
}

// The owners are compared, so a collider on a child object of the hero does not count. A hero in
// the isSuperViri state gets no offer.
bool TreasureChest::OffersTo(const Engine::Collider2D& other) const {
    Hero* hero = Hero::Instance();
    return !isOpen && hero && &other.Owner() == &hero->Owner() && !hero->isSuperViri;
}

void TreasureChest::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (OffersTo(other)) Hero::Instance()->SetInteractable(this);
}

// Once the chest is open this does nothing, so leaving it cannot clear another interactable the
// hero has been given since.
void TreasureChest::OnTriggerExit2D(Engine::Collider2D& other) {
    if (OffersTo(other)) Hero::Instance()->SetInteractable(nullptr);
}

// RetrieveItem only starts the walk and returns. Switching the collider off and clearing the
// interactable keeps the chest from being offered again while the hero is on his way.
void TreasureChest::Interact() {
    RetrieveItem();
    if (Engine::Collider2D* c = collider.Get()) c->SetEnabled(false);
    if (Hero* hero = Hero::Instance()) hero->SetInteractable(nullptr);
}

void TreasureChest::RetrieveItem() {
    Hero* hero = Hero::Instance();
    // An open chest has nothing more to give; this also stops a chest that was opened by an event.
    if (isOpen || !hero) return;
    if (Stridekit::Character* c = hero->GetCharacter()) {
        c->SetVelocityY(0);
        c->ForceAnimation(Stridekit::AnimationState::WALK, 0.1f);
    }
    SetPauseDisabled(true);
    Engine::Handle<TreasureChest> self(this);
    // The goal lies on the x axis only: a chest at x 10 with pickingChestPosition -1.5 sends the
    // hero to 8.5. The callback receives false when he did not get there.
    hero->MoveTo(GetTransform().Position().x + pickingChestPosition, heroWalkingTimeout).Then([self](bool arrived) {
        TreasureChest* chest = self.Get();
        Hero* h = Hero::Instance();
        if (!chest || !h) return;
        // Undoes both steps of Interact; without this the chest could not be offered again.
        if (!arrived) {
            // Too far to walk: the chest waits for another try.
            if (Engine::Collider2D* c = chest->collider.Get()) c->SetEnabled(true);
            h->SetInteractable(chest);
            return;
        }
        Engine::SpriteRenderer* sprite = chest->spriteRenderer.Get();
        // A chest that is not flipped, or has no sprite renderer, is opened facing right, a
        // flipped one facing left.
        const bool right = !(sprite && sprite->flipX);
        h->FaceTo(right).Then([self] {
            TreasureChest* c = self.Get();
            Hero* hero = Hero::Instance();
            if (!c || !hero) return;
            Engine::Sequence s = Engine::Tweens::NewSequence();
            s.SetTarget(c);
            s.AppendCallback([self] {
                Hero* h2 = Hero::Instance();
                TreasureChest* c2 = self.Get();
                if (!h2 || !c2) return;
                // Input is taken away only now, after the walk and the turn; OpenWithContent gives
                // it back.
                h2->SetInputState(HeroInputState::Disabled);
                if (Engine::AudioSource* a = c2->forceSound.Get()) a->Play();
                if (Stridekit::Character* ch = h2->GetCharacter())
                    ch->ForceAnimation(Stridekit::AnimationState::GRAB, GrabTime);
            });
            // The wait is as long as the time given to the GRAB animation, so the lid opens when
            // the heave ends.
            s.AppendInterval(GrabTime);
            s.AppendCallback([self] {
                if (TreasureChest* c2 = self.Get()) c2->OpenWithContent();
            });
        });
    });
}

// Ends the chain. Listeners of onChestOpen run when the lid is open, the content exists and the
// hero has his input back. The content appears above the chest, at y 2.5 for a chest at y 2; a
// chest without content just opens.
void TreasureChest::OpenWithContent() {
    Open();
    if (Engine::AudioSource* a = openSound.Get()) a->Play();
    if (content)
        Engine::Templates::Instantiate(*content, nullptr, GetTransform().Position() + Engine::Vec3{0, ContentHeight, 0});
    if (Hero* hero = Hero::Instance()) hero->SetInputState(HeroInputState::Enabled);
    onChestOpen.Invoke();
    // The pick-up of the released item gives the pause back.
    SetPauseDisabled(true);
}

// Changes only the state and the picture: no sound, no content, no event. That lets the event path
// and RemoveContent use it without releasing the item again.
void TreasureChest::Open() {
    if (isOpen) return;
    isOpen = true;
    if (Engine::SpriteRenderer* r = spriteRenderer.Get()) r->sprite = openSprite;
}

void TreasureChest::Close() {
    if (!isOpen) return;
    isOpen = false;
    if (Engine::SpriteRenderer* r = spriteRenderer.Get()) r->sprite = closeSprite;
}

// Drops only this chest's share of the template; other holders of the shared pointer keep theirs.
void TreasureChest::RemoveContent() {
    Open();
    content.reset();
}

// The content stays set, but `isOpen` makes RetrieveItem return early, so a later interaction does
// not release it.
void TreasureChest::ChestOpenRequest(ItemTypes picked) {
    if (picked != item) return;
    // Raised before the chest's first frame (a respawn), the renderer is not taken yet.
    if (!spriteRenderer.Get()) spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    Open();
}

}  // namespace Brem
