/*
 * Holds two separate behaviours: a picture that drags the hero along in the current skin, and a
 * thief that runs once on start. The picture gets its sprite from the skin service, on enabling
 * and on each change, through SetSprite. The thief either takes its item and removes the minions
 * it replaces, or destroys itself and leaves them.
 */
#include "world/characters/DummyBouncer.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "world/interactables/TreasureChest.hpp"

namespace Brem {

void DummyBouncer::Awake() {
    sprite = GetComponent<Engine::SpriteRenderer>();
    skins = Core::Get<Services::IHeroSkinsService>();
    if (!skins) return;
    Engine::Handle<DummyBouncer> self(this);
    // The token is kept so OnDestroy can remove this callback.
    spritesToken_ = skins->AddOnSpritesChange([self](const Services::SpriteDictionary& sprites) {
        if (DummyBouncer* bouncer = self.Get()) bouncer->SetSprite(sprites);
    });
}

// Applies the skin already in use, so the picture need not wait for a change.
void DummyBouncer::OnEnable() {
    if (!skins) return;
    if (const Services::SpriteDictionary* sprites = skins->Current().Sprites()) SetSprite(*sprites);
}

void DummyBouncer::SetSprite(const Services::SpriteDictionary& sprites) {
    Engine::SpriteRenderer* renderer = sprite.Get();
    if (!renderer) return;
    const auto it = sprites.find(bounceSprite);
    // A skin without this picture clears the sprite instead of keeping the previous skin's.
    renderer->sprite = it != sprites.end() ? it->second : Engine::SpriteRef{};
}

void DummyBouncer::LateUpdate() {
    if (Hero* hero = Hero::Instance()) hero->GetTransform().SetPosition(GetTransform().Position());
}

void DummyBouncer::OnDestroy() {
    if (Engine::SpriteRenderer* renderer = sprite.Get()) renderer->sprite = {};
    if (skins && spritesToken_) skins->RemoveOnSpritesChange(spritesToken_);
}

void ThiefMinion::DestroyReplaced() {
    for (const auto& minion : minionsToReplace)
        if (Engine::SceneObject* o = minion.Get()) GetWorld().Destroy(o);
}

void ThiefMinion::Steal(Engine::SceneObject* item) {
    // An item under the hero in the hierarchy counts as already taken.
    const bool carried = item && item->GetComponentInParent<Hero>() != nullptr;
    if (!item || carried) {
        GetWorld().Destroy(&Owner());
        return;
    }
    // Chests are handled before the active check and are emptied, not destroyed.
    if (auto* chest = item->GetComponent<TreasureChest>()) {
        if (chest->isOpen) {
            GetWorld().Destroy(&Owner());
            return;
        }
        // The chest is found open and empty: nothing rises out of it.
        chest->RemoveContent();
        DestroyReplaced();
        return;
    }
    // An inactive item counts as nothing left to steal.
    if (!item->ActiveInHierarchy()) {
        GetWorld().Destroy(&Owner());
        return;
    }
    GetWorld().Destroy(item);
    DestroyReplaced();
}

}  // namespace Brem
